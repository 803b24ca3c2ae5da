# The room played in the window: two characters made and saved in the editor,
# placed in the room from its character list, a sticker and a text box added
# and one character dragged aside, all with mouse clicks and typing; the
# window's picture then shows them over the empty room.
#
# The controls, by name: on the start screen "New character" (btnNuevoPersonaje)
# and "Room" (btnIrRoom); the editor's Save (btnGuardar), the question dialog's
# name field (InputNombre) and confirm (btnConfirmar), the result dialog's close
# (btnCerrar). In the room's item panel: the character list button
# (btnPersonaje) with an entry per saved character (AnaPanel/otro), the stickers
# and text boxes tabs (Btnsticker, Btntexto), the third sticker (sticker_2) and
# the second box (texto_1).
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot

make_character() {
  xplay_click_name btnNuevoPersonaje
  xplay_click_name btnGuardar
  xplay_click_name InputNombre
  xplay_type "$1"
  xplay_click_name btnConfirmar
  xplay_click_name btnCerrar
  xplay_wait_control btnNuevoPersonaje
}
make_character Ana
make_character Bea
xplay_click_name btnIrRoom
xplay_wait_control btnPersonaje
xplay_wait_still
empty=$XPLAY_DATA/empty.ppm
xplay_grab "$empty"
xplay_click_name btnPersonaje
xplay_click_name AnaPanel/otro
# Ana from her body (a third of the way down her tall rectangle) up and to the right.
xplay_drag_by Personajes/Ana 0.5 0.35 0.22 -0.12
xplay_wait_still
xplay_click_name btnPersonaje
xplay_click_name BeaPanel/otro
xplay_wait_control Personajes/Bea
xplay_click_name Btnsticker
xplay_click_name sticker_2
xplay_wait_pref drags_escena "*sticker_2*"
xplay_click_name Btntexto
xplay_click_name texto_1
xplay_wait_control TextoDrag/Texto
xplay_wait_still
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
