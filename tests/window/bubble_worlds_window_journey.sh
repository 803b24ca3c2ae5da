# The bubble game's worlds in the window: Play on a locked world shows its
# toast and starts nothing; after a round the world rests, and browsing to
# another world and back, then Play, keeps the rest (its countdown panel stays
# on screen) rather than ending it without its price.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
xplay_click_name BubbleGameButton  # the dress-up start screen: the bubble game
xplay_wait_control BtnMundos
xplay_wait_still
d=$XPLAY_DATA
xplay_grab "$d/ready.ppm"        # the first world, never played: ready
# A resting world's countdown bar moves all the time, so the pictures are taken once the spot
# they compare (or the chooser's world picture) has stopped changing.
choose() {  # the world chooser, then each arrow in turn, its world picture settled after each
  xplay_click_name BtnMundos     # Worlds
  xplay_wait_control BtnJugar
  local arrow
  for arrow in "$@"; do xplay_click_name "$arrow"; xplay_grab_steady "$d/chooser.ppm" 0.5 0.35; done
}
choose BtnDerecha                # > : the second world, locked on a first launch
xplay_grab "$d/locked.ppm"
xplay_click_name BtnJugar        # Play: a toast, nothing starts
xplay_grab_changed "$d/locked.ppm" 0.1 0.823 "$d/toast.ppm" 3
xplay_click_name BtnIzquierda    # < : back to the first world
xplay_grab_steady "$d/chooser.ppm" 0.5 0.35
xplay_click_name BtnJugar        # Play
xplay_wait_control BtnMundos
# A tap anywhere on the playing field starts the round (no control takes it).
xplay_click 0.5 0.55
xplay_wait_log "Burbujas objetivo:" 10
xplay_wait_event Minigame_finished 45
xplay_click_name BtnSalirMinijuego  # the result panel's OK: the game starts over
xplay_wait_log "trying to show inter" 10
xplay_click_name AdOverlay/Close    # the interstitial after the restart
xplay_wait_control BtnMundos
xplay_grab_steady "$d/resting.ppm" 0.1389 0.4219
choose BtnDerecha BtnIzquierda   # to another world and back
xplay_click_name BtnJugar        # Play
xplay_wait_control BtnMundos
xplay_grab_steady "$d/played.ppm" 0.1389 0.4219
if [ -n "${BUBBLE_SHOTS:-}" ]; then
  for s in ready locked toast resting played; do xplay_png "$d/$s.ppm" "$BUBBLE_SHOTS/$s.png"; done
fi
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
before=$(xplay_pixel "$d/locked.ppm" 0.1 0.823)
after=$(xplay_pixel "$d/toast.ppm" 0.1 0.823)
echo "toast spot: $before -> $after"
[ "$before" != "$after" ] || { echo "Play on a locked world showed no toast"; exit 1; }
ready=$(xplay_pixel "$d/ready.ppm" 0.1389 0.4219)
resting=$(xplay_pixel "$d/resting.ppm" 0.1389 0.4219)
played=$(xplay_pixel "$d/played.ppm" 0.1389 0.4219)
echo "countdown spot: ready $ready | resting $resting | after Play $played"
[ "$resting" != "$ready" ] || { echo "the world does not rest after a round"; exit 1; }
[ "$played" = "$resting" ] || { echo "Play ended the world's rest"; exit 1; }
