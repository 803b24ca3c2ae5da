# The first dress-up tutorial part played in the window by following the
# tutorial alone: the player taps the mascot on, then finds the pointing hand
# on the screen and taps where its finger points. The overlay tints the screen
# around the hole, the part ends as the editor opens (nothing left pointing or
# locked), and the run is remembered.
set -u
source "$XPLAY_LIB"
XPLAY_TUTORIAL=true xplay_start --size 540x960
xplay_boot
xplay_wait_control TalkingPetPanel 30  # the mascot speaks
xplay_wait_still
shot() { xplay_grab "$XPLAY_DATA/$1.ppm"; xplay_png "$XPLAY_DATA/$1.ppm" "$XPLAY_DATA/$1.png"; }

# Where the hand's finger points, as window fractions; nothing when no hand shows.
# The hand is found by its blue cuff; the fingertip sits up and left of it.
fingertip() {
  python3 - "$1" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
fields, i = [], 0
while len(fields) < 4:
    while data[i:i + 1].isspace(): i += 1
    j = i
    while not data[j:j + 1].isspace(): j += 1
    fields.append(data[i:j]); i = j
w, h, px = int(fields[1]), int(fields[2]), data[i + 1:]
xs, ys = [], []
for y in range(0, h, 2):
    for x in range(0, w, 2):
        r, g, b = px[(y * w + x) * 3:(y * w + x) * 3 + 3]
        if abs(r - 143) < 14 and abs(g - 199) < 14 and b > 240:
            xs.append(x); ys.append(y)
if len(xs) > 20:
    cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
    print("%.4f %.4f" % ((cx - 0.035 * w) / w, (cy - 0.06 * h) / h))
EOF
}

shot tutorial-mascot
read -r mascot_hand <<<"$(fingertip "$XPLAY_DATA/tutorial-mascot.ppm")"
xplay_click_name TalkingPetPanel  # the mascot's first line: tap to go on
xplay_gone TalkingPetPanel
xplay_wait_still               # the hole settles on the control the step points at
shot tutorial-step
read -r fx fy <<<"$(fingertip "$XPLAY_DATA/tutorial-step.ppm")"
[ -n "${fx:-}" ] || xplay_fail "no pointing hand on the screen"
# Under the finger: just past its tip (its outline lies a pixel or two either way as the
# hand bobs and as the renderer smooths it).
for up in 0 0.003 0.006 0.009; do
  read -r r g b <<<"$(xplay_pixel "$XPLAY_DATA/tutorial-step.ppm" "$fx" "$(python3 -c "print($fy - $up)")")"
  [ "$r" -gt 200 ] && [ "$g" -gt 170 ] && [ "$b" -lt 140 ] && break
done
read -r tr tg tb <<<"$(xplay_pixel "$XPLAY_DATA/tutorial-step.ppm" 0.50 0.62)"  # outside: tinted
xplay_click "$fx" "$fy"        # where the hand points, and nowhere else
xplay_wait_control btnGuardar  # the editor opened, nothing over it
xplay_wait_still
shot tutorial-after
read -r after_hand <<<"$(fingertip "$XPLAY_DATA/tutorial-after.ppm")"
xplay_stop
[ -n "${TUTORIAL_SHOTS:-}" ] && cp "$XPLAY_DATA"/tutorial-*.png "$TUTORIAL_SHOTS"/
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
[ -z "${mascot_hand:-}" ] || { echo "a hand showed while the mascot spoke"; exit 1; }
[ "$r" -gt 200 ] && [ "$g" -gt 170 ] && [ "$b" -lt 140 ] || { echo "under the finger $r $g $b is not the gold button"; exit 1; }
[ "$tr" -gt "$tg" ] && [ "$tb" -gt "$tg" ] || { echo "pixel $tr $tg $tb outside the hole is not tinted"; exit 1; }
[ -z "${after_hand:-}" ] || { echo "the hand still points once the part is over"; exit 1; }
grep -q "Tutorial_Step_2" "$XPLAY_DATA/analytics.jsonl" || { echo "no Tutorial_Step_2 event"; exit 1; }
flag=$(sqlite3 "$XPLAY_DATA/prefs.sqlite" "select value from prefs where key like 'mostrarTutorialTutorial_Dressup'")
case "$flag" in *false*|*False*|0) ;; *) echo "the first part was not remembered: '$flag'"; exit 1 ;; esac
