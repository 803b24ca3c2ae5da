# The editor played in the window: after a first launch's boot, a new
# character is opened from the start screen, the wings are chosen from the
# category bar and a pair is worn, all with mouse clicks. The window's picture
# then shows wings where the rig draws them and nothing new elsewhere.
#
# The wings tab is Btnalas, last of the editor's category bar; the third pair
# of wings is alas_2 (wings are never on offer, so nothing moves ahead of the
# free ones). The full-body view draws the rig's 900x1600 canvas at 0.7 around
# layout (0, 106) (66 in a holder raised by 40, so the feet, rows 1380 to
# 1550, end above the category bar): the wings' region (canvas columns 60 to
# 840, rows 460 to 1160) covers window columns 0.27 to 0.73 and rows 0.31 to
# 0.57; this pair's wings fill its upper part, rows 0.36 to 0.42.
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
xplay_click_name btnNuevoPersonaje
xplay_wait_control Btnalas
xplay_wait_still
before=$XPLAY_DATA/before.ppm
xplay_grab "$before"
xplay_click_name Btnalas
xplay_click_name alas_2
xplay_wait_event Item_Worn
xplay_wait_still
after=$XPLAY_DATA/after.ppm
xplay_grab "$after"
xplay_png "$after" "$XPLAY_DATA/after.png"
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }

changed=0 points=0
for fx in 0.29 0.32 0.35 0.65 0.68 0.71; do
  for fy in 0.365 0.38 0.395 0.41; do
    points=$((points + 1))
    [ "$(xplay_pixel "$before" $fx $fy)" != "$(xplay_pixel "$after" $fx $fy)" ] && changed=$((changed + 1))
  done
done
[ "$changed" -ge 4 ] || { echo "no wings in their region (changed $changed of $points); see $XPLAY_DATA/after.png"; exit 1; }
for point in "0.5 0.12" "0.2 0.25" "0.45 0.7" "0.55 0.7"; do
  [ "$(xplay_pixel "$before" $point)" = "$(xplay_pixel "$after" $point)" ] ||
    { echo "the picture changed at $point outside the wings; see $XPLAY_DATA/after.png"; exit 1; }
done
echo "wings worn where the rig draws them ($changed of $points points changed)"
