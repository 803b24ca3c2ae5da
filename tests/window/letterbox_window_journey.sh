# A landscape window: the portrait layout shows whole in the middle with black
# bars beside it, and clicks land where the layout shows its buttons (the
# first launch's privacy panel and age keypad, played in the letterboxed layout).
set -u
source "$XPLAY_LIB"
xplay_start --size 1280x720
# The layout is 405 x 720, 437 pixels from the left edge: layout fractions to window ones.
lx() { python3 -c "print((437 + $1 * 405) / 1280)"; }
sleep 4  # the splash, then the privacy panel
shot=$XPLAY_DATA/letterbox.ppm
xplay_grab "$shot"
for fx in 0.02 0.98; do
  bar=$(xplay_pixel "$shot" "$fx" 0.5)
  [ "$bar" = "0 0 0" ] || { xplay_stop; echo "no bar at $fx: $bar"; exit 1; }
done
panel=$(xplay_pixel "$shot" 0.5 0.1)
[ "$panel" != "0 0 0" ] || { xplay_stop; echo "the layout is not drawn in the middle"; exit 1; }
xplay_click "$(lx 0.73)" 0.76   # privacy panel: Accept
sleep 1
xplay_click "$(lx 0.48)" 0.448  # age keypad: 2
xplay_click "$(lx 0.48)" 0.568  # 5
xplay_click "$(lx 0.73)" 0.927  # OK
sleep 2
age=$(xplay_pref PlayerAge)
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
[ "$age" = 25 ] || { echo "stored age: $age"; exit 1; }
