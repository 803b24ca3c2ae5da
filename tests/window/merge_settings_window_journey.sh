# The merge board stays usable after Settings: from the dress-up scene to the
# merge board, "..." -> Settings, then the settings panel's X. The board must
# look as it did before (no dimmed backdrop left over it) and answer the
# mouse: "..." -> Settings opens the panel again.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
xplay_click_name MergeGameButton  # the dress-up start screen's Merge button
xplay_wait_log "No hay datos guardados para cargar" 10
xplay_wait_control MenuButton
shots=$XPLAY_DATA  # each picture once the spot looked at has stopped changing (the board's entrance)
xplay_grab_steady "$shots/board.ppm" 0.5 0.45
board=$(xplay_pixel "$shots/board.ppm" 0.5 0.45)
open_settings() {
  xplay_click_name MenuButton                             # "..."
  xplay_click_name ExtraMenuPanel/Settings                # Settings
  xplay_settled SettingsPanel/Card/CloseButton >/dev/null  # the panel, at rest
}
open_settings
xplay_grab_steady "$shots/settings.ppm" 0.5 0.45
card=$(xplay_pixel "$shots/settings.ppm" 0.5 0.45)
xplay_click_name SettingsPanel/Card/CloseButton          # the settings panel's X
xplay_gone SettingsPanel/Card/CloseButton
xplay_wait_control MenuButton                            # the board takes taps again
xplay_grab_steady "$shots/closed.ppm" 0.5 0.45
closed=$(xplay_pixel "$shots/closed.ppm" 0.5 0.45)
open_settings                                            # "..." -> Settings again
xplay_grab_steady "$shots/again.ppm" 0.5 0.45
again=$(xplay_pixel "$shots/again.ppm" 0.5 0.45)
if [ -n "${MERGE_SHOTS:-}" ]; then
  for s in board settings closed again; do xplay_png "$shots/$s.ppm" "$MERGE_SHOTS/$s.png"; done
fi
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
echo "board $board | settings $card | closed $closed | again $again"
[ "$card" != "$board" ] || { echo "Settings did not open"; exit 1; }
[ "$closed" = "$board" ] || { echo "the board stays covered after Settings closed"; exit 1; }
[ "$again" = "$card" ] || { echo "the board did not answer after Settings closed"; exit 1; }
