# A merge played in the window: from the dress-up scene to the merge board,
# the new-cat button tapped until kittens sit in the first two slots, then
# one dragged onto the other with the mouse (press, move, release). The
# level-2 kitten (green patch over an eye, which level 1 lacks) must appear
# in the reward panel on screen, and the board the game stores when it closes
# must hold it in the second slot (the refill may have brought a new kitten
# to the first by then).
set -u
source "$XPLAY_LIB"
xplay_start --size 540x960
xplay_boot
xplay_click_name MergeGameButton  # the dress-up start screen's Merge button
xplay_wait_log "No hay datos guardados para cargar" 10  # the merge scene started, its board empty
# Each tap on a filling refill adds a second; a tap on a full one brings a cat (Pet_0, level 1).
new_cat=$(xplay_settled NewCatButton) || exit 1
end=$((SECONDS + 30))
until xplay_control_at Espacio_0/Pet_0 >/dev/null && xplay_control_at Espacio_1/Pet_0 >/dev/null; do
  [ $SECONDS -lt $end ] || xplay_fail "the refill never brought two cats"
  xplay_click ${new_cat% * *}
done
before=$XPLAY_DATA/before.ppm
xplay_grab "$before"
xplay_drag_name Espacio_0/Pet_0 Espacio_1/Pet_0  # slot 0's cat onto slot 1's
xplay_settled RecompenzasPanel/Window/BtnClaim >/dev/null  # the reward panel, at rest
after=$XPLAY_DATA/after.ppm
xplay_grab "$after"
if [ -n "${MERGE_SHOTS:-}" ]; then
  xplay_png "$before" "$MERGE_SHOTS/before.png"
  xplay_png "$after" "$MERGE_SHOTS/after.png"
fi
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
board=$(xplay_pref CollectionN | python3 -c '
import json, sys
for entry in json.load(sys.stdin):
    value = entry.get("value")
    if isinstance(value, str) and "espacioJuegos" in value:
        print(",".join(str(s["idGato"]) for s in json.loads(value)["espacioJuegos"]))
')
echo "stored board: $board"
[ "$(echo "$board" | cut -d, -f2)" = 1 ] || { echo "slot 1 should hold a level-2 cat: $board"; exit 1; }
# Green patch pixels where the reward panel shows the new cat, before and after.
python3 - "$before" "$after" <<'PY' || { echo "no level-2 cat on screen"; exit 1; }
import sys
def green_pixels(path):
    data = open(path, "rb").read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    w, h = map(int, size.split())
    count = 0
    for y in range(int(h * 0.38), int(h * 0.48)):
        for x in range(int(w * 0.38), int(w * 0.54)):
            r, g, b = pixels[(y * w + x) * 3:(y * w + x) * 3 + 3]
            count += g > r + 20 and g > b + 45  # the patch, not the pale green backdrop
    return count
before, after = green_pixels(sys.argv[1]), green_pixels(sys.argv[2])
print("green pixels before", before, "after", after)
# A few edge pixels of the drawn slot beds pass the test; the patch is hundreds.
sys.exit(0 if before < 20 and after > 50 else 1)
PY
