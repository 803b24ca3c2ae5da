# A first launch played in the window: privacy panel accepted and the age given
# with mouse clicks; the game then shows the dress-up scene and quits cleanly.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
shot=$XPLAY_DATA/boot.ppm
xplay_grab "$shot"
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
age=$(xplay_pref PlayerAge)
[ "$age" = 25 ] || { echo "stored age: $age"; exit 1; }
