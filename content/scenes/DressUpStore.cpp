/*
 * Builds the shop's managers, timers and screens and links them to each other. BuildDressUpStore
 * creates the logic objects first, then the store window with its three tabs, then the reward,
 * watch-ad and explaining panels, and finally the button that opens the shop. Buttons go through
 * one helper that ties each click to the lifetime of a component, and the screens reach the logic
 * through fields of UIManagerStore. Several of those fields are lists filled by appending, so the
 * order in which tabs, labels and icons are built decides their indices.
 */
#include "content/scenes/DressUpStore.h"

#include <functional>
#include <string>

#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "dressup/currencyperad/CurrencyPerAdManager.h"
#include "dressup/shops/AlertController.h"
#include "dressup/shops/ExplainingRewardController.h"
#include "dressup/shops/MainOptionsController.h"
#include "dressup/shops/ObjetPoolerStore.h"
#include "dressup/shops/StoreManager.h"
#include "dressup/shops/StoreTimer.h"
#include "dressup/shops/UIManagerStore.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "games/adrewards/GameAdManager.h"
#include "services/localisation/LanguageController.h"
#include "services/neighbours/AdManager.h"
#include "services/widgets/ButtonManager.h"

namespace content::scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using prefabs::UiParts;

constexpr int kRestockPrice = 10;     // stars
constexpr int kHeartsPerVideo = 100;  // free currency per video
constexpr int kStarsPerVideo = 5;
// Applied to hearts and stars separately: three videos come to 300 hearts, and three more to 15
// stars.
constexpr int kVideosPerDay = 3;
// In milliseconds: 8.64e7 / 1000 = 86,400 seconds, which is 24 hours.
constexpr float kCurrencyCoolDownMs = 8.64e7f;

// White multiplies a sprite's colours by one, so pictures tinted with it show unchanged.
const engine::Color kForSale{1, 1, 1, 1};
const engine::Color kSold{0.75f, 0.75f, 0.78f, 1};

// A button with a label that calls `onClick` while `target` lives.
engine::ui::Button* Control(engine::Scene& scene, const std::string& name, GameObject* parent,
                            Vector2 at, Vector2 size, const std::string& key,
                            std::weak_ptr<const void> target, std::function<void()> onClick,
                            bool localized = true, engine::Color colour = UiParts::kGold) {
    // The key is looked up as a localisation key by default. With localized set to false it is
    // shown literally, which suits a symbol such as "X" or a label whose text is filled in later.
    GameObject* object = UiParts::Box(scene, name, parent, at, size);
    auto* button = UiParts::Button(object, colour);
    GameObject* label = UiParts::Fill(scene, "Label", object);
    if (localized) {
        UiParts::LocalizedLabel(label, key, 40);
    } else {
        UiParts::Label(label, key, 40);
    }
    // The listener is bound to the target's lifetime, so pass the component whose pointer the
    // callback captures. Callers may add further listeners to the returned button, and those come
    // after this one.
    button->onClick.AddPersistentListener(std::move(target), std::move(onClick));
    return button;
}

// One shop item: background button, picture, sold mark and price.
GameObject* ItemView(GameObject* parent) {
    // The scene is taken from the parent because the pool is given this function as a factory that
    // receives only a parent; the parent must therefore already belong to a scene.
    engine::Scene& scene = *parent->scene();
    GameObject* view = UiParts::Box(scene, "ItemView", parent, {0, 0}, {230, 270});
    UiParts::Button(view, kForSale);
    GameObject* picture = UiParts::Box(scene, "Image", view, {0, 30}, {190, 190});
    UiParts::Picture(picture, kForSale)->preserveAspect = true;
    GameObject* sold = UiParts::Box(scene, "ImageForSold", view, {0, 30}, {200, 80});
    UiParts::Picture(sold, UiParts::kShade);
    // A new view starts as unsold, with the mark hidden and the price empty; both have to be set
    // when an item is assigned to it.
    sold->SetActive(false);
    GameObject* heart = UiParts::Box(scene, "Heart", view, {-50, -105}, {44, 44});
    UiParts::Picture(heart, kForSale)->sprite =
        engine::render::SpriteLibrary::Load("Sprites/Monedas/corazon");
    UiParts::Label(UiParts::Box(scene, "Price", view, {25, -105}, {120, 50}), "", 38);
    return view;
}

