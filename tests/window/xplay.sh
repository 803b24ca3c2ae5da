# Plays the game in a real window under a virtual X display (Xvfb) with real
# mouse input (xdotool), as a person would. Sourced by the *_journey.sh tests.
#
#   xplay_start [ARGS...]        starts Xvfb (a free display) and the game in a
#                                fresh data folder ($XPLAY_DATA), waits for its window
#   xplay_click FX FY            clicks at that fraction of the window (0..1, top-left origin)
#   xplay_drag FX1 FY1 FX2 FY2   presses, moves in small steps and releases
#   xplay_key KEY                sends a key (Escape, Return, BackSpace, ...)
#   xplay_type TEXT              types text
#   xplay_wait_log TEXT [SECS]   waits until the game's log holds TEXT
#   xplay_wait_scene NAME [SECS] waits until NAME is the active scene
#   xplay_wait_control NAME [SECS]  waits until a control NAME is shown (NAME: the
#                                object's name, or the end of its path: "Panel/Close";
#                                a * stands for any part of one name: "List/*" is the
#                                list's first shown control)
#   xplay_settled NAME [SECS]    waits for the control NAME to be shown and stay in place
#                                (no panel sliding or growing it), prints "FX FY FW FH"
#   xplay_click_name NAME [SECS] waits for the control NAME to be settled, then clicks its
#                                centre
#   xplay_click_in NAME FX FY [SECS]  the same, at that fraction of the control's rectangle
#                                (0 0 its top-left corner, 1 1 its bottom-right one)
#   xplay_point NAME FX FY       prints the window fractions "FX FY" of that point of a
#                                shown control's rectangle
#   xplay_drag_name FROM TO      drags from the control FROM's centre to the control TO's
#   xplay_drag_by NAME FX FY DX DY  drags from that fraction of the control's rectangle
#                                by DX DY window fractions (to a free place, not a control)
#   xplay_wait_first NAME...     waits until one of the controls is shown, prints its name
#   xplay_gone NAME [SECS]       waits until no control NAME is shown
#   xplay_wait_still [SECS]      waits until the window's picture stops changing (no new
#                                picture shown for half a second): animations are over
#   xplay_wait_pref KEY PATTERN [SECS]  waits until a stored preference matches the
#                                shell pattern
#   xplay_wait_event NAME [SECS] waits until the game's analytics log holds the event NAME
#   xplay_grab FILE.ppm          what the X server shows of the window, as a PPM
#   xplay_pixel FILE.ppm FX FY   prints "R G B" of the pixel at that fraction
#   xplay_grab_steady FILE.ppm FX FY [SECS]  grabs the window into FILE.ppm once its pixel at
#                                FX FY reads the same in two grabs a quarter second apart
#                                (a fade or an entrance there is over)
#   xplay_grab_changed BEFORE.ppm FX FY FILE.ppm [SECS]  grabs the window into FILE.ppm until
#                                its pixel at FX FY differs from BEFORE's (something shown there)
#   xplay_png FILE.ppm FILE.png  the same picture as PNG, to look at
#   xplay_boot                   a first launch's boot as a player does it: accepts the
#                                privacy panel, gives the age 25, waits for the first scene
#   xplay_ready [SECS]           waits until the boot is over: the dress-up scene's start
#                                screen shown and the splash's fade out done (a later launch)
#   xplay_qa_double [ARGS...]   starts the local QA server / reward-claim double
#                                (tests/qa_server_double ARGS), points the game at it;
#                                its request log is $XPLAY_DOUBLE_OUT; ended on exit
#   xplay_pref KEY               prints a stored preference's value
#   xplay_stop                   closes the window as a window manager would (the
#                                quit path), sets XPLAY_RC to the exit code, ends Xvfb
#
# With --size 540x960 (the layout's 9:16 aspect) window fractions are layout
# fractions. Environment: TOFFLINS_BIN, WM_CLOSE, WINDOW_GRAB (set by CTest);
# XPLAY_TUTORIAL=true plays the scenes with their first-visit tutorial.

