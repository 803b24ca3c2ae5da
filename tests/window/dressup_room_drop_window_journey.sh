# The room's bin and text boxes played in the window: a character made in the
# editor and placed in the room is dragged to the room's right, well above the
# bin, and stays (stored, and drawn there); a text box is clicked into (a
# double click), typed into, and shows and keeps the text.
#
# The controls, by name: on the start screen "New character" (btnNuevoPersonaje)
# and "Room" (btnIrRoom); the editor's Save (btnGuardar), the name field
# (InputNombre) and confirm (btnConfirmar), the result dialog's close
# (btnCerrar); the room's character list button (btnPersonaje) and Ana's entry
# (AnaPanel/otro), the text boxes tab (Btntexto) and its second box (texto_1),
# a new text box's field (TextoDrag/Texto). The bin shows at (0.889, 0.6875)
# of the window while something is dragged.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot

xplay_click_name btnNuevoPersonaje
xplay_click_name btnGuardar
xplay_click_name InputNombre
xplay_type Ana
xplay_click_name btnConfirmar
xplay_click_name btnCerrar
xplay_click_name btnIrRoom
xplay_click_name btnPersonaje
xplay_click_name AnaPanel/otro
# From her body (0.52 of the window's height) to the room's right at 0.45, well above the
# bin: the character's tall touch area reaches down past the bin's top, but the finger is
# far from it.
xplay_drag_by Personajes/Ana 0.5 0.35 0.35 -0.07
xplay_wait_still
names=$(xplay_pref personajesString_escena)
case "$names" in *Ana*) ;; *) xplay_stop; echo "Ana was deleted far from the bin: $names"; exit 1 ;; esac

xplay_click_name Btntexto
xplay_click_name texto_1
xplay_settled TextoDrag/Texto >/dev/null
xplay_at $(xplay_point TextoDrag/Texto 0.5 0.5)
xdotool mousemove --window "$XPLAY_WIN" "$XPLAY_X" "$XPLAY_Y" sleep 0.05 click --repeat 2 --delay 80 1
xplay_type "Hola Bea"
xplay_wait_pref drags_escena "*Hola Bea*"
xplay_wait_still
room=$XPLAY_DATA/room.ppm
xplay_grab "$room"
xplay_png "$room" "$XPLAY_DATA/room.png"
stickers=$(xplay_pref drags_escena)
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
case "$stickers" in *"Hola Bea"*) ;; *) echo "the typed text was not kept: $stickers"; exit 1 ;; esac

# Kept: the next launch shows the box with its text and Ana where she was left.
xplay_start --size 540x960
xplay_ready
xplay_click_name btnIrRoom
xplay_wait_control Personajes/Ana
xplay_wait_still
again=$XPLAY_DATA/again.ppm
xplay_grab "$again"
xplay_png "$again" "$XPLAY_DATA/again.png"
xplay_stop
names=$(xplay_pref personajesString_escena)
case "$names" in *Ana*) ;; *) echo "Ana is not in the stored room: $names"; exit 1 ;; esac
echo "Ana stayed away from the bin; the text box kept \"Hola Bea\"; see $XPLAY_DATA/room.png and again.png"
