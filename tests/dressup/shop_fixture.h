/*
 * Gives shop tests a wired scene and short ways to drive it and read it back. A test may first set
 * the catalogue with LeaveUnowned, then calls Build, which creates the panels, then the shop and
 * its timers, and fills the raw pointers that the test uses. Tap presses an item view; Views reads
 * what is on screen, while Stored and Owned read what was saved. Before Build those pointers are
 * null, and afterwards they belong to the scene.
 */
#pragma once
// A scene with the two shops as the dress-up scene holds them (without the
// editor): the shop panel with its tabs, item views from a pool, the reward
// and watch-an-ad panels, both restock timers, the price payer, sounds, the
// toast and the currency events, over the first-run catalogue.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/progress/ProgressDocument.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/ItemsIndividuales.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/shops/AlertController.h"
#include "dressup/shops/MainOptionsController.h"
#include "dressup/shops/ObjetPoolerStore.h"
#include "dressup/shops/StoreManager.h"
#include "dressup/shops/StoreTimer.h"
#include "dressup/shops/UIManagerStore.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/currency/PriceCurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/IdiomaController.h"
#include "tests/services/currency_fixture.h"

namespace tofflins::test {

class ShopTest : public CurrencyTest {
protected:
    using TipoItem = ItemIndividual::TipoItem;
    static constexpr int kRestockPrice = 20;

    // The adapter object is put in place before the manager is created. The manager is kept in a
    // member so that it lives as long as the test.
    void SetUp() override {
        CurrencyTest::SetUp();
        engine::GameObject::Create("Analytics")
            ->AddComponent<Quorlin::VarnoxFramework::QXAnalyticsAdapter>()
            ->usesAnalyticsService = true;
        analytics_ = Quorlin::VarnoxFramework::AnalyticsServiceManager::Create();
    }

    // The shop scene; `extra` adds to it before it wakes.
    void Build(std::function<void(engine::Scene&)> extra = {}) {
        // extra is captured by value, so the builder holds its own copy whenever the scene loader
        // runs it.
        LoadBuiltScene([this, extra](engine::Scene& s) {
            BuildBasics(s);
            s.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
            s.CreateObject("PriceCurrencyManager")->AddComponent<PriceCurrencyManager>();
            // This has to come before the shop: it sets options_, which is handed to the shop a
            // few lines below and would otherwise still be null.
            BuildPanels(s);
            shop_ = s.CreateObject("StoreManager")->AddComponent<StoreManager>();
            shop_->_CouldDownPrice = kRestockPrice;
            shop_->mOptionsController = options_;
            clothingTimer_ = s.CreateObject("ClothingTimer")->AddComponent<StoreClothingTimer>();
            // The type ties each timer to its own shop, so the two must differ.
            clothingTimer_->myType = OpcionTienda::Clothig;
            furnitureTimer_ = s.CreateObject("FurnitureTimer")->AddComponent<StoreFurnitureTimer>();
            furnitureTimer_->myType = OpcionTienda::Furniture;
            badge_ = s.CreateObject("Badge")->AddComponent<AlertController>();
            badge_->_objAlert = s.CreateObject("Alert", badge_->gameObject());
            badge_->storeManager = shop_;
            // Runs last, so extra can already use shop_, ui_, the timers and the badge.
            if (extra) extra(s);
        });
        StepFrames(1);
        // Drops the events sent while the scene started, so a test sees only those it causes. It
        // has to follow the frame step, or events from that first frame would remain.
        engine::AnalyticsService::ClearCaptured();
    }