// A vertical scroll list laid out as a three-column grid; returns the container.
GameObject* ItemList(engine::Scene& scene, const std::string& name, GameObject* tab) {
    // The scroll object is the fixed 900 by 1120 window and clips its contents; the container
    // inside it is the tall part that moves.
    Vector2 size{900, 1120};
    GameObject* scroll = UiParts::Box(scene, name + "Scroll", tab, {0, -120}, size);
    UiParts::Picture(scroll, UiParts::kTrack, true);
    scroll->AddComponent<engine::ui::RectMask2D>();
    auto* view = scroll->AddComponent<engine::ui::ScrollRect>();
    view->horizontal = false;
    GameObject* container = UiParts::Box(scene, name, scroll, {0, 0}, size);
    auto* rect = engine::ui::RectTransform::Of(container);
    // Anchored to the top edge and stretched across it, with the pivot at the top, so the list
    // starts at its first row and extends downwards. With stretched anchors a width delta of 0
    // means the full 900 of the scroll.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    // The height is fixed and does not follow the number of items. Nine rows take 9 * 280 + 8 * 14
    // = 2632 and fit; a tenth would need 2926, so raise this value if a list can grow past 27
    // items.
    rect->SetSizeDelta({0, 2900});
    auto* grid = container->AddComponent<engine::ui::GridLayoutGroup>();
    // Three columns take 3 * 270 + 2 * 14 = 838 of the 900 available. The grid sets the size of
    // its children, so the cell size replaces the 230 by 270 given in ItemView.
    grid->cellSize = {270, 280};
    grid->spacing = {14, 14};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    view->content = rect;
    return container;
}

// A shop tab: its wait label, restock and free-item offers and item list.
GameObject* ShopTab(engine::Scene& scene, const std::string& name, GameObject* window,
                    StoreManager* shop, UIManagerStore* ui, bool clothing) {
    GameObject* tab = UiParts::Fill(scene, name, window);
    // Appends the tab and its wait label at the same index in two lists: clothing is built first
    // and gets 0, furniture gets 1.
    ui->_panelSStore.emplace_back(tab);
    ui->_esperaTiendaTexto.emplace_back(
        UiParts::Label(UiParts::Box(scene, "Wait", tab, {-170, 560}, {520, 70}), "", 36));
    // The clothing flag is captured by value, so the same two offers serve both shops and tell the
    // manager which one was asked for.
    Control(scene, "RestockButton", tab, {250, 560}, {300, 90}, "STORE_UI_5", shop->Lifetime(),
            [shop, clothing] { shop->abrirPanelColdDown(clothing); });
    Control(scene, "FreeItemButton", tab, {0, 460}, {600, 90}, "REWARDED_AD_CONTEXT_13",
            shop->Lifetime(), [shop, clothing] { shop->AbrirPanelItemRandom(clothing); });
    return ItemList(scene, clothing ? "ClothingList" : "FurnitureList", tab);
}

// Adds the third entry to the panel list, index 2, but no wait label, so the label list stays one
// shorter than the panel list.
GameObject* CurrencyTab(engine::Scene& scene, GameObject* window, UIManagerStore* ui,
                        CurrencyPerAdManager* perAd) {
    GameObject* tab = UiParts::Fill(scene, "TabCurrency", window);
    ui->_panelSStore.emplace_back(tab);
    GameObject* hearts = prefabs::BuildHeartsShop(scene);
    hearts->transform()->SetParent(tab->transform(), false);
    Control(scene, "FreeStarsButton", tab, {-220, 560}, {400, 100}, "REWARDED_AD_CONTEXT_15",
            perAd->Lifetime(), [perAd] { perAd->AbrirPanelCurrencyPerAdPremium(); });
    Control(scene, "FreeHeartsButton", tab, {220, 560}, {400, 100}, "REWARDED_AD_CONTEXT_14",
            perAd->Lifetime(), [perAd] { perAd->AbrirPanelCurrencyPerAdStandard(); });
    return tab;
}

