# A macro recorded in the window from real mouse input on a tester's device
# (the replay tool over the QA console: a saved variable edited and saved),
# uploaded to the local QA server double, then downloaded and played in a
# fresh run on a new device, which ends with the same saved value.
set -u
source "$XPLAY_LIB"
xplay_qa_double

# The first cat level's cost, as the save holds it.
stored_cost() {
  sqlite3 "$XPLAY_DATA/prefs.sqlite" "select value from prefs where key='CollectionN'" | python3 -c '
import json, sys
for entry in json.loads(sys.stdin.read() or "[]"):
    if entry.get("IdVariable") == "f32aed78-5f65-4688-86df-4d5c246f5218": print(entry.get("value"))'
}

# A tester's device with the console open on the replay tool.
open_replay_tool() {
  XPLAY_DATA=$(mktemp -d)
  xplay_start --size 540x960
  xplay_boot
  xplay_stop
  local device; device=$(cat "$XPLAY_DATA/device-id")
  sqlite3 "$XPLAY_DATA/prefs.sqlite" "insert or replace into prefs(key, kind, value) values('QA_MENU', 2, '$device')"
  xplay_start --size 540x960
  xplay_click_name "CheatsMenuButton(Clone)/Button" 30   # the QA console button
  xplay_wait_log "Open" 10
  sleep 1                     # the console's opening animation
  xplay_click_name Sections   # the tab dropdown
  xplay_click_name "Item 4: Replay tool"
  xplay_click_name ShowReplayUI
  xplay_wait_control RecButton
}

open_replay_tool
xplay_click_name RecButton
sleep 1.6                     # recording starts a second later
xplay_click_name Sections     # the tab dropdown
xplay_click_name "Item 2: God mode: variables"
xplay_click_name CostoGato    # the collection
xplay_click_name "0/NoBool/Value"   # the first variable's value
xplay_key BackSpace
xplay_type "321"
xplay_key Return
xplay_click_name KeyHide      # the on-screen keyboard the field opened
xplay_gone KeyboardPanel 5
xplay_click_name "FootButtons/Save"
xplay_gone FootButtons 5
xplay_click_name StopButton
xplay_click_name UploadMacro
xplay_wait_log "Macro uploaded: " 10
id=$(sed -n 's/.*Macro uploaded: \([0-9]*\).*/\1/p' "$XPLAY_DATA/tofflins.log" | tail -n 1)
xplay_stop
[ "$(stored_cost)" = 321 ] || { echo "recorded run stored: $(stored_cost)"; exit 1; }

open_replay_tool
xplay_click_name MacroId
xplay_type "$id"
xplay_key Return
xplay_click_name KeyHide
xplay_gone KeyboardPanel 5
xplay_click_name DownloadMacro   # Play
xplay_wait_log "Replay has ended / stopped" 40
sleep 0.5
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
[ "$(stored_cost)" = 321 ] || { echo "replayed run stored: $(stored_cost)"; grep -i macro "$XPLAY_DATA/tofflins.log" | tail; exit 1; }
