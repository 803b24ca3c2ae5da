# The QA console's snapshots tab and replay tool in the window, on a tester's
# device whose store already holds an automatic, a downloaded and an imported
# snapshot: two snapshots are taken (screenshot of the rows), one is ticked,
# the tab is left and shown again, another is ticked and deleted, and only
# that one leaves the store's index. Then a macro downloaded from the local
# QA server double plays, and a new recording starts from the same tool and
# is uploaded.
set -u
source "$XPLAY_LIB"
xplay_qa_double --macro 'short=Wait 0.5\nWait 0.5\n'
macro=$(sed -n 's/^Macro short is //p' "$XPLAY_DOUBLE_OUT" | head -n 1)
[ -n "$macro" ] || { echo "the double holds no macro"; exit 1; }

XPLAY_DATA=$(mktemp -d)
xplay_start --size 540x960
xplay_boot
xplay_stop
device=$(cat "$XPLAY_DATA/device-id")
sqlite3 "$XPLAY_DATA/prefs.sqlite" "insert or replace into prefs(key, kind, value) values('QA_MENU', 2, '$device')"
sqlite3 "$XPLAY_DATA/prefs.sqlite" "insert or replace into prefs(key, kind, value) values('CEMS', 2, '{\"ñbrimfalloq\":1}')"

# The store as earlier runs left it: one snapshot of each of three kinds.
mkdir -p "$XPLAY_DATA/SnapShots"
python3 - "$XPLAY_DATA" <<'PY'
import datetime, json, os, sys
root = sys.argv[1]
def ticks(*when):
    return int((datetime.datetime(*when) - datetime.datetime(1, 1, 1)).total_seconds()) * 10**7
def record(file, kind, name, when, **more):
    fields = dict(idServer=-1, branch=0, timestamp=ticks(*when), file=file, type=kind, author="",
                  prevFile="", nextFile="", name=name, description="", important=False,
                  version="1.0", os="")
    fields.update(more)
    with open(os.path.join(root, "SnapShots", file + ".txt"), "w") as out:
        out.write("[]")
    return fields
rows = [record("Snapshot_auto", 0, "Snapshot-0-7", (2024, 1, 30, 9, 15), os="Linux"),
        record("Snapshot_online", 3, "Crash after merge", (2024, 1, 29, 18, 2), idServer=4512,
               branch=2, author="tester@tofflins.example", os="Android", important=True,
               description="from the server"),
        record("backup.txt", 4, "backup.txt", (2024, 1, 28, 11, 40), author="manual backup",
               os="???", description="backup")]
with open(os.path.join(root, "SHDB.txt"), "w") as out:
    json.dump({"snapShot": rows}, out)
PY

indexed() {
  python3 -c 'import json, sys; print("|".join(r["name"] for r in json.load(open(sys.argv[1]))["snapShot"]))' "$XPLAY_DATA/SHDB.txt"
}
# A tab of the console by its entry in the dropdown.
show_tab() {
  xplay_click_name Sections   # the tab dropdown
  xplay_click_name "$1"
  sleep 0.5
}
# Ticks the selection box of the snapshot row NAME.
tick_row() {
  xplay_click_name "$1/Selected"
  sleep 0.3
}
# The n-th name (from 1) of the store's index.
indexed_name() { indexed | tr '|' '\n' | sed -n "${1}p"; }

xplay_start --size 540x960
xplay_click_name "CheatsMenuButton(Clone)/Button" 30   # the QA console button
xplay_wait_log "Open" 10
sleep 1                       # the console's opening animation
show_tab "Item 3: Snapshots"
xplay_click_name SnapshotNow  # Take
sleep 1.2
xplay_click_name SnapshotNow  # Take
sleep 0.8
before=$(indexed)
[ "$(echo "$before" | tr '|' '\n' | wc -l)" = 5 ] || { echo "index before: $before"; exit 1; }
shot=$XPLAY_DATA/snapshots.ppm
xplay_grab "$shot"
xplay_png "$shot" "${QA_SNAPSHOTS_PNG:-$XPLAY_DATA/snapshots.png}"

tick_row "$(indexed_name 4)"  # the first snapshot taken
show_tab "Item 0: Time"
show_tab "Item 3: Snapshots"  # back: nothing is selected now
tick_row "$(indexed_name 5)"  # the second snapshot taken
xplay_click_name "ElementButtons/Delete"
xplay_gone "ElementButtons/Delete" 5
after=$(indexed)
expected=$(echo "$before" | tr '|' '\n' | head -n 4 | paste -sd '|')
[ "$after" = "$expected" ] || { echo "index after deleting: $after (expected $expected)"; exit 1; }

show_tab "Item 4: Replay tool"
xplay_click_name ShowReplayUI
xplay_click_name MacroId
xplay_type "$macro"
xplay_key Return
xplay_click_name KeyHide      # the on-screen keyboard the field opened
xplay_gone KeyboardPanel 5
xplay_click_name DownloadMacro   # Play
xplay_wait_log "Replay has ended / stopped" 20
xplay_click_name RecButton    # on the tool that came back
sleep 1.6                     # recording starts a second later
xplay_click 0.5 0.55          # a tap on the console, recorded
sleep 0.6
xplay_click_name StopButton
xplay_click_name UploadMacro
xplay_wait_log "Macro uploaded: " 10
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
grep -q "GET /api/v2/cheats/game/macros/$macro" "$XPLAY_DOUBLE_OUT" || { echo "the macro was not downloaded"; cat "$XPLAY_DOUBLE_OUT"; exit 1; }
grep -q "POST /api/v2/cheats/game/macros" "$XPLAY_DOUBLE_OUT" || { echo "no new recording was uploaded"; exit 1; }