void TabButtons(engine::Scene& scene, GameObject* window, StoreManager* shop,
                MainOptionsController* options) {
    // The three arrays are read with the same index, which must also match the order in which the
    // tabs are built: clothing, furniture, currency.
    const char* keys[] = {"STORE_UI_2", "STORE_UI_3", "STORE_UI_0"};
    const char* names[] = {"TabClothingButton", "TabFurnitureButton", "TabCurrencyButton"};
    std::function<void()> opens[] = {
        [shop] { shop->AbrirPanelStoreClothing(); },
        [shop] { shop->AbrirPanelStoreFurniture(); },
        [shop] { shop->AbrirPanelStoreCurrency(); },
    };
    // The x position is -300 + 300 * i, giving -300, 0 and 300. Each button gets two listeners,
    // the opener from Control and then the highlight; the highlight has to come second so that its
    // index replaces the one the opener chose.
    for (int i = 0; i < 3; ++i) {
        auto* button = Control(scene, names[i], window, {-300.0f + 300 * i, 700}, {290, 100},
                               keys[i], shop->Lifetime(), opens[i], true, UiParts::kLight);
        // Stored in tab order, because CambiarFondo is called with the same index.
        options->myButtonsBackground.emplace_back(
            button->gameObject()->GetComponent<engine::ui::Image>());
        // The tab's highlight plays "Touch" on the animator under its background.
        GameObject* pulse = UiParts::Fill(scene, "Highlight", button->gameObject());
        pulse->AddComponent<engine::Animator>()->SetController(
            UiParts::Triggers("StoreTab", {{"Touch", "Touched", 0.2f}}));
        // Tab i opens tab i (the furniture opener alone highlights tab 0).
        button->onClick.AddPersistentListener(options->Lifetime(),
                                              [options, i] { options->CambiarFondo(i); });
    }
}

GameObject* RewardPanel(engine::Scene& scene, GameObject* canvas, UIManagerStore* ui,
                        ExplainingRewardController* explaining) {
    GameObject* panel = UiParts::Fill(scene, "PanelRewardStore", canvas);
    UiParts::Picture(panel, UiParts::kShade, true);
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, 0}, {800, 900});
    UiParts::Picture(window, UiParts::kPanel, true);
    window->AddComponent<engine::Animator>()->SetController(
        UiParts::Triggers("RewardStore", {{"isClose", "Closing", 0.5f, true}}));
    // The picture and the text are left blank here and exposed through UIManagerStore, so one
    // panel can present different rewards.
    ui->spriteRecompenzas =
        UiParts::Picture(UiParts::Box(scene, "Picture", window, {0, 120}, {420, 420}), kForSale);
    ui->spriteRecompenzas->preserveAspect = true;
    ui->_recompenzasTexto =
        UiParts::Label(UiParts::Box(scene, "Text", window, {0, 370}, {740, 90}), "", 52);
    // Wearing shows on the character behind: the reward panel and the shop close.
    auto* wear = Control(scene, "WearButton", window, {-180, -330}, {300, 110}, "STORE_UI_4",
                         ui->Lifetime(), [ui] {
                             ui->CerrarRecompenzas();
                             ui->CerrarPanelStore();
                         });
    // The interface manager keeps the wear button as a ButtonManager, so the wrapper is added to
    // the button's own object and pointed back at it.
    auto* wearManager = wear->gameObject()->AddComponent<ButtonManager>();
    wearManager->button = wear;
    ui->_btnWear = wearManager;
    // The reward panel is closed before the explaining controller is asked whether its panel is
    // due, so the explanation follows the reward. The wear button skips that question because it
    // leaves the shop altogether.
    Control(scene, "CloseRewardButton", window, {180, -330}, {300, 110}, "DRESSUP_EDITOR_OK",
            ui->Lifetime(), [ui, explaining] {
                ui->CerrarRecompenzas();
                explaining->SeDebeMostrarPanel();
            });
    panel->SetActive(false);
    return panel;
}

}  // namespace

