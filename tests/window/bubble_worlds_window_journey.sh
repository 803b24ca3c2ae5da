# The bubble game's worlds in the window: Play on a locked world shows its
# toast and starts nothing; after a round the world rests, and browsing to
# another world and back, then Play, keeps the rest (its countdown panel stays
# on screen) rather than ending it without its price.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
xplay_click_name BubbleGameButton  # the dress-up start screen: the bubble game
sleep 3
d=$XPLAY_DATA
xplay_grab "$d/ready.ppm"        # the first world, never played: ready
xplay_click 0.1389 0.9427        # Worlds
sleep 0.5
xplay_click 0.8889 0.3646        # > : the second world, locked on a first launch
sleep 0.8
xplay_grab "$d/locked.ppm"
xplay_click 0.5 0.8542           # Play
sleep 0.3
xplay_grab "$d/toast.ppm"
xplay_click 0.1111 0.3646        # < : back to the first world
sleep 0.5
xplay_click 0.5 0.8542           # Play
sleep 1
xplay_click 0.5 0.55             # tap to start
xplay_wait_log "Burbujas objetivo:" 10
end=$((SECONDS + 45))
while [ $SECONDS -lt $end ]; do
  [ -f "$d/analytics.jsonl" ] && grep -q Minigame_finished "$d/analytics.jsonl" && break
  sleep 0.5
done
grep -q Minigame_finished "$d/analytics.jsonl" || xplay_fail "the round never ended"
sleep 1.5
xplay_click 0.5 0.75             # the result panel's OK: the game starts over
xplay_wait_log "trying to show inter" 10
sleep 2
xplay_click 0.92 0.045           # the interstitial after the restart: its close button
sleep 1
xplay_grab "$d/resting.ppm"
xplay_click 0.1389 0.9427        # Worlds
sleep 0.5
xplay_click 0.8889 0.3646        # >
sleep 0.5
xplay_click 0.1111 0.3646        # <
sleep 0.5
xplay_click 0.5 0.8542           # Play
sleep 1.5
xplay_grab "$d/played.ppm"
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
