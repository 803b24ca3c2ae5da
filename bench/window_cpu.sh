#!/bin/bash
# The game in a real window under Xvfb at 540x960, measured over 10 s each:
#   idle:      the consent popup waiting for the player (floor: below 3 % of one core)
#   animating: the bubble game playing after a first launch (stated, no floor)
# and the resident memory of the idle game. CPU is the process's user + system
# time over the 10 s, as a share of one core.
#
#   bench/window_cpu.sh BUILD_DIR      (BUILD_DIR holds tofflins and tests/window/*)
set -u
BUILD=${1:?usage: bench/window_cpu.sh BUILD_DIR}
HERE=$(cd "$(dirname "$0")" && pwd)
export TOFFLINS_BIN=$BUILD/tofflins WINDOW_GRAB=$BUILD/tests/window/window_grab
export WM_CLOSE=$BUILD/tests/window/wm_close
source "$HERE/../tests/window/xplay.sh"

ticks() { awk '{print $14 + $15}' "/proc/$XPLAY_GAME/stat"; }
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$XPLAY_GAME/status"; }
# Share of one core used over SECS seconds, in percent.
cpu_over() {
  local secs=$1 hz t0 t1
  hz=$(getconf CLK_TCK)
  t0=$(ticks); sleep "$secs"; t1=$(ticks)
  python3 -c "print(f'{100.0 * ($t1 - $t0) / $hz / $secs:.1f}')"
}

xplay_start --size 540x960
xplay_wait_log "Drawing with" 20
renderer=$(grep -o "Drawing with.*" "$XPLAY_DATA/tofflins.log" | head -n 1)
sleep 6  # the splash, then the consent popup waits
idle=$(cpu_over 10)
idle_rss=$(rss_mb)
xplay_stop
frames=$(grep -o "Window frames:.*" "$XPLAY_DATA/tofflins.log" | tail -n 1)

XPLAY_DATA=
xplay_start --size 540x960
xplay_boot
xplay_click 0.5 0.722  # Bubbles (the editor's panel)
sleep 2
xplay_click 0.5 0.55   # "Tap to start!"
sleep 1
playing=$(cpu_over 10)
playing_rss=$(rss_mb)
xplay_stop
played=$(grep -o "Window frames:.*" "$XPLAY_DATA/tofflins.log" | tail -n 1)

echo "$renderer"
echo "idle consent popup:  ${idle} % of a core (floor: below 3 %), resident ${idle_rss} MB; ${frames}"
echo "bubble game playing: ${playing} % of a core, resident ${playing_rss} MB; ${played}"
python3 -c "import sys; sys.exit(0 if $idle < 3 else 1)" || { echo "idle CPU above its floor"; exit 1; }