// Builds the offer panel and records its parts in the given manager; what paying with stars does
// is left to the caller. The texts are assigned but the icons and the price label are appended, so
// a second call on the same manager would shift the indices that follow.
GameObject* BuildWatchAdPanel(engine::Scene& scene, GameObject* canvas, UIManagerStore* ui,
                              std::function<void()> payWithStars) {
    GameObject* panel = UiParts::Fill(scene, "PanelComprarAd", canvas);
    UiParts::Picture(panel, UiParts::kShade, true);
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, 0}, {860, 820});
    UiParts::Picture(window, UiParts::kPanel, true);
    ui->_txtPanelComprarAd = {
        UiParts::Label(UiParts::Box(scene, "Title", window, {0, 300}, {800, 100}), "", 54),
        UiParts::Label(UiParts::Box(scene, "Body", window, {0, 190}, {800, 80}), "", 40)};
    // Three parallel arrays of four: item 0, star price 1, free stars 2, free hearts 3. The colour
    // is a stand-by tint for an icon without a sprite.
    const engine::Color icons[] = {UiParts::kPink, UiParts::kGold, UiParts::kGold, UiParts::kPink};
    const char* iconNames[] = {"IconItem", "IconStarPrice", "IconFreeStars", "IconFreeHearts"};
    // The surprise item is a wrapped gift until it is won.
    const char* sprites[] = {"Sprites/Regalos/regalo_1", "Sprites/Monedas/estrella",
                             "Sprites/Monedas/estrella", "Sprites/Monedas/corazon"};
    for (int i = 0; i < 4; ++i) {
        // All the icons share the position (0, 20), so two that are visible together cover each
        // other.
        GameObject* icon = UiParts::Box(scene, iconNames[i], window, {0, 20}, {200, 200});
        auto* picture = UiParts::Picture(icon, icons[i]);
        // Tests the first character, so an entry with an empty path would skip loading and keep
        // its flat colour. A loaded sprite is reset to white, since the tint would otherwise
        // discolour it.
        if (*sprites[i]) {
            picture->sprite = engine::render::SpriteLibrary::Load(sprites[i]);
            picture->color = kForSale;
        }
        ui->_imgComprarAd.emplace_back(icon);
    }
    // The label starts empty and is not localised, because it is a price; its Text is collected
    // below so the manager can write the amount.
    auto* payStars = Control(scene, "BtnComprarEstrellas", window, {-200, -250}, {320, 120}, "",
                             ui->Lifetime(), std::move(payWithStars), false);
    ui->_btnComprarAd = payStars->gameObject();
    // The Text sits on the button's Label child and not on the button itself, hence the search
    // through children.
    ui->_txtStorePrecios.emplace_back(
        payStars->gameObject()->GetComponentInChildren<engine::ui::Text>());
    // The ad manager is looked up at the moment of the click, so this panel can be built before
    // one exists; without one the click does nothing.
    Control(scene, "Btn Ver AD", window, {200, -250}, {320, 120}, "REWARDED_AD_CONTEXT_3",
            ui->Lifetime(), [] {
                if (AdManager* ads = AdManager::InstanceOrNull()) ads->VerAd();
            });
    Control(
        scene, "CloseAdButton", window, {360, 340}, {90, 90}, "X", ui->Lifetime(),
        [ui] { ui->cerrarPanelComprarPorAd(); }, false, UiParts::kTrack);
    panel->SetActive(false);
    ui->_panelComprarAd = panel;
    return panel;
}

