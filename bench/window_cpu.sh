#!/bin/bash
# The game in a real window under Xvfb, scene by scene, beside its floors measured
# in the same run:
#   floor idle:     a bare SDL program in the same kind of window, sleeping
#   floor 40 quads: a bare SDL program drawing 40 blended quads a frame (4x overdraw)
# For each scene as a player leaves it on screen: the share of one core the game
# uses (user + system time over WINDOW_CPU_SECS seconds, default 5) and its
# resident memory; and the resident memory once every one of the editor's
# categories has been opened. Scenes:
# the first launch's consent popup, the dress-up start screen, the clothing
# shop, the editor, the room, the merge board (540x960 and 720x1280), the
# bubble game's menu and a bubble round playing, the balloon game before its
# start and a balloon round playing.
#
#   bench/window_cpu.sh BUILD_DIR      (BUILD_DIR holds tofflins, bench/sdl_floor,
#                                       tests/window/*)
# Environment: WINDOW_CPU_SECS (seconds per figure), WINDOW_CPU_ONLY (a
# space-separated subset of: floors start editor merge bubbles balloon),
# SDL_RENDER_DRIVER (software, opengl, ...: passed on to the game and floors).
# Exits 1 when a goal is missed: static screens above 3 %, the merge board above 10 %.
set -u
BUILD=$(cd "${1:?usage: bench/window_cpu.sh BUILD_DIR}" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
export TOFFLINS_BIN=$BUILD/tofflins WINDOW_GRAB=$BUILD/tests/window/window_grab
export WM_CLOSE=$BUILD/tests/window/wm_close
source "$HERE/../tests/window/xplay.sh"
SECS=${WINDOW_CPU_SECS:-5}
ONLY=${WINDOW_CPU_ONLY:-floors start editor merge bubbles balloon}
DATA=$(mktemp -d)
# The game as a player runs it: without the list of controls the harness keeps for tests.
GAME_BIN=$(mktemp)
printf '#!/bin/sh\nexec env -u TOFFLINS_SETTING_window__controlsFile "%s" "$@"\n' "$TOFFLINS_BIN" >"$GAME_BIN"
chmod +x "$GAME_BIN"
trap 'xplay_stop; rm -rf "$DATA" "$GAME_BIN"' EXIT
ROWS=()
FAILED=()

wanted() { [[ " $ONLY " == *" $1 "* ]]; }
ticks() { awk '{print $14 + $15}' "/proc/$XPLAY_GAME/stat"; }
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$XPLAY_GAME/status"; }
# Share of one core used over SECS seconds, in percent.
cpu_over() {
  local hz t0 t1
  hz=$(getconf CLK_TCK)
  t0=$(ticks); sleep "$SECS"; t1=$(ticks)
  python3 -c "print(f'{100.0 * ($t1 - $t0) / $hz / $SECS:.1f}')"
}
row() { ROWS+=("$(printf '%-34s %8s %10s  %s' "$1" "$2" "$3" "${4:-}")"); }
# measure NAME [GOAL]: the scene on screen now; GOAL is the most CPU it may use.
measure() {
  local cpu rss
  cpu=$(cpu_over); rss=$(rss_mb)
  row "$1" "$cpu" "$rss" "${2:+goal <= $2 %}"
  if [ -n "${2:-}" ] && ! python3 -c "import sys; sys.exit(0 if $cpu <= $2 else 1)"; then
    FAILED+=("$1: $cpu % (goal <= $2 %)")
  fi
}
memory() { row "$1" "" "$(rss_mb)"; }

# The game again on the same data folder (a returning player), its log started afresh,
# once the dress-up start screen is up.
game() {
  TOFFLINS_BIN=$GAME_BIN
  [ -f "$XPLAY_DATA/tofflins.log" ] && mv "$XPLAY_DATA/tofflins.log" "$XPLAY_DATA/previous.log"
  xplay_start "$@"
  xplay_wait_log "Analytics set up" 30
  sleep 2
}

floor() {
  TOFFLINS_BIN=$BUILD/bench/sdl_floor
  xplay_start "$@"
  sleep 2
}

if wanted floors; then
  floor --size 540x960
  measure "floor: bare SDL, idle"
  xplay_stop
  floor --size 540x960 --quads 40
  measure "floor: bare SDL, 40 blended quads"
  xplay_stop
fi

XPLAY_DATA=$DATA
TOFFLINS_BIN=$GAME_BIN
xplay_start --size 540x960
xplay_wait_log "Drawing with" 30
renderer=$(grep -o "Drawing with.*" "$XPLAY_DATA/tofflins.log" | head -n 1)
sleep 6  # the splash, then the consent popup waits
measure "consent popup (first launch)" 3
xplay_click 0.73 0.76   # privacy panel: Accept
sleep 1
xplay_click 0.48 0.448  # age keypad: 2
xplay_click 0.48 0.568  # 5
xplay_click 0.73 0.927  # OK
xplay_wait_log "Analytics set up" 30
sleep 3
if wanted start; then
  measure "dress-up start screen" 3
  xplay_click 0.5 0.042  # the clothing shop
  sleep 3
  measure "clothing shop" 3
fi
xplay_stop

if wanted editor; then
  game --size 540x960
  xplay_click 0.5 0.38  # New character
  sleep 3
  measure "editor" 3
  # The category bar: 23 buttons, 12 a row, 88 of the layout's 1080 apart.
  for i in $(seq 0 22); do
    xplay_click "$(python3 -c "print(0.05 + ($i % 12) * 88 / 1080)")" \
      "$(python3 -c "print(0.7453 + ($i // 12) * 60 / 1920)")"
    sleep 1
  done
  sleep 1
  measure "editor, a category open" 3
  memory "editor, every category opened"
  xplay_click 0.898 0.268  # Back
  sleep 1
  xplay_click 0.5 0.614    # leave the editor: OK
  sleep 3
  xplay_click 0.5 0.63     # Room
  sleep 3
  measure "room" 3
  xplay_stop
fi

if wanted merge; then
  for size in 540x960 720x1280; do
    game --size $size
    xplay_click 0.5 0.807  # Merge
    sleep 4
    measure "merge board $size" 10
    xplay_stop
  done
fi

if wanted bubbles; then
  game --size 540x960
  xplay_click 0.5 0.712  # Bubbles
  sleep 4
  measure "bubble game menu" 3
  xplay_click 0.5 0.55   # Tap to start
  sleep 1
  measure "bubble round playing"
  xplay_stop
fi

if wanted balloon; then
  game --size 540x960
  xplay_click 0.5 0.712  # Bubbles
  sleep 4
  xplay_click 0.62 0.943  # its menu: the balloon game
  sleep 3
  measure "balloon game, before the start" 3
  xplay_at 0.5 0.8        # the finger held down starts the round and steers
  xdotool mousemove --window "$XPLAY_WIN" "$XPLAY_X" "$XPLAY_Y" sleep 0.05 mousedown 1
  sleep 1
  measure "balloon round playing"
  xdotool mouseup 1
  xplay_stop
fi

echo "${renderer:-}"
printf '%-34s %8s %10s\n' "" "% core" "RSS MB"
printf '%s\n' "${ROWS[@]}"
if [ ${#FAILED[@]} -gt 0 ]; then
  printf 'above its goal: %s\n' "${FAILED[@]}"
  exit 1
fi
