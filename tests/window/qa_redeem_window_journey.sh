# A reward code redeemed as a player does it, in the window: from the dress-up
# start screen to the merge board, its "..." menu, the settings panel, the
# redeem button, then the code typed with real key presses into the popup's
# field and sent with the popup's button. The local reward-claim double grants
# an age bundle of 80, which the game must store clamped to 65 (the boot gave
# 25), record the code as used, and the double must have seen the claim.
set -u
source "$XPLAY_LIB"
xplay_qa_double --claim 'birthday={"success":1,"reply":"Happy birthday!","message":"","game":"Tofflins","bundles":[{"reply":"","quantity":80,"reward_type":"AGEGATE","reward_name":"age"}]}'

shots=${QA_REDEEM_SHOTS:-}
shot() {  # NAME: a screenshot kept when QA_REDEEM_SHOTS names a folder
  [ -n "$shots" ] || return 0
  xplay_grab "$XPLAY_DATA/$1.ppm"
  xplay_png "$XPLAY_DATA/$1.ppm" "$shots/$1.png"
}

xplay_start --size 540x960
xplay_boot
[ "$(xplay_pref PlayerAge)" = 25 ] || { echo "the boot did not store the age 25"; xplay_stop; exit 1; }
xplay_click_name MergeGameButton  # the dress-up start screen's Merge button
xplay_wait_log "No hay datos guardados para cargar" 10
xplay_wait_control "BarraInferior/MenuButton"
sleep 1.5                                        # the board's entrance
xplay_click_name "BarraInferior/MenuButton"      # the bottom bar's "..." menu button
xplay_wait_control "ExtraMenuPanel/Settings"
sleep 0.6
shot menu
xplay_click_name "ExtraMenuPanel/Settings"       # its Settings entry
sleep 0.6                                        # the panel's opening animation
shot settings
xplay_click_name "SettingsPanel/Card/RedeemCodeButton"
xplay_wait_control "RedeemCodePopup(Clone)/Card/CodeInput"
sleep 1                                          # the popup's opening animation
shot popup
xplay_click_name "RedeemCodePopup(Clone)/Card/CodeInput"
xplay_type "birthday"
sleep 0.3
shot typed
xplay_click_name "RedeemCodePopup(Clone)/Card/AcceptButton"
xplay_wait_log "Success" 10
sleep 0.5
shot redeemed
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }
grep -q "/api/claimV2/" "$XPLAY_DOUBLE_OUT" || { echo "no claim reached the double"; cat "$XPLAY_DOUBLE_OUT"; exit 1; }
age=$(xplay_pref PlayerAge)
[ "$age" = 65 ] || { echo "the granted age is $age, not 65"; exit 1; }
used=$(xplay_pref CodesUsed)
[ "$used" = "birthday," ] || { echo "codes used: $used"; exit 1; }
