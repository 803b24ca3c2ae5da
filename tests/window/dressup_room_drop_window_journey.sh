# The room's bin and text boxes played in the window: a character made in the
# editor and placed in the room is dragged to the room's right, well above the
# bin, and stays (stored, and drawn there); a text box is clicked into (a
# double click), typed into, and shows and keeps the text.
#
# Fractions of the 9:16 window (top-left origin), from the dress-up layout:
# start screen "New character" (0.5, 0.38) and "Room" (0.5, 0.63); editor
# "Save" (0.898, 0.203); the name field (0.5, 0.521) and confirm (0.5, 0.615);
# the result dialog's close (0.5, 0.604); the room's character list button
# (0.044, 0.763) and its first entry (0.2315, 0.878); the text boxes tab
# (0.886, 0.763) and its second box (0.24, 0.836); a new text box's field at
# (0.685, 0.24). The bin shows at (0.889, 0.6875) while something is dragged.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot

xplay_click_name btnNuevoPersonaje
sleep 1
xplay_click 0.898 0.203
sleep 0.5
xplay_click 0.5 0.521
xplay_type Ana
xplay_click 0.5 0.615
sleep 1
xplay_click 0.5 0.604
sleep 3
xplay_click 0.5 0.63
sleep 1
xplay_click 0.0444 0.763
sleep 1
xplay_click 0.2315 0.878
sleep 0.5
# Well above the bin, at the room's right: the character's tall touch area
# reaches down past the bin's top, but the finger is far from it.
xplay_drag 0.5 0.52 0.85 0.45
sleep 1
names=$(xplay_pref personajesString_escena)
case "$names" in *Ana*) ;; *) xplay_stop; echo "Ana was deleted far from the bin: $names"; exit 1 ;; esac

xplay_click 0.8856 0.763
sleep 0.5
xplay_click 0.24 0.836
sleep 1
xplay_at 0.685 0.24
xdotool mousemove --window "$XPLAY_WIN" "$XPLAY_X" "$XPLAY_Y" sleep 0.05 click --repeat 2 --delay 80 1
sleep 0.3
xplay_type "Hola Bea"
sleep 1
room=$XPLAY_DATA/room.ppm
xplay_grab "$room"
xplay_png "$room" "$XPLAY_DATA/room.png"
stickers=$(xplay_pref drags_escena)
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
case "$stickers" in *"Hola Bea"*) ;; *) echo "the typed text was not kept: $stickers"; exit 1 ;; esac

# Kept: the next launch shows the box with its text and Ana where she was left.
xplay_start --size 540x960
sleep 6
xplay_click 0.5 0.63
sleep 1.5
again=$XPLAY_DATA/again.ppm
xplay_grab "$again"
xplay_png "$again" "$XPLAY_DATA/again.png"
xplay_stop
names=$(xplay_pref personajesString_escena)
case "$names" in *Ana*) ;; *) echo "Ana is not in the stored room: $names"; exit 1 ;; esac
echo "Ana stayed away from the bin; the text box kept \"Hola Bea\"; see $XPLAY_DATA/room.png and again.png"
