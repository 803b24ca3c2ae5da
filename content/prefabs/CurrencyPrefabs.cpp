// Currency pieces: the scene's currency events, balance labels, the
// hearts-for-stars shop, the 24-hour chest and the flying coin.

#include <string>
#include <vector>

#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "services/currency/ChestScript.h"
#include "services/currency/CoinController.h"
#include "services/currency/CurrencyManager.h"
#include "services/currency/MonedaController.h"
#include "services/currency/PriceCurrencyManager.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::Vector2;

// The shop's rows: hearts given and their price in stars.
const std::vector<int> kHeartsAmount{100, 500, 1200};
// Paired with the amounts by index: row 1 gives 500 hearts for 20 stars. Keep both lists the same
// length, since the shop makes one row per amount, and provide a paqueteCorazones_ picture for
// each index.
const std::vector<int> kHeartsPrice{5, 20, 45};

// The returned text becomes the root object's name in BuildCoinLabel. Any coin other than the
// standard and premium ones takes the default, here and in the two functions below.
const char* LabelName(CoinType coin) {
    switch (coin) {
        case CoinType::StandardCurrency:
            return "HeartsLabel";
        case CoinType::PremiumCurrency:
            return "StarsLabel";
        default:
            return "CatCoinsLabel";
    }
}

// The drawn icon beside a balance.
const char* IconPath(CoinType coin) {
    switch (coin) {
        case CoinType::StandardCurrency:
            return "Sprites/Monedas/corazon";
        case CoinType::PremiumCurrency:
            return "Sprites/Monedas/estrella";
        default:
            return "Sprites/Monedas/monedaGato";
    }
}

// Used for the text of the balance change, and for the icon when its sprite fails to load.
engine::Color CoinColour(CoinType coin) {
    switch (coin) {
        case CoinType::StandardCurrency:
            return UiParts::kPink;
        case CoinType::PremiumCurrency:
            return UiParts::kGold;
        default:
            return {0.55f, 0.8f, 0.95f, 1};
    }
}

constexpr const char* kCloseIcon = "Sprites/botones/botones_22";

// Appends one entry to each of four lists in the manager: amount label, buy button, price label
// and picture. Position in those lists is the only link between them, so rows must be added in
// index order, each exactly once.
void AddHeartsRow(engine::Scene& scene, GameObject* list, PriceCurrencyManager* prices, int i) {
    // Rows are 220 units apart from the top: y is 220, 0 and -220 for i = 0, 1 and 2. At 180 high
    // they leave gaps of 40 and span 620 of the list's 700, so a fourth row would fall outside it.
    GameObject* row =
        UiParts::Box(scene, "Row" + std::to_string(i), list, {0, 220.0f - 220.0f * i}, {760, 180});
    UiParts::Picture(row, UiParts::kLight);
    engine::ui::SpritePtr pack =
        UiParts::Drawing(UiParts::Box(scene, "Picture", row, {-290, 0}, {140, 140}),
                         "Sprites/Monedas/paqueteCorazones_" + std::to_string(i))
            ->sprite;
    // The amount and price labels start empty; the figures themselves are handed to the manager in
    // BuildHeartsShop.
    prices->_txtHeartsAmount.emplace_back(
        UiParts::Label(UiParts::Box(scene, "Amount", row, {-40, 0}, {340, 100}), "", 44));
    GameObject* buy = UiParts::Box(scene, "Buy", row, {260, 0}, {200, 110});
    prices->_btnHearts.emplace_back(UiParts::Button(buy, UiParts::kGold));
    prices->_txtHeartPrice.emplace_back(UiParts::Label(UiParts::Fill(scene, "Price", buy), "", 44));
    // Added even when the sprite is null, which keeps this list in step with the other three.
    prices->_spritesHearts.push_back(pack);
}

// Builds the purchase confirmation over the whole shop, stores its changeable parts in the manager
// and returns it hidden. The caller stores the panel itself.
GameObject* BuildConfirmPanel(engine::Scene& scene, GameObject* root,
                              PriceCurrencyManager* prices) {
    GameObject* panel = UiParts::Fill(scene, "PanelComprarCurrency", root);
    UiParts::Picture(panel, UiParts::kShade, true);
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, 0}, {820, 760});
    UiParts::Picture(window, UiParts::kPanel, true);
    // Order matters to whoever indexes this list: the title is entry 0 and the price entry 1.
    prices->_txtPanelComprarCurrency = {
        UiParts::Label(UiParts::Box(scene, "Title", window, {0, 270}, {760, 120}), "", 52),
        UiParts::Label(UiParts::Box(scene, "Price", window, {0, -90}, {300, 80}), "", 44)};
    // The chosen pack's picture is set when the panel opens; the first pack until then.
    prices->_imgCurrency =
        UiParts::Drawing(UiParts::Box(scene, "Picture", window, {0, 90}, {200, 200}),
                         "Sprites/Monedas/paqueteCorazones_0");
    GameObject* confirm = UiParts::Box(scene, "BtnComprarCurrency", window, {0, -250}, {360, 130});
    UiParts::Button(confirm, UiParts::kGold);
    // Shifted right to clear the icon: the label spans -70 to 130 and the icon -160 to -80. It is
    // not stored in the manager, so its name and place under the button are the way to reach it.
    UiParts::Label(UiParts::Box(scene, "Price", confirm, {30, 0}, {200, 100}), "", 48);
    prices->_btnComprarCurrency = confirm;
    GameObject* icon = UiParts::Box(scene, "PriceIcon", confirm, {-120, 0}, {80, 80});
    prices->_imgBtnComprarCurrency = icon;
    // Holds a single sprite, taken from the star icon just drawn, because hearts are priced in
    // stars.
    prices->_spritePrecio = {UiParts::Drawing(icon, IconPath(CoinType::PremiumCurrency))->sprite};
    GameObject* close = UiParts::Box(scene, "Close", window, {360, 330}, {90, 90});
    UiParts::Button(close, UiParts::kLight);
    UiParts::Drawing(close, kCloseIcon);
    // Closing hides the panel rather than destroying it, so the references kept in the manager
    // stay usable for the next opening. The listener checks its reference first and does nothing
    // if the panel is gone.
    close->GetComponent<engine::ui::Button>()->onClick.AddPersistentListener(
        [ref = engine::Ref<GameObject>(panel)] {
            if (GameObject* p = ref.get()) p->SetActive(false);
        });
    panel->SetActive(false);
    return panel;
}

}  // namespace

