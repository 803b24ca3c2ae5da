# A purchase from the editor's panel played in the window: the glasses panel
# lists a pair on offer with the shop's badge; a click opens the clothing shop,
# a click there buys it; once the reward panel and the shop are closed the same
# panel, never chosen again, shows the pair owned (among the owned ones, after
# the free pairs) and a click on it wears it.
#
# The day's offer is drawn at the first launch; before the second the journey
# puts one pair of glasses first in it (and no other glasses), so where
# everything is is known. The controls, by name: the glasses tab (Btnlentes)
# of the editor's category bar; in its option grid (six 150-unit buttons a
# row, 164 apart, from layout (-445, -645)) each pair's button is named after
# it: the offered pair at position 1 with its badge at (0.286, 0.810) of the
# window, and once owned at position 11 (after "none" and the ten free pairs),
# (0.8472, 0.9214); in the clothing shop the same pair's item, the reward
# panel's OK (CloseRewardButton) and the shop's X (CloseStoreButton).
set -u
source "$XPLAY_LIB"
XPLAY_DATA=$(mktemp -d)
xplay_start --size 540x960
xplay_boot
xplay_click_name ShopButton  # the shop button: the day's offer is drawn and stored
xplay_wait_pref itemIndividualTienda "?*"
xplay_click_name CloseStoreButton
xplay_gone CloseStoreButton
xplay_stop
[ -n "$(xplay_pref itemIndividualTienda)" ] || { echo "no offer was stored"; exit 1; }

catalogue=$(dirname "$XPLAY_LIB")/../../content/resources/SaveManager/CollectionsNew.json
item=$(python3 - "$XPLAY_DATA/prefs.sqlite" "$catalogue" <<'PY'
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
(offer,) = db.execute("select value from prefs where key='itemIndividualTienda'").fetchone()
text = open(sys.argv[2]).read()
found = re.search(r'indice\\?":(\d+),\\?"precio\\?":(\d+),\\?"nombre\\?":\\?"(lentesCompra_\d+)'
                  r'\\?",\\?"categoria\\?":\\?"lentes\\?",\\?"disponible\\?":false,\\?"paquete'
                  r'\\?":\\?"(\w*)\\?",\\?"porAd\\?":(\w+),\\?"tipo\\?":1', text)
indice, precio, nombre, paquete, porad = found.groups()
items = [i for i in re.findall(r"  <ItemIndividual>.*?</ItemIndividual>\n", offer, re.S)
         if "<Categoria>lentes</Categoria>" not in i]
mine = ("  <ItemIndividual>\n    <Indice>%s</Indice>\n    <Nombre>%s</Nombre>\n"
        "    <Categoria>lentes</Categoria>\n    <Precio>%s</Precio>\n"
        "    <Disponible>false</Disponible>\n    <PorAd>%s</PorAd>\n"
        "    <Paquete>%s</Paquete>\n    <Tipo>Ad</Tipo>\n  </ItemIndividual>\n"
        % (indice, nombre, precio, porad, paquete))
head = offer[: offer.index("  <ItemIndividual>")]
tail = offer[offer.rindex("</ItemIndividual>\n") + len("</ItemIndividual>\n"):]
db.execute("update prefs set value=? where key='itemIndividualTienda'",
           (head + mine + "".join(items[:29]) + tail,))
db.commit()
print(nombre)
PY
) || { echo "the offer could not be arranged"; exit 1; }

xplay_start --size 540x960
xplay_ready
xplay_click_name btnNuevoPersonaje
xplay_click_name Btnlentes
xplay_wait_control "PANELlentes/*/$item"
xplay_wait_still
offered=$XPLAY_DATA/offered.ppm
xplay_grab "$offered"
xplay_png "$offered" "$XPLAY_DATA/offered.png"
xplay_click_name "PANELlentes/*/$item"  # the offered pair: the clothing shop opens
xplay_click_name "ClothingList/$item"   # bought
xplay_wait_log "Trying to buy: $item" 10 || { xplay_stop; echo "$item was not bought"; exit 1; }
xplay_click_name CloseRewardButton
xplay_click_name CloseStoreButton
xplay_gone CloseStoreButton
xplay_wait_control "PANELlentes/*/$item"
xplay_wait_still
owned=$XPLAY_DATA/owned.ppm
xplay_grab "$owned"
xplay_png "$owned" "$XPLAY_DATA/owned.png"
owned_at=$(xplay_control_at "PANELlentes/*/$item" | cut -d' ' -f1,2)
xplay_click_name "PANELlentes/*/$item"  # the owned pair, in the same panel
xplay_wait_event Item_Worn
xplay_wait_still
worn=$XPLAY_DATA/worn.ppm
xplay_grab "$worn"
xplay_png "$worn" "$XPLAY_DATA/worn.png"
xplay_stop
[ "$XPLAY_RC" = 0 ] || { echo "the game exited with $XPLAY_RC"; exit 1; }

[ "$(xplay_pixel "$offered" 0.286 0.810)" != "$(xplay_pixel "$owned" 0.286 0.810)" ] ||
  { echo "the panel still shows the shop's badge at the bought pair's place; see $XPLAY_DATA/owned.png"; exit 1; }
[ "$owned_at" = "0.8472 0.9214" ] ||
  { echo "the owned pair is at $owned_at, not after the free pairs; see $XPLAY_DATA/owned.png"; exit 1; }
grep -q "\"Item_Worn\",\"params\":{\"Item_ID\":\"$item\"" "$XPLAY_DATA/analytics.jsonl" ||
  { echo "a click on the owned $item did not wear it; see $XPLAY_DATA/worn.png"; exit 1; }
grep -q ">$item<" <<<"$(xplay_pref itemIndividualTienda)" && { echo "$item is still on offer"; exit 1; }
echo "bought $item from the editor's panel and wore it from there; see $XPLAY_DATA/owned.png and worn.png"
