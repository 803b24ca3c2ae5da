# A landscape window: the portrait layout shows whole in the middle with black
# bars beside it, and clicks land where the layout shows its buttons (the
# first launch's privacy panel and age keypad, played in the letterboxed layout:
# each control is where the layout puts it, and a click there works).
set -u
source "$XPLAY_LIB"
xplay_start --size 1280x720
# The layout is 405 x 720, 437 pixels from the left edge: layout fractions to window ones.
lx() { python3 -c "print((437 + $1 * 405) / 1280)"; }
xplay_wait_control AcceptButton 30  # the splash, then the privacy panel
xplay_wait_still
shot=$XPLAY_DATA/letterbox.ppm
xplay_grab "$shot"
for fx in 0.02 0.98; do
  bar=$(xplay_pixel "$shot" "$fx" 0.5)
  [ "$bar" = "0 0 0" ] || { xplay_stop; echo "no bar at $fx: $bar"; exit 1; }
done
panel=$(xplay_pixel "$shot" 0.5 0.1)
[ "$panel" != "0 0 0" ] || { xplay_stop; echo "the layout is not drawn in the middle"; exit 1; }
# Each control where the layout puts it in the window (layout fractions LX LY), then clicked.
click_at_layout() {  # NAME LX LY
  xplay_settled "$1" >/dev/null || exit 1
  local at; at=$(xplay_control_at "$1")
  awk -v at="$at" -v x="$(lx "$2")" -v y="$3" 'BEGIN { split(at, a, " ")
      exit (a[1] - x) ^ 2 < 0.003 ^ 2 && (a[2] - y) ^ 2 < 0.003 ^ 2 ? 0 : 1 }' ||
    { xplay_stop; echo "$1 is at $at, not at layout ($2, $3) in the letterboxed window"; exit 1; }
  xplay_click_name "$1"
}
click_at_layout AcceptButton 0.73 0.76   # privacy panel: Accept
click_at_layout Key2 0.48 0.448          # age keypad: 2
click_at_layout Key5 0.48 0.568          # 5
click_at_layout OkButton 0.73 0.927      # OK
xplay_wait_pref PlayerAge 25
age=$(xplay_pref PlayerAge)
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
[ "$age" = 25 ] || { echo "stored age: $age"; exit 1; }
