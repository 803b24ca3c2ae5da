# The merge board's panels as a player opens them in the window: daily tasks,
# achievements, the daily reward, upgrades and the photo panel from the "..."
# menu. Each is looked at (PLACEHOLDER_SHOTS=DIR keeps the pictures); the
# journey fails when the renderer says it drew a name card for a missing
# sprite or a flat colour square where a picture belongs.
set -u
source "$XPLAY_LIB"
source "$(dirname "$0")/placeholder_check.sh"
xplay_start --size 540x960
xplay_boot
xplay_click_name MergeGameButton  # the dress-up start screen's Merge button
xplay_wait_log "No hay datos guardados para cargar" 10
sleep 2
placeholder_shot board
# Opener "fx fy", then the panel's close button "fx fy".
visit() {  # NAME OPEN_FX OPEN_FY CLOSE_FX CLOSE_FY
  xplay_click "$2" "$3"
  sleep 1
  placeholder_shot "$1"
  xplay_click "$4" "$5"
  sleep 1
}
visit daily_tasks 0.3889 0.9453 0.8889 0.1406
visit achievements 0.6111 0.9453 0.8889 0.1406
visit daily_reward 0.8333 0.9453 0.8889 0.1406
visit upgrades 0.1667 0.8333 0.8981 0.1458
xplay_click 0.9167 0.8333                # the "..." menu
sleep 0.6
placeholder_shot menu
visit photo 0.8704 0.7292 0.8981 0.1458
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
placeholder_check
