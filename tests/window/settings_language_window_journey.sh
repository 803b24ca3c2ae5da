# The settings panel in the phone's language: a first launch on a Spanish
# phone and one on an English phone, each to the merge board, its "..." menu
# and Settings. The Spanish phone stores Spanish as the chosen language, the
# panel's title and labels read differently from the English phone's, and the
# language list opened from the panel stays inside the window.
set -u
source "$XPLAY_LIB"
shots=${SETTINGS_SHOTS:-}

open_settings() {  # LOCALE: a first launch on a phone in that language, to the settings panel
  XPLAY_DATA=$(mktemp -d)
  LANG=$1 LC_ALL=$1 xplay_start --size 540x960
  xplay_boot
  xplay_click_name MergeGameButton  # the dress-up start screen's Merge button
  xplay_wait_log "No hay datos guardados para cargar" 10
  xplay_click_name MenuButton                             # the bottom bar's "..." menu
  xplay_click_name ExtraMenuPanel/Settings                # its Settings
  xplay_settled SettingsPanel/Card/CloseButton >/dev/null  # the panel, at rest
}

open_settings es_ES.UTF-8
es_data=$XPLAY_DATA
es_shot=$es_data/es.ppm
xplay_grab "$es_shot"
chosen=$(xplay_pref Lexiwell.SelectedLanguage)
xplay_click_name LanguageDropdown       # the language list
xplay_settled "Dropdown List/Item 0: *" >/dev/null
list_shot=$es_data/list.ppm
xplay_grab "$list_shot"
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
echo "chosen language on the Spanish phone: $chosen"
[ "$chosen" = es ] || { echo "a Spanish phone should choose Spanish"; exit 1; }

open_settings en_US.UTF-8
en_shot=$XPLAY_DATA/en.ppm
xplay_grab "$en_shot"
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
if [ -n "$shots" ]; then
  xplay_png "$es_shot" "$shots/settings_es.png"
  xplay_png "$list_shot" "$shots/settings_es_list.png"
  xplay_png "$en_shot" "$shots/settings_en.png"
fi
python3 - "$es_shot" "$en_shot" "$list_shot" <<'PY' || exit 1
import sys
def load(path):
    data = open(path, "rb").read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    w, h = map(int, size.split())
    return w, h, pixels
def band(picture, y0, y1, x0=0.1, x1=0.9):
    w, h, px = picture
    return [px[(y * w + x) * 3:(y * w + x) * 3 + 3]
            for y in range(int(h * y0), int(h * y1)) for x in range(int(w * x0), int(w * x1))]
es, en, opened = load(sys.argv[1]), load(sys.argv[2]), load(sys.argv[3])
# The card's title and its switch labels: the words differ between the two phones.
for name, y0, y1 in (("title", 0.19, 0.26), ("labels", 0.31, 0.49)):
    differing = sum(a != b for a, b in zip(band(es, y0, y1), band(en, y0, y1)))
    print(name, "pixels differing between the phones:", differing)
    if differing < 200:
        sys.exit(name + " reads the same on a Spanish and an English phone")
# The open list adds its rows above the control (the window's lower part keeps the card's
# own pixels below the control, nothing runs past the window's bottom edge).
changed_above = sum(a != b for a, b in zip(band(es, 0.5, 0.76), band(opened, 0.5, 0.76)))
print("pixels the open list changed above the control:", changed_above)
if changed_above < 2000:
    sys.exit("the language list did not open inside the window")
PY
