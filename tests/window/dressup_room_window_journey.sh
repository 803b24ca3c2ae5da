# The room played in the window: two characters made and saved in the editor,
# placed in the room from its character list, a sticker and a text box added
# and one character dragged aside, all with mouse clicks and typing; the
# window's picture then shows them over the empty room.
#
# Fractions of the 9:16 window (top-left origin), from the dress-up layout:
# start screen "New character" (0.5, 0.38) and "Room" (0.5, 0.63); editor
# "Save" (0.898, 0.203); the question dialog's name field (0.5, 0.521) and
# confirm (0.5, 0.615); the result dialog's close (0.5, 0.604). In the room's
# item panel: the character list button (0.044, 0.763), the stickers tab
# (0.676, 0.763), the text boxes tab (0.886, 0.763), the third sticker
# (0.392, 0.836), the second box (0.24, 0.836); the list's first and second
# entries' pictures (0.2315, 0.878) and (0.2315, 0.949).
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot

make_character() {
  xplay_click_name btnNuevoPersonaje
  sleep 1
  xplay_click 0.898 0.203
  sleep 0.5
  xplay_click 0.5 0.521
  xplay_type "$1"
  xplay_click 0.5 0.615
  sleep 1
  xplay_click 0.5 0.604
  sleep 3
}
make_character Ana
make_character Bea
xplay_click 0.5 0.63
sleep 1
empty=$XPLAY_DATA/empty.ppm
xplay_grab "$empty"
xplay_click 0.0444 0.763
sleep 1
xplay_click 0.2315 0.878
sleep 0.5
xplay_drag 0.5 0.52 0.72 0.40
sleep 0.5
xplay_click 0.0444 0.763
sleep 1
xplay_click 0.2315 0.949
sleep 0.5
xplay_click 0.676 0.763
sleep 0.5
xplay_click 0.392 0.836
sleep 0.5
xplay_click 0.8856 0.763
sleep 0.5
xplay_click 0.24 0.836
sleep 1
room=$XPLAY_DATA/room.ppm
xplay_grab "$room"
xplay_png "$room" "$XPLAY_DATA/room.png"
names=$(xplay_pref personajesString_escena)
stickers=$(xplay_pref drags_escena)
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
case "$names" in *Ana*Bea*) ;; *) echo "room characters stored: $names"; exit 1 ;; esac
case "$stickers" in *sticker_2*TextoDrag*) ;; *) echo "stickers stored: $stickers"; exit 1 ;; esac

# Over the empty room: Bea in the middle, Ana to the right, the sticker and the box up right.
differs() { [ "$(xplay_pixel "$empty" $1 $2)" != "$(xplay_pixel "$room" $1 $2)" ]; }
for point in "0.5 0.45" "0.72 0.36" "0.69 0.24"; do
  differs $point || { echo "nothing drawn at $point; see $XPLAY_DATA/room.png"; exit 1; }
done
echo "room with two characters, a sticker and a text box"