    void BuildPanels(engine::Scene& s) {
        ui_ = s.CreateObject("UIManagerStore")->AddComponent<UIManagerStore>();
        ui_->_panelStore = s.CreateObject("PanelStore");
        options_ = s.CreateObject("Tabs")->AddComponent<MainOptionsController>();
        options_->myColors = {{1, 1, 0, 1}, {1, 1, 1, 1}};
        // The position in this list matters: 0 is clothing, 1 furniture, 2 currency. The shop's
        // panels and the tab button backgrounds are filled in the same loop and so share these
        // indices.
        std::vector<engine::GameObject*> tabs;
        for (const char* name : {"TabClothing", "TabFurniture", "TabCurrency"}) {
            tabs.push_back(s.CreateObject(name, ui_->_panelStore.get()));
            ui_->_panelSStore.emplace_back(tabs.back());
            options_->myButtonsBackground.emplace_back(
                s.CreateObject(std::string(name) + "Button", options_->gameObject())
                    ->AddComponent<engine::ui::Image>());
        }
        // The tabs are children of this panel, so hiding it hides them all; the shop starts
        // closed.
        ui_->_panelStore->SetActive(false);
        ui_->_txtStorePrecios.emplace_back(
            s.CreateObject("RestockPrice", tabs[0])->AddComponent<engine::ui::Text>());
        // Only the clothing and furniture tabs get a waiting text, in that order, matching the two
        // restock timers.
        for (auto* tab : {tabs[0], tabs[1]}) {
            ui_->_esperaTiendaTexto.emplace_back(
                s.CreateObject("Wait", tab)->AddComponent<engine::ui::Text>());
        }
        ui_->_panelRecompezasTienda = s.CreateObject("PanelReward");
        ui_->spriteRecompenzas = s.CreateObject("Picture", ui_->_panelRecompezasTienda.get())
                                     ->AddComponent<engine::ui::Image>();
        ui_->_recompenzasTexto = s.CreateObject("Text", ui_->_panelRecompezasTienda.get())
                                     ->AddComponent<engine::ui::Text>();
        engine::GameObject* wear = s.CreateObject("Wear", ui_->_panelRecompezasTienda.get());
        auto* wearManager = wear->AddComponent<ButtonManager>();
        wearManager->button = wear->AddComponent<engine::ui::Button>();
        ui_->_btnWear = wearManager;
        ui_->_panelRecompezasTienda->SetActive(false);
        ui_->_panelComprarAd = s.CreateObject("PanelComprarAd");
        ui_->_panelComprarAd->SetActive(false);
        // The order counts: index 0 is the for-sale picture and 1 the sold one.
        ui_->_spritesparaComprar = {engine::ui::Sprite::Create("ForSale", 10, 10),
                                    engine::ui::Sprite::Create("Sold", 10, 10)};
        auto* pool = s.CreateObject("ObjetPoolerStore")->AddComponent<ObjetPoolerStore>();
        pool->parentStoreclothing = s.CreateObject("ClothingList", tabs[0]);
        pool->parentStoreFurniture = s.CreateObject("FurnitureList", tabs[1]);
        // Builds one item view for the pool. The Button sits on the view itself, where Tap looks
        // for it, and the picture, sold mark and price are children told apart by name.
        pool->pooledObjectStore = [](engine::GameObject* parent) {
            engine::GameObject* view = engine::GameObject::Create("ItemView");
            view->transform()->SetParent(parent->transform(), false);
            view->AddComponent<engine::ui::Image>();
            view->AddComponent<engine::ui::Button>();
            engine::GameObject* image = engine::GameObject::Create("Image");
            image->transform()->SetParent(view->transform(), false);
            image->AddComponent<engine::ui::Image>();
            engine::GameObject* sold = engine::GameObject::Create("ImageForSold");
            sold->transform()->SetParent(view->transform(), false);
            engine::GameObject* price = engine::GameObject::Create("Price");
            price->transform()->SetParent(view->transform(), false);
            price->AddComponent<engine::ui::Text>();
            return view;
        };
    }

    // Leaves `unowned` items of that pool unowned (owning the rest); -1 keeps all.
    static void LeaveUnowned(TipoItem tipo, int unowned) {
        progress::ProgressDocument::Change<Entities::Database::ItemsIndividuales>(
            progress::kItemsDocument, "test", [&](Entities::Database::ItemsIndividuales& doc) {
                int left = unowned;
                for (auto& item : doc.itemIndividuals) {
                    if (item.tipo != tipo) continue;
                    // disponible means owned. With unowned at 2, the first two items of the type
                    // in document order get false and the rest true. Both 0 and -1 make every item
                    // of the type owned; other types are skipped and don't use up the count.
                    item.disponible = left-- <= 0;
                }
            });
    }

    // A set drops order and repeats, so two lists compare equal when they hold the same names. An
    // item without a name counts as an empty string.
    static std::set<std::string> Names(const std::vector<ItemIndividual>& items) {
        std::set<std::string> names;
        for (const auto& item : items) names.insert(TextOrEmpty(item.nombre));
        return names;
    }
    static std::vector<ItemIndividual> Stored(bool clothing) {
        auto& datos = ManejadorDatos::Instance();
        // No stored list and an empty one both come back as an empty vector, so a test can't tell
        // them apart here.
        return (clothing ? datos.obtenerItemsCompraTienda() : datos.obtenerItemsCompraFurniture())
            .value_or(std::vector<ItemIndividual>{});
    }
    // The first item with the name decides. An unknown name gives false, the same as an item not
    // owned, so check the spelling when a test expects false.
    static bool Owned(const std::string& nombre) {
        for (const auto& item : DatabaseManager::Instance().ObtenerItemsIndividual())
            if (item.nombre == nombre) return item.disponible;
        return false;
    }
    // The shown views of a shop, in list order.
    std::vector<engine::GameObject*> Views(bool clothing) {
        // Needs the pool that Build creates. The pool's lists also hold hidden views and may hold
        // empty entries, and both are left out.
        auto* pool = ObjetPoolerStore::Instance();
        std::vector<engine::GameObject*> shown;
        for (auto& v : clothing ? pool->pooledObjectsClothing : pool->pooledObjectsFurniture)
            if (v && v->activeSelf()) shown.push_back(v.get());
        return shown;
    }
    static void Tap(engine::GameObject* view) {
        // Fires the click handlers directly, with no touch or hit test, so the view's place on
        // screen doesn't matter.
        view->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    static std::string StoreText(int i) { return IDIOMA::GetTextoTraducido(typeText::Store, i); }

    std::shared_ptr<Quorlin::VarnoxFramework::AnalyticsServiceManager> analytics_;
    StoreManager* shop_ = nullptr;
    UIManagerStore* ui_ = nullptr;
    MainOptionsController* options_ = nullptr;
    StoreClothingTimer* clothingTimer_ = nullptr;
    StoreFurnitureTimer* furnitureTimer_ = nullptr;
    AlertController* badge_ = nullptr;
};

}  // namespace tofflins::test
