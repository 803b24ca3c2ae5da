# A balloon round played in the window: from the bubble game's menu to the
# balloon game, then the finger held down and moved under each falling coin
# the game logs for testers, until the round ends; the exit control pays the
# caught coins as hearts, in the stored wallet afterwards.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
wallet() { xplay_pref CollectionN | python3 "$(dirname "$0")/tools/wallet.py" GoldenCatCoin; }
hearts_before=$(wallet)
xplay_click_name BubbleGameButton  # the dress-up start screen: the bubble game
xplay_click_name BtnGlobos         # its menu: the balloon game
xplay_wait_scene GatoFlotador
xplay_wait_still                   # shown and waiting for the finger

xplay_at 0.5 0.8
xdotool mousemove --window "$XPLAY_WIN" "$XPLAY_X" "$XPLAY_Y" sleep 0.05 mousedown 1
end=$((SECONDS + 40))
while [ $SECONDS -lt $end ] && ! grep -qF GameOver "$XPLAY_DATA/tofflins.log"; do
  x=$(grep -F "Cae Coin en x=" "$XPLAY_DATA/tofflins.log" | tail -n 1 | sed 's/.*x=//')
  if [ -n "$x" ]; then
    xplay_at "$x" 0.8
    xdotool mousemove --window "$XPLAY_WIN" "$XPLAY_X" "$XPLAY_Y"
  fi
  sleep 0.2
done
xdotool mouseup 1
xplay_wait_log GameOver 5
xplay_click_name SalirMiniJuegoButton  # the results panel's exit: collect
xplay_wait_log "Show ads HERE" 6
xplay_wait_scene DressUp
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
hearts_after=$(wallet)
echo "hearts $hearts_before -> $hearts_after"
python3 -c "import sys; sys.exit(0 if float('$hearts_after') > float('$hearts_before') else 1)" \
  || { echo "no hearts were paid"; exit 1; }