xplay_fail() {
  echo "xplay: $*" >&2
  # What the game showed then, to tell a wrong screen from a slow one.
  [ -f "${XPLAY_CONTROLS:-}" ] && sed 's/^/xplay:   /' "$XPLAY_CONTROLS" >&2
  xplay_stop
  exit 1
}

# Starts Xvfb and the game once; 0 when its window showed, 1 when the game could not open one
# on that display and plays headless instead (the display is then worth starting again), and
# fails the journey when the game ended or its window never came.
_xplay_launch() {
  # The game keeps the shown scene and its controls' places here (see app/ControlsFile.h).
  XPLAY_CONTROLS=$XPLAY_DATA/controls.txt
  export TOFFLINS_SETTING_window__controlsFile=$XPLAY_CONTROLS
  local fdfile; fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  XPLAY_XVFB=$!
  local i
  for i in $(seq 1 600); do [ -s "$fdfile" ] && break; sleep 0.05; done
  XPLAY_DISPLAY=":$(head -n 1 "$fdfile")"; rm -f "$fdfile"
  [ "$XPLAY_DISPLAY" != ":" ] || xplay_fail "the virtual display did not start in 30 s"
  export DISPLAY=$XPLAY_DISPLAY
  for i in $(seq 1 100); do timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  # The first-visit tutorial stays off unless the journey plays it (XPLAY_TUTORIAL=true).
  XPLAY_TUTORIAL_ON=${XPLAY_TUTORIAL:-false}
  : >"$XPLAY_DATA/game-out.txt"  # what an earlier start said is not read as this one's
  TOFFLINS_SETTING_tutorial__enabled=$XPLAY_TUTORIAL_ON \
    "$TOFFLINS_BIN" --data-dir "$XPLAY_DATA" "$@" >>"$XPLAY_DATA/game-out.txt" 2>&1 &
  XPLAY_GAME=$!
  XPLAY_WIN=
  # Up to 60 s: on a loaded machine (the whole suite in parallel) a start can be slow.
  for i in $(seq 1 600); do
    XPLAY_WIN=$(xdotool search --onlyvisible --pid "$XPLAY_GAME" 2>/dev/null | tail -n 1)
    [ -n "$XPLAY_WIN" ] && return 0
    grep -qF "playing headless" "$XPLAY_DATA/game-out.txt" 2>/dev/null && break
    sleep 0.1
  done
  if grep -qF "playing headless" "$XPLAY_DATA/game-out.txt" 2>/dev/null; then
    echo "xplay: the game could not open its window on $XPLAY_DISPLAY:" >&2
    grep -iE "video|display|window|headless" "$XPLAY_DATA/game-out.txt" | sed 's/^/xplay:   /' >&2
    return 1
  fi
  if kill -0 "$XPLAY_GAME" 2>/dev/null; then echo "xplay: the game runs on $XPLAY_DISPLAY" >&2
  else echo "xplay: the game ended before its window showed; its last output:" >&2; fi
  tail -n 5 "$XPLAY_DATA/game-out.txt" >&2
  xplay_fail "the game's window did not appear"
}

# Ends a game that plays headless (it has no window to close).
_xplay_end_headless() {
  kill -9 "$XPLAY_GAME" 2>/dev/null; wait "$XPLAY_GAME" 2>/dev/null; XPLAY_GAME=
}

xplay_start() {
  # The data folder as the game is to find it: a fresh one, or the journey's own as it is now
  # (kept aside, so a second start finds it the same).
  local fresh= kept=
  if [ -n "${XPLAY_DATA:-}" ]; then
    kept=$(mktemp -d); [ -d "$XPLAY_DATA" ] && cp -a "$XPLAY_DATA/." "$kept/"
  else
    XPLAY_DATA=$(mktemp -d); fresh=1
  fi
  if _xplay_launch "$@"; then [ -z "$kept" ] || rm -rf "$kept"; return 0; fi
  # A display that turned the game away under load is started again once.
  _xplay_end_headless
  xplay_stop
  if [ -n "$fresh" ]; then
    rm -rf "$XPLAY_DATA"; XPLAY_DATA=$(mktemp -d)
  else
    find "$XPLAY_DATA" -mindepth 1 -delete; cp -a "$kept/." "$XPLAY_DATA/"; rm -rf "$kept"
  fi
  echo "xplay: starting the display and the game again" >&2
  _xplay_launch "$@" && return 0
  _xplay_end_headless
  xplay_fail "the game's window did not appear"
}

