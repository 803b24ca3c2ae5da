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
sleep 3
xplay_click 0.5 0.55             # tap to start
xplay_wait_log "Burbujas objetivo:" 10
end=$((SECONDS + 45))
while [ $SECONDS -lt $end ]; do
  [ -f "$d/analytics.jsonl" ] && grep -q Minigame_finished "$d/analytics.jsonl" && break
  sleep 0.5
done
grep -q Minigame_finished "$d/analytics.jsonl" || xplay_fail "the round never ended"
ended=$SECONDS
sleep 1.5
xplay_click 0.5 0.75             # the result panel's OK: the game starts over, its world resting
sleep 3
xplay_click 0.92 0.045           # the interstitial after the restart: its close button
sleep 1
xplay_click 0.8611 0.9427        # back to the dress-up scene
sleep 4
xplay_grab "$d/resting.ppm"
resting=$(badge "$d/resting.ppm")
# The rest ends 60 s after the round; the badge looks every 2 s.
while [ $((SECONDS - ended)) -lt 66 ]; do sleep 1; done
xplay_grab "$d/rested.ppm"
rested=$(badge "$d/rested.ppm")
if [ -n "${BADGE_SHOTS:-}" ]; then
  for s in first resting rested; do xplay_png "$d/$s.ppm" "$BADGE_SHOTS/$s.png"; done
fi
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
echo "badge pink pixels: resting $resting, rested $rested"
[ "$resting" -lt 20 ] || { echo "the badge is lit while the world rests"; exit 1; }
[ "$rested" -gt 150 ] || { echo "the badge did not light once the rest was over"; exit 1; }
