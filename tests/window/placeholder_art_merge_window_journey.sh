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
xplay_wait_control MenuButton
placeholder_shot board
visit() {  # NAME OPENER PANEL: opens the panel, looks at it, closes it with PANEL/Window/Close
  xplay_click_name "$2"
  xplay_settled "$3/Window/Close" >/dev/null  # the panel, at rest
  placeholder_shot "$1"
  xplay_click_name "$3/Window/Close"
  xplay_gone "$3/Window/Close"
}
visit daily_tasks OpenDailyTasks DailyTasksMerge/Panel
visit achievements OpenAchievements Achievements/Panel
visit daily_reward DailyLogButton DailyLog/Panel
visit upgrades UpgradeButton UpgradeContent
xplay_click_name MenuButton                # the "..." menu
xplay_settled ExtraMenuPanel/Photo >/dev/null
placeholder_shot menu
visit photo ExtraMenuPanel/Photo ScreenshotContent
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
placeholder_check
