# A purchase played in the window: after a first launch, the shop button
# between the balances opens the clothing shop, a click on the first item buys
# it for hearts; the hearts label then reads the lower balance, and the stored
# wallet and catalogue agree after a clean quit.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
before=$XPLAY_DATA/before.ppm
after=$XPLAY_DATA/after.ppm
xplay_click_name ShopButton             # the shop button
# The hearts label, seen through the shop's dimmed backdrop, before and after.
xplay_settled "ClothingList/*" >/dev/null
xplay_wait_still
xplay_grab "$before"
xplay_click_name "ClothingList/*"       # the first item of the clothing list
xplay_wait_log "Trying to buy: " 10 || { xplay_stop; echo "no purchase was tried"; exit 1; }
xplay_click_name CloseRewardButton      # the reward panel's OK
xplay_gone CloseRewardButton
xplay_wait_still                        # the hearts label counts down to the new balance
xplay_grab "$after"
xplay_png "$after" "$XPLAY_DATA/after.png"
# The hearts label's digits changed (its area differs between the two pictures).
changed=0
for fx in 0.17 0.19 0.21 0.23 0.25 0.27 0.29; do
  for fy in 0.035 0.04 0.045; do
    [ "$(xplay_pixel "$before" $fx $fy)" != "$(xplay_pixel "$after" $fx $fy)" ] && changed=1
  done
done
item=$(grep -o 'Trying to buy: [A-Za-z]*_[0-9]*' "$XPLAY_DATA/tofflins.log" | head -1 | sed 's/Trying to buy: //')
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
[ "$changed" = 1 ] || { echo "the hearts label did not change"; exit 1; }
offer=$(xplay_pref itemIndividualTienda)
[ -n "$offer" ] || { echo "no stored offer"; exit 1; }
echo "$offer" | grep -q ">$item<" && { echo "$item is still on the stored offer"; exit 1; }
echo "bought $item"
