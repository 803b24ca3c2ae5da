# The QA console on a tester's device, played in the window: the console
# button on the app root opens the console over the dress-up scene
# (screenshot), and a server cheat's code typed into the "RunCheat" method is
# redeemed from the local QA server double, which answers with a cheat.
set -u
source "$XPLAY_LIB"
xplay_qa_double --cheat 'wingift={"Variables":[],"Methods":[{"classGUID":"F95DD097-01B6-49FE-9173-C8303DAE263C","methodGUID":"FF902D69-69D3-4F5C-A259-EF62DD380F1A","parameters":[]}]}'

# A first launch, then this device marked as a tester's.
XPLAY_DATA=$(mktemp -d)
xplay_start --size 540x960
xplay_boot
xplay_stop
device=$(cat "$XPLAY_DATA/device-id")
sqlite3 "$XPLAY_DATA/prefs.sqlite" "insert or replace into prefs(key, kind, value) values('QA_MENU', 2, '$device')"

xplay_start --size 540x960
xplay_click_name "CheatsMenuButton(Clone)/Button" 30   # the QA console button
xplay_wait_log "Open" 10
xplay_wait_control Sections
sleep 1                            # the console's opening animation
shot=$XPLAY_DATA/console.ppm
xplay_grab "$shot"
xplay_png "$shot" "${QA_CONSOLE_PNG:-$XPLAY_DATA/console.png}"
xplay_click_name Sections          # the tab dropdown
xplay_click_name "Item 1: God mode: methods"
xplay_click_name VarnoxframeworkCheats
xplay_click_name "RunCheat/Head"   # the RunCheat row
xplay_wait_control "Parameter/Value"
xplay_grab "$XPLAY_DATA/runcheat.ppm"
xplay_png "$XPLAY_DATA/runcheat.ppm" "${QA_RUNCHEAT_PNG:-$XPLAY_DATA/runcheat.png}"
xplay_click_name "Parameter/Value" # its "cheat" parameter
xplay_type "wingift"
xplay_key Return
xplay_click_name KeyHide           # the on-screen keyboard the field opened
xplay_gone KeyboardPanel 5
xplay_click_name "RunCheat/ExtraPanel/Parameters/Apply"
xplay_wait_log "BBB" 10
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
grep -q "GET /api/v2/cheats/game/redeem/wingift" "$XPLAY_DOUBLE_OUT" || { echo "no redeem reached the double"; cat "$XPLAY_DOUBLE_OUT"; exit 1; }
uses=$(xplay_pref CEMS)
[ "$uses" = '{"wingift":1}' ] || { echo "code uses: $uses"; exit 1; }
