# The age slider in the window: a player who gave a child's age at the boot
# is asked again on the next launch with the slider; a click at the left end
# of its track gives 0 and one at the right end 65, which is stored.
set -u
source "$XPLAY_LIB"
XPLAY_DATA=$(mktemp -d)
xplay_start --size 540x960
sleep 4
xplay_click 0.73 0.76   # privacy panel: Accept
sleep 1
xplay_click 0.48 0.568  # age keypad: 5
xplay_click 0.73 0.927  # OK
sleep 3
xplay_stop
[ "$(xplay_pref PlayerAge)" = 5 ] || { echo "first age: $(xplay_pref PlayerAge)"; exit 1; }

xplay_start --size 540x960
sleep 6
# The track runs from 0.130 to 0.870 of the window's width, at half its height.
xplay_click 0.131 0.5
xplay_click 0.869 0.5
xplay_click 0.5 0.76    # OK
sleep 1
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
age=$(xplay_pref PlayerAge)
[ "$age" = 65 ] || { echo "stored age after a click at the track's right end: $age"; exit 1; }
