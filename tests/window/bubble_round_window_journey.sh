# A bubble round played in the window: from the dress-up scene to the bubble
# game, a tap to start, then taps on the target bubbles and the heart bubbles
# at the screen positions the game logs for testers, until the timer ends;
# the hearts caught are in the stored wallet afterwards.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
hearts_before=$(xplay_pref CollectionN | python3 "$(dirname "$0")/tools/wallet.py" GoldenCatCoin)
xplay_click_name BubbleGameButton  # the dress-up start screen: the bubble game
xplay_wait_control BtnMundos
xplay_click 0.5 0.55             # a tap anywhere on the playing field starts (no control takes it)
xplay_wait_log "Burbujas objetivo:" 10

# Positions as "fx,fy" fractions, from the last line that starts with $1.
positions() { grep -F "$1" "$XPLAY_DATA/tofflins.log" | tail -n 1 | sed "s/.*$1//"; }
# A quick click at a fraction of the window (the bubbles drift while we aim).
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
if [ "$shown" != BtnSalirMinijuego ]; then
  xplay_click_name "$shown"
  shown=$(xplay_wait_first BtnSiguienteRegalo BtnSalirMinijuego) || exit 1
fi
xplay_settled "$shown" >/dev/null
shot=$XPLAY_DATA/bubbles.ppm
xplay_grab "$shot"
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
taps=$(grep -c "Burbujas de moneda:" "$XPLAY_DATA/tofflins.log")
hearts_after=$(xplay_pref CollectionN | python3 "$(dirname "$0")/tools/wallet.py" GoldenCatCoin)
echo "hearts $hearts_before -> $hearts_after after $taps logged taps and cycles"
python3 -c "import sys; sys.exit(0 if float('$hearts_after') > float('$hearts_before') else 1)" \
  || { echo "no hearts were paid"; exit 1; }