xplay_size() { eval "$(xdotool getwindowgeometry --shell "$XPLAY_WIN" | grep -E '^(WIDTH|HEIGHT)=')"; }

xplay_at() {  # FX FY -> window pixels in XPLAY_X XPLAY_Y
  xplay_size
  XPLAY_X=$(python3 -c "print(int($1*$WIDTH))")
  XPLAY_Y=$(python3 -c "print(int($2*$HEIGHT))")
}

xplay_click() {
  xplay_at "$1" "$2"
  xdotool mousemove --window "$XPLAY_WIN" "$XPLAY_X" "$XPLAY_Y" sleep 0.05 click 1
  sleep 0.1
}

xplay_drag() {
  xplay_at "$1" "$2"; local x1=$XPLAY_X y1=$XPLAY_Y
  xplay_at "$3" "$4"; local x2=$XPLAY_X y2=$XPLAY_Y
  xdotool mousemove --window "$XPLAY_WIN" "$x1" "$y1" sleep 0.05 mousedown 1
  local s
  for s in $(seq 1 12); do
    xdotool mousemove --window "$XPLAY_WIN" $((x1 + (x2 - x1) * s / 12)) $((y1 + (y2 - y1) * s / 12)) sleep 0.03
  done
  xdotool mouseup 1
  sleep 0.1
}

xplay_key() { xdotool key --window "$XPLAY_WIN" "$1"; sleep 0.1; }
xplay_type() { xdotool type --window "$XPLAY_WIN" --delay 40 "$1"; sleep 0.1; }

