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
xplay_wait_still
placeholder_shot start
xplay_click_name ShopButton              # the shop button between the balances
xplay_click_name FreeItemButton          # the clothing tab's surprise item
xplay_settled PanelComprarAd/Window/CloseAdButton >/dev/null
placeholder_shot surprise_item
xplay_click_name PanelComprarAd/Window/CloseAdButton
xplay_click_name TabCurrencyButton       # the hearts tab
xplay_wait_control HeartsShop/Rows/Row0/Buy
xplay_wait_still
placeholder_shot hearts_shop
xplay_click_name HeartsShop/Rows/Row0/Buy  # the first pack's price
xplay_settled PanelComprarCurrency/Window/Close >/dev/null
xplay_wait_still
placeholder_shot hearts_confirm
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
shop_data=$XPLAY_DATA
XPLAY_DATA=

xplay_start --size 540x960
xplay_boot
xplay_click_name BubbleGameButton  # the dress-up start screen: the bubble game
xplay_wait_control BtnMundos
xplay_wait_still
placeholder_shot bubbles_ready
xplay_click 0.5 0.55             # a tap anywhere on the playing field starts (no control takes it)
xplay_wait_log "Burbujas objetivo:" 10
positions() { grep -F "$1" "$XPLAY_DATA/tofflins.log" | tail -n 1 | sed "s/.*$1//"; }
xplay_size
tap() {
  xdotool mousemove --window "$XPLAY_WIN" $(echo "$1" | awk -F, -v w="$WIDTH" -v h="$HEIGHT" \
    '{printf "%d %d", $1 * w, $2 * h}') click 1
  sleep 0.08
}
end=$((SECONDS + 90))  # the round ends on its own timer; a loaded machine plays it slower
while [ $SECONDS -lt $end ]; do
  [ -f "$XPLAY_DATA/analytics.jsonl" ] && grep -q Minigame_finished "$XPLAY_DATA/analytics.jsonl" && break
  for at in $(positions "Burbujas de moneda:"); do tap "$at"; done
  first=$(positions "Burbujas objetivo:" | awk '{print $1}')
  [ -n "$first" ] && tap "$first"
done
grep -q Minigame_finished "$XPLAY_DATA/analytics.jsonl" || xplay_fail "the round never ended"
# The reward panel: its gift box or chest first when a gift was won (opened, it offers the
# next gift), else its exit.
shown=$(xplay_wait_first GiftBox GameplayChest/Chest BtnSalirMinijuego) || exit 1
xplay_settled "$shown" >/dev/null
placeholder_shot bubbles_results
if [ "$shown" != BtnSalirMinijuego ]; then
  xplay_click_name "$shown"
  shown=$(xplay_wait_first BtnSiguienteRegalo BtnSalirMinijuego) || exit 1
fi
xplay_settled "$shown" >/dev/null
placeholder_shot bubbles_gift
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
bubble_data=$XPLAY_DATA
failed=0
for XPLAY_DATA in "$shop_data" "$bubble_data"; do (placeholder_check) || failed=1; done
exit $failed
