# The hearts shop and the bubble game's results as a player sees them in the
# window: the shop's surprise-item offer, its hearts tab with its packs, a pack's confirm panel with
# the star price, then a bubble round played to its results and the gift
# opened. Each is looked at (PLACEHOLDER_SHOTS=DIR keeps the pictures); the
# journey fails when the renderer says it drew a name card for a missing
# sprite or a flat colour square where a picture belongs.
set -u
source "$XPLAY_LIB"
source "$(dirname "$0")/placeholder_check.sh"
xplay_start --size 540x960
xplay_boot
sleep 1
placeholder_shot start
xplay_click_name ShopButton  # the shop button between the balances
sleep 1
xplay_click 0.5 0.2604                   # the clothing tab's surprise item
sleep 1
placeholder_shot surprise_item
xplay_click 0.8333 0.3229                # its close button
sleep 1
xplay_click 0.7778 0.1354                # the hearts tab
sleep 1
placeholder_shot hearts_shop
xplay_click 0.7407 0.3854                # the first pack's price
sleep 1
placeholder_shot hearts_confirm
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
shop_data=$XPLAY_DATA
XPLAY_DATA=

xplay_start --size 540x960
xplay_boot
xplay_click_name BubbleGameButton  # the dress-up start screen: the bubble game
sleep 3
placeholder_shot bubbles_ready
xplay_click 0.5 0.55                     # tap to start
xplay_wait_log "Burbujas objetivo:" 10
positions() { grep -F "$1" "$XPLAY_DATA/tofflins.log" | tail -n 1 | sed "s/.*$1//"; }
xplay_size
tap() {
  xdotool mousemove --window "$XPLAY_WIN" $(echo "$1" | awk -F, -v w="$WIDTH" -v h="$HEIGHT" \
    '{printf "%d %d", $1 * w, $2 * h}') click 1
  sleep 0.08
}
end=$((SECONDS + 40))
while [ $SECONDS -lt $end ]; do
  [ -f "$XPLAY_DATA/analytics.jsonl" ] && grep -q Minigame_finished "$XPLAY_DATA/analytics.jsonl" && break
  for at in $(positions "Burbujas de moneda:"); do tap "$at"; done
  first=$(positions "Burbujas objetivo:" | awk '{print $1}')
  [ -n "$first" ] && tap "$first"
done
grep -q Minigame_finished "$XPLAY_DATA/analytics.jsonl" || xplay_fail "the round never ended"
sleep 1
placeholder_shot bubbles_results
xplay_click 0.5 0.51                     # the reward panel's gift box or chest, when a gift was won
sleep 3
placeholder_shot bubbles_gift
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
bubble_data=$XPLAY_DATA
failed=0
for XPLAY_DATA in "$shop_data" "$bubble_data"; do (placeholder_check) || failed=1; done
exit $failed
