# The age slider in the window: a player who gave a child's age at the boot
# is asked again on the next launch with the slider; a click at the left end
# of its track gives 0 and one at the right end 65, which is stored.
set -u
source "$XPLAY_LIB"
XPLAY_DATA=$(mktemp -d)
xplay_start --size 540x960
xplay_click_name AcceptButton 30  # the privacy panel
xplay_click_name Key5             # the age keypad: 5, OK
xplay_click_name OkButton
xplay_wait_pref PlayerAge 5
xplay_stop
[ "$(xplay_pref PlayerAge)" = 5 ] || { echo "first age: $(xplay_pref PlayerAge)"; exit 1; }

xplay_start --size 540x960
# The slider's track is the control's rectangle: clicks at its two ends.
xplay_click_in AgeSlider 0.002 0.5 30
xplay_click_in AgeSlider 0.998 0.5
xplay_click_name AgeGateSlider/OkButton
xplay_gone AgeSlider
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
age=$(xplay_pref PlayerAge)
[ "$age" = 65 ] || { echo "stored age after a click at the track's right end: $age"; exit 1; }
