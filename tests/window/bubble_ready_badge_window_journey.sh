# The bubble game's ready badge in the window: a round played leaves its world
# resting; back on the dress-up screen the Bubbles button has no badge, and
# once the rest (60 s after the round) is over the badge lights by itself.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
d=$XPLAY_DATA
# Red badge pixels (the drawn alert dot's fill) around the Bubbles button's top-right corner.
badge() {
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
magic, size, depth, pixels = data.split(b"\n", 3)
w, h = map(int, size.split())
count = 0
for y in range(int(h * 0.62), int(h * 0.74)):
    for x in range(int(w * 0.55), int(w * 0.78)):
        r, g, b = pixels[(y * w + x) * 3:(y * w + x) * 3 + 3]
        count += r > 200 and g < 110 and 70 < b < 140
print(count)
PY
}
xplay_grab "$d/first.ppm"
echo "badge on a first launch: $(badge "$d/first.ppm") pink pixels"
xplay_click_name BubbleGameButton  # the bubble game
xplay_wait_control BtnMundos
xplay_click 0.5 0.55             # a tap anywhere on the playing field starts (no control takes it)
xplay_wait_log "Burbujas objetivo:" 10
xplay_wait_event Minigame_finished 45
ended=$SECONDS
xplay_click_name BtnSalirMinijuego  # the result panel's OK: the game starts over, its world resting
xplay_click_name AdOverlay/Close    # the interstitial after the restart
xplay_click_name BtnDressUp         # back to the dress-up scene
xplay_wait_scene DressUp
xplay_wait_control BubbleGameButton
xplay_wait_still
xplay_grab "$d/resting.ppm"
resting=$(badge "$d/resting.ppm")
# The rest ends 60 s after the round; the badge looks every 2 s: it lights by 66 s.
rested=0
while [ "$rested" -le 150 ] && [ $((SECONDS - ended)) -lt 70 ]; do
  sleep 1
  xplay_grab "$d/rested.ppm"
  rested=$(badge "$d/rested.ppm")
done
if [ -n "${BADGE_SHOTS:-}" ]; then
  for s in first resting rested; do xplay_png "$d/$s.ppm" "$BADGE_SHOTS/$s.png"; done
fi
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
echo "badge pink pixels: resting $resting, rested $rested"
[ "$resting" -lt 20 ] || { echo "the badge is lit while the world rests"; exit 1; }
[ "$rested" -gt 150 ] || { echo "the badge did not light once the rest was over"; exit 1; }