GameObject* BuildCurrencyManager(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("CurrencyManager");
    root->AddComponent<CurrencyManager>();
    return root;
}

// Builds a balance display for one coin: icon on the left, amount beside it and a hidden box below
// for changes. It has no parent, so the caller places it.
GameObject* BuildCoinLabel(engine::Scene& scene, CoinType coin) {
    GameObject* root = UiParts::Box(scene, LabelName(coin), nullptr, {0, 0}, {300, 90});
    auto* label = root->AddComponent<CoinController>();
    label->coin = coin;
    // White tint so the icon shows in its own colours; the coin's colour stays
    // the fallback while the art is missing.
    engine::ui::Image* icon =
        UiParts::Picture(UiParts::Box(scene, "Icon", root, {-110, 0}, {70, 70}), UiParts::kLight);
    icon->sprite = engine::render::SpriteLibrary::Load(IconPath(coin));
    icon->preserveAspect = true;
    if (!icon->sprite) icon->color = CoinColour(coin);
    label->textCoins =
        UiParts::Label(UiParts::Box(scene, "TextCoins", root, {40, 0}, {220, 80}), "", 44);
    // Sits just under the amount: its top edge is at -45, while the amount's box ends at -40. It
    // starts hidden, and the controller receives the box, not the label inside it.
    GameObject* popup = UiParts::Box(scene, "Ganancia", root, {40, -80}, {220, 70});
    UiParts::Label(UiParts::Fill(scene, "Change", popup), "", 40, CoinColour(coin));
    popup->SetActive(false);
    label->ganancia = popup;
    return root;
}

// Fills in the amounts and prices before any row is built, then adds the rows and finally the
// confirmation panel, which becomes a later child of the root than the rows.
GameObject* BuildHeartsShop(engine::Scene& scene) {
    GameObject* root = UiParts::Fill(scene, "HeartsShop", nullptr);
    auto* prices = root->AddComponent<PriceCurrencyManager>();
    prices->_heartsAmount = kHeartsAmount;
    prices->_priceInStarsofHearts = kHeartsPrice;
    GameObject* list = UiParts::Box(scene, "Rows", root, {0, 0}, {800, 700});
    for (int i = 0; i < static_cast<int>(kHeartsAmount.size()); ++i)
        AddHeartsRow(scene, list, prices, i);
    prices->_panelComprarCurrency = BuildConfirmPanel(scene, root, prices);
    return root;
}

// The button is on the "Open" child, not on the root, so the timer text below it does not open the
// chest. A click does nothing unless the chest still exists and reports itself ready.
GameObject* BuildChest(engine::Scene& scene) {
    GameObject* root = UiParts::Box(scene, "Chest", nullptr, {0, 0}, {260, 300});
    auto* chest = root->AddComponent<ChestScript>();
    GameObject* lid = UiParts::Box(scene, "Open", root, {0, 30}, {220, 200});
    // What opening gives is the scene's to decide; the chest only records it.
    UiParts::Button(lid, UiParts::kGold)
        ->onClick.AddPersistentListener([ref = engine::Ref<ChestScript>(chest)] {
            if (ChestScript* c = ref.get(); c && c->isChestReady()) c->clickButton();
        });
    chest->chestTimer =
        UiParts::Label(UiParts::Box(scene, "ChestTimer", root, {0, -110}, {260, 60}), "", 36);
    return root;
}

// The picture is fixed to the star whatever the currency; a flying icon for another coin would
// need its own sprite.
GameObject* BuildCoinIcon(engine::Scene& scene) {
    GameObject* root = UiParts::Box(scene, "CoinIcon", nullptr, {0, 0}, {60, 60});
    UiParts::Drawing(root, IconPath(CoinType::PremiumCurrency));
    root->AddComponent<MonedaController>();
    return root;
}

}  // namespace content::prefabs