namespace {

// Title first, then body, is the order in which the controller receives the texts. Closing only
// hides the panel, so the same object can be shown again.
GameObject* ExplainingPanel(engine::Scene& scene, GameObject* canvas,
                            ExplainingRewardController* explaining) {
    GameObject* panel = UiParts::Fill(scene, "PanelExplaining", canvas);
    UiParts::Picture(panel, UiParts::kShade, true);
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, 0}, {800, 600});
    UiParts::Picture(window, UiParts::kPanel, true);
    explaining->texts = {
        UiParts::Label(UiParts::Box(scene, "Title", window, {0, 180}, {740, 100}), "", 54),
        UiParts::Label(UiParts::Box(scene, "Body", window, {0, 20}, {740, 200}), "", 40)};
    Control(scene, "CloseExplaining", window, {0, -200}, {300, 110}, "DRESSUP_EDITOR_OK",
            explaining->Lifetime(), [panel = engine::Ref<GameObject>(panel)] {
                if (panel) panel->SetActive(false);
            });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildDressUpStore(engine::Scene& scene, GameObject* canvas, GameObject* topBar) {
    scene.CreateObject("AdManager")->AddComponent<GameAdManager>();
    auto* perAd = scene.CreateObject("CurrencyPerAdManager")->AddComponent<CurrencyPerAdManager>();
    // Both currencies have their own amount and count, but they are given one shared waiting time.
    perAd->_amountOfHeartsPer = kHeartsPerVideo;
    perAd->_amountOfStartsPer = kStarsPerVideo;
    perAd->_totalTimesAvailableHeart = kVideosPerDay;
    perAd->_totalTimesAvailableStar = kVideosPerDay;
    perAd->_TotalTime = kCurrencyCoolDownMs;

    GameObject* store = scene.CreateObject("Store");
    auto* shop = store->AddComponent<StoreManager>();
    shop->_CouldDownPrice = kRestockPrice;
    auto* language = store->AddComponent<LanguageController>();
    language->_myType = typeText::Store;
    shop->myLanguage = language;
    // Each shop has its own timer component on its own child object, marked with the shop it
    // belongs to, so the two restock waits can be told apart.
    auto* clothingTimer =
        scene.CreateObject("StoreClothingTimer", store)->AddComponent<StoreClothingTimer>();
    clothingTimer->myType = OpcionTienda::Clothig;
    auto* furnitureTimer =
        scene.CreateObject("StoreFurnitureTimer", store)->AddComponent<StoreFurnitureTimer>();
    furnitureTimer->myType = OpcionTienda::Furniture;
    auto* explaining =
        scene.CreateObject("ExplainingReward", store)->AddComponent<ExplainingRewardController>();

    auto* ui = scene.CreateObject("UIManagerStore")->AddComponent<UIManagerStore>();
    auto* options = scene.CreateObject("MainOptions", store)->AddComponent<MainOptionsController>();
    // The tab buttons are created in kLight, the second of these colours.
    options->myColors = {UiParts::kGold, UiParts::kLight};
    shop->mOptionsController = options;

    GameObject* panel = UiParts::Fill(scene, "PanelStore", canvas);
    UiParts::Picture(panel, UiParts::kShade, true);
    ui->_panelStore = panel;
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, -40}, {1000, 1700});
    UiParts::Picture(window, UiParts::kPanel, true);
    window->AddComponent<engine::Animator>()->SetController(
        UiParts::Triggers("Store", {{"isClose", "Closing", 0.5f, true}}));
    // The tab buttons are built before the tabs, which works because their callbacks go through
    // the shop manager and hold no tab objects.
    TabButtons(scene, window, shop, options);
    auto* pool = scene.CreateObject("ObjetPoolerStore", store)->AddComponent<ObjetPoolerStore>();
    // The pool receives the function itself and not a finished view, so it can make item views as
    // needed; the two containers assigned next are the lists it serves.
    pool->pooledObjectStore = ItemView;
    // Clothing, furniture, currency: this call order sets the indices in the panel list and must
    // agree with TabButtons.
    pool->parentStoreclothing = ShopTab(scene, "TabClothing", window, shop, ui, true);
    pool->parentStoreFurniture = ShopTab(scene, "TabFurniture", window, shop, ui, false);
    CurrencyTab(scene, window, ui, perAd);
    Control(
        scene, "CloseStoreButton", window, {440, 800}, {90, 90}, "X", ui->Lifetime(),
        [ui] { ui->CerrarPanelStore(); }, false, UiParts::kTrack);
    // Hidden only after the tabs and the close button are in place; the shop button is the way in.
    panel->SetActive(false);
    ui->_spritesparaComprar = {nullptr, nullptr};  // the backgrounds are tinted, not swapped

    RewardPanel(scene, canvas, ui, explaining);
    // Found by name among the canvas's children, so the text must stay equal to the name given in
    // RewardPanel.
    ui->_panelRecompezasTienda = canvas->transform()->Find("PanelRewardStore")->gameObject();
    // The button that runs this callback is bound to the interface manager's lifetime, not the
    // shop's, so the shop is held through a Ref and checked before the purchase.
    BuildWatchAdPanel(scene, canvas, ui, [shop = engine::Ref<StoreManager>(shop)] {
        if (shop) shop->ComprarRestCouldDown();
    });
    explaining->_panelExplaining = ExplainingPanel(scene, canvas, explaining);

    // Placed under the balances' display, so hiding that display hides the shop button too. It
    // sits at x = 0, between the two balances, and opens the clothing tab.
    auto* shopButton = Control(scene, "ShopButton", topBar, {0, 880}, {300, 100}, "STORE_UI_2",
                               shop->Lifetime(), [shop] { shop->AbrirPanelStoreClothing(); });
    auto* badge = shopButton->gameObject()->AddComponent<AlertController>();
    badge->myType = AlertController::TypeAlert::Store;
    // A badge of the Store type is given the shop manager to consult, so this must be set along
    // with the type.
    badge->storeManager = shop;
    // The button reaches 150 by 50 from its centre, and a 40-wide dot at (140, 40) reaches 160 by
    // 60, so it overhangs the top right corner by 10 each way.
    GameObject* dot = UiParts::Box(scene, "Alert", shopButton->gameObject(), {140, 40}, {40, 40});
    UiParts::Drawing(dot, "Sprites/UI/Alerta");
    badge->_objAlert = dot;
}

}  // namespace content::scenes