# Runs COMMAND... every tenth of a second until it succeeds (0) or SECS seconds have gone (1).
xplay_poll() {
  local secs=$1 i; shift
  for i in $(seq 1 $((secs * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}

xplay_wait_log() {
  xplay_poll "${2:-20}" grep -qF -- "$1" "$XPLAY_DATA/tofflins.log" 2>/dev/null ||
    xplay_fail "the log never said: $1"
}

# "FX FY FW FH" (window fractions: centre, width, height) of the first shown control whose
# path is NAME or ends in /NAME; a * in NAME matches any part of one name.
xplay_control_at() {
  [ -f "$XPLAY_CONTROLS" ] || return 1
  awk -v name="$1" 'BEGIN {
      pattern = name; gsub(/[][\\.^$+?(){}|]/, "\\\\&", pattern); gsub(/\*/, "[^/]*", pattern)
      pattern = "(^|/)" pattern "$"
    }
    $1 == "control" && NF >= 6 {
      path = $2
      for (i = 3; i <= NF - 4; i++) path = path " " $i
      if (path ~ pattern) { print $(NF - 3), $(NF - 2), $(NF - 1), $NF; found = 1; exit }
    } END { exit found ? 0 : 1 }' "$XPLAY_CONTROLS"
}

xplay_wait_control() {
  xplay_poll "${2:-20}" xplay_control_at "$1" >/dev/null || xplay_fail "the control $1 was never shown"
}

_xplay_first_shown() {
  local name
  for name in "$@"; do xplay_control_at "$name" >/dev/null && { echo "$name"; return 0; }; done
  return 1
}
xplay_wait_first() { xplay_poll 20 _xplay_first_shown "$@" || xplay_fail "none of the controls $* was shown"; }

_xplay_not_shown() { ! xplay_control_at "$1" >/dev/null; }
xplay_gone() { xplay_poll "${2:-20}" _xplay_not_shown "$1" || xplay_fail "the control $1 is still shown"; }

# Waits until the control NAME is shown at the same place in two readings a quarter of a
# second apart (the file follows the screen about ten times a second), then prints its place.
xplay_settled() {
  local name=$1 secs=${2:-20} end at before=
  end=$((SECONDS + secs))
  while [ $SECONDS -lt $end ]; do
    at=$(xplay_control_at "$name") || at=
    [ -n "$at" ] && [ "$at" = "$before" ] && { echo "$at"; return 0; }
    before=$at
    sleep 0.25
  done
  [ -n "$before" ] || xplay_fail "the control $name was never shown"
  xplay_fail "the control $name was never shown at rest"
}

xplay_point() {  # NAME FX FY
  local at; at=$(xplay_control_at "$1") || xplay_fail "the control $1 is not shown"
  echo "$at" | awk -v fx="$2" -v fy="$3" '{ printf "%.4f %.4f\n", $1 + (fx - 0.5) * $3, $2 + (fy - 0.5) * $4 }'
}

xplay_click_name() {
  local at; at=$(xplay_settled "$1" "${2:-20}") || exit 1
  set -- $at
  xplay_click "$1" "$2"
}

xplay_click_in() {  # NAME FX FY [SECS]
  xplay_settled "$1" "${4:-20}" >/dev/null || exit 1
  local at; at=$(xplay_point "$1" "$2" "$3") || exit 1
  xplay_click ${at% *} ${at#* }
}

xplay_drag_name() {  # FROM TO
  local from to
  from=$(xplay_settled "$1") || exit 1
  to=$(xplay_settled "$2") || exit 1
  set -- $from $to
  xplay_drag "$1" "$2" "$5" "$6"
}

xplay_drag_by() {  # NAME FX FY DX DY
  xplay_settled "$1" >/dev/null || exit 1
  local at; at=$(xplay_point "$1" "$2" "$3") || exit 1
  set -- ${at% *} ${at#* } "$4" "$5"
  xplay_drag "$1" "$2" "$(awk -v a="$1" -v d="$3" 'BEGIN { print a + d }')" \
    "$(awk -v a="$2" -v d="$4" 'BEGIN { print a + d }')"
}

_xplay_scene_is() { [ "$(head -n 1 "$XPLAY_CONTROLS" 2>/dev/null)" = "scene $1" ]; }
xplay_wait_scene() { xplay_poll "${2:-20}" _xplay_scene_is "$1" || xplay_fail "the scene $1 was never shown"; }

xplay_wait_still() {
  local secs=${1:-20} end drawn before=
  end=$((SECONDS + secs))
  local stable=0
  while [ $SECONDS -lt $end ]; do
    drawn=$(sed -n 's/^drawn //p' "$XPLAY_CONTROLS" 2>/dev/null)
    if [ -n "$drawn" ] && [ "$drawn" = "$before" ]; then
      stable=$((stable + 1))
      [ $stable -ge 5 ] && return 0
    else
      stable=0
    fi
    before=$drawn
    sleep 0.1
  done
  xplay_fail "the picture never stopped changing"
}

_xplay_pref_matches() {
  local value; value=$(xplay_pref "$1" 2>/dev/null)
  # shellcheck disable=SC2053
  [[ $value == $2 ]]
}
xplay_wait_pref() {  # KEY PATTERN [SECS]
  xplay_poll "${3:-20}" _xplay_pref_matches "$1" "$2" ||
    xplay_fail "the stored $1 never matched $2 (it is: $(xplay_pref "$1" 2>/dev/null))"
}

xplay_wait_event() {
  xplay_poll "${2:-20}" grep -qF -- "\"$1\"" "$XPLAY_DATA/analytics.jsonl" 2>/dev/null ||
    xplay_fail "the game never logged the event $1"
}

xplay_grab() { "$WINDOW_GRAB" "$XPLAY_WIN" "$1" || xplay_fail "could not grab the window"; }

xplay_pixel() {
  python3 - "$1" "$2" "$3" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end]); pos = end
pos += 1
w, h = int(fields[1]), int(fields[2])
x = min(w - 1, int(float(sys.argv[2]) * w)); y = min(h - 1, int(float(sys.argv[3]) * h))
i = pos + 3 * (y * w + x)
print(data[i], data[i + 1], data[i + 2])
PY
}

xplay_grab_steady() {  # FILE.ppm FX FY [SECS]
  local end was= now
  end=$((SECONDS + ${4:-10}))
  while [ $SECONDS -lt $end ]; do
    xplay_grab "$1"
    now=$(xplay_pixel "$1" "$2" "$3")
    [ "$now" = "$was" ] && return 0
    was=$now
    sleep 0.25
  done
  xplay_fail "the picture at $2 $3 never stopped changing"
}

xplay_grab_changed() {  # BEFORE.ppm FX FY FILE.ppm [SECS]
  local was end
  was=$(xplay_pixel "$1" "$2" "$3"); end=$((SECONDS + ${5:-10}))
  while :; do
    xplay_grab "$4"
    [ "$(xplay_pixel "$4" "$2" "$3")" != "$was" ] && return 0
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

xplay_png() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
magic, size, depth, pixels = data.split(b"\n", 3)
w, h = map(int, size.split())
raw = b"".join(b"\x00" + pixels[y * w * 3:(y + 1) * w * 3] for y in range(h))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
open(sys.argv[2], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                              + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY
}

xplay_boot() {
  xplay_click_name AcceptButton 30  # the privacy panel, after the splash
  xplay_click_name Key2             # the age keypad: 2, 5, OK
  xplay_click_name Key5
  xplay_click_name OkButton
  # The start screen takes taps (with the tutorial on, its mascot speaks first).
  if [ "$XPLAY_TUTORIAL_ON" = true ]; then xplay_wait_scene DressUp 30; else xplay_ready; fi
}

xplay_ready() {
  local secs=${1:-30}
  xplay_wait_scene DressUp "$secs"
  xplay_wait_control btnNuevoPersonaje "$secs"
  # The splash fades out over the start screen; a tap during its fade can be lost.
  xplay_wait_still "$secs"
}

xplay_qa_double() {
  XPLAY_DOUBLE_OUT=$(mktemp)
  "$(dirname "$TOFFLINS_BIN")/tests/qa_server_double" "$@" >"$XPLAY_DOUBLE_OUT" 2>&1 &
  XPLAY_DOUBLE_PID=$!
  trap 'kill $XPLAY_DOUBLE_PID 2>/dev/null; rm -f "$XPLAY_DOUBLE_OUT"' EXIT
  local i url
  for i in $(seq 1 50); do grep -q "QA server double at" "$XPLAY_DOUBLE_OUT" && break; sleep 0.1; done
  url=$(sed -n 's/^QA server double at //p' "$XPLAY_DOUBLE_OUT")
  [ -n "$url" ] || { echo "the QA server double did not start"; exit 1; }
  export TOFFLINS_SETTING_qa__address=$url TOFFLINS_SETTING_rewardClaim__address=$url
}

xplay_pref() { sqlite3 "$XPLAY_DATA/prefs.sqlite" "select value from prefs where key='$1'"; }

xplay_stop() {
  if [ -n "${XPLAY_GAME:-}" ]; then
    [ -n "${XPLAY_WIN:-}" ] && "$WM_CLOSE" "$XPLAY_WIN" 2>/dev/null
    local i
    for i in $(seq 1 100); do kill -0 "$XPLAY_GAME" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$XPLAY_GAME" 2>/dev/null
    wait "$XPLAY_GAME" 2>/dev/null; XPLAY_RC=$?
    XPLAY_GAME=
  fi
  if [ -n "${XPLAY_XVFB:-}" ]; then kill "$XPLAY_XVFB" 2>/dev/null; wait "$XPLAY_XVFB" 2>/dev/null; XPLAY_XVFB=; fi
}
