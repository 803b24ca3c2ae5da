# The first dress-up tutorial part played in the window: the player taps the
# mascot on, then clicks where the hand points; the overlay tints the screen
# around the hole, and the run is remembered.
set -u
source "$XPLAY_LIB"
XPLAY_TUTORIAL=true xplay_start --size 540x960
xplay_boot
sleep 1.5
xplay_click 0.5 0.5            # the mascot's first line: tap to go on
sleep 2                        # the hole settles on "New character"
shot=$XPLAY_DATA/tutorial-step.ppm
xplay_grab "$shot"
xplay_png "$shot" "$XPLAY_DATA/tutorial-step.png"
read -r r g b <<<"$(xplay_pixel "$shot" 0.30 0.36)"    # inside the hole: the gold button
read -r tr tg tb <<<"$(xplay_pixel "$shot" 0.50 0.62)"  # outside: tinted purple
xplay_click 0.5 0.38           # where the hand points
sleep 2                        # the editor opens, its tools lock one a frame
xplay_click 0.213 0.776        # the first category ends the part
sleep 1.5
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
[ "$r" -gt 200 ] && [ "$g" -gt 170 ] && [ "$b" -lt 140 ] || { echo "hole pixel $r $g $b is not the button"; exit 1; }
[ "$tr" -gt "$tg" ] && [ "$tb" -gt "$tg" ] || { echo "pixel $tr $tg $tb outside the hole is not tinted"; exit 1; }
flag=$(sqlite3 "$XPLAY_DATA/prefs.sqlite" "select value from prefs where key like 'mostrarTutorialTutorial_Dressup'")
case "$flag" in *false*|*False*|0) ;; *) echo "the first part was not remembered: '$flag'"; exit 1 ;; esac
grep -q "Tutorial_Step_2" "$XPLAY_DATA/analytics.jsonl" || { echo "no Tutorial_Step_2 event"; exit 1; }
