/*
 * Runs two shops through one set of methods, where a bool picks clothing or furniture. Oferta
 * supplies the current list from memory, from ManejadorDatos or from a fresh draw, and
 * ConstruirVistas turns it into pooled views whose buttons call comprarItem. That method checks
 * the offer and charges, then obtenerItem hands the item over, removes it from the offer, stores
 * the rest and marks the view sold. An item won by video joins at obtenerItem without a charge.
 * Restocks reach DibujarOferta through StoreTimer, or directly from ResetStore when there is no
 * timer.
 */
#include "dressup/shops/StoreManager.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/records/RecordText.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/shops/MainOptionsController.h"
#include "dressup/shops/ObjetPoolerStore.h"
#include "dressup/shops/StoreTimer.h"
#include "dressup/shops/UIManagerStore.h"
#include "dressup/ui/ItemFrame.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/AudioManager.h"
#include "services/audio/OtrosPanelesActivosHolder.h"
#include "services/currency/PriceCurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/LanguageController.h"
#include "services/neighbours/AdManager.h"
#include "services/progression/DailyTasksManager.h"
#include "services/widgets/UIControllerPanelWarning.h"

using engine::GameObject;

namespace {

const std::string& Nombre(const ItemIndividual& item) {
    return TextOrEmpty(item.nombre);
}

// The type value Ad selects the clothing shop here; every other type is treated as furniture.
bool EsClothing(const ItemIndividual& item) {
    return item.tipo == ItemIndividual::TipoItem::Ad;
}

UIManagerStore* Ui() {
    return UIManagerStore::InstanceOrNull();
}

// The casts bring both branches to the common base type, which the conditional operator needs. The
// result is null while that timer has no instance.
StoreTimer* Timer(bool clothing) {
    return clothing ? static_cast<StoreTimer*>(StoreClothingTimer::Instance())
                    : static_cast<StoreTimer*>(StoreFurnitureTimer::Instance());
}

// The loop returns on its first pass, so the first text found in the view is taken as its price.
engine::ui::Text* PriceText(GameObject& view) {
    for (auto* text : view.GetComponentsInChildren<engine::ui::Text>(true)) return text;
    return nullptr;
}

GameObject* Child(GameObject& view, const char* name) {
    engine::Transform* child = view.transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

// The view's buy button: a child named "Button" (the editor tells a purchase
// by that name), or the view itself in older layouts.
engine::ui::Button* ViewButton(GameObject& view) {
    return view.GetComponentInChildren<engine::ui::Button>(true);
}

}  // namespace

// The first manager wins. A duplicate leaves before registering, so the editor link and the ad
// callbacks stay bound to the first one.
void StoreManager::Awake() {
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    TiendaEditor::Register(this, *this);
    RegistrarOfertasPorAd();
}

void StoreManager::Start() {
    // The stored offers stay until their restock; only a missing one is drawn.
    Oferta(true);
    Oferta(false);
}

void StoreManager::RegistrarOfertasPorAd() {
    for (bool clothing : {true, false}) {
        // The random-item video is on offer only while the shop's pool still has items left.
        // Paying grants the item at once and returns its name, or an empty string when none could
        // be drawn.
        AdManager::RegistrarDueno(
            clothing ? typeOfAd::RandomItemClothing : typeOfAd::RandomItemFurniture, *this,
            {.puedeVerAd =
                 [clothing] {
                     DatabaseManager& db = DatabaseManager::Instance();
                     return (clothing ? db.CuantosItemsPorDineroQuedan()
                                      : db.CuantosItemsPorDineroFurnitureQuedan()) > 0;
                 },
             .pagar =
                 [this, clothing] {
                     std::optional<ItemIndividual> item = ItemRandom(clothing);
                     return item ? Nombre(*item) : std::string();
                 }});
        // The restock video is on offer only while a timer exists and is still counting. Its
        // reward goes through ResetStore and has no item name to return.
        AdManager::RegistrarDueno(
            clothing ? typeOfAd::RestartColdDownClothing : typeOfAd::RestartColdDownFurniture,
            *this,
            {.puedeVerAd =
                 [clothing] {
                     StoreTimer* timer = Timer(clothing);
                     return timer && !timer->isStoreReady();
                 },
             .pagar =
                 [this, clothing] {
                     ResetStore(clothing);
                     return std::string();
                 },
             .textoEspera =
                 [clothing] {
                     StoreTimer* timer = Timer(clothing);
                     return timer ? timer->ObtenerSegundoEspera() : std::string();
                 }});
    }
}

// The controller set in the scene takes precedence; without one the text comes from the shared
// Store texts.
std::string StoreManager::Texto(int index) const {
    if (LanguageController* language = myLanguage.get())
        return language->GetStringInLanguage(index);
    return IDIOMA::GetTextoTraducido(typeText::Store, index);
}

// --- Offers ---

std::vector<ItemIndividual>& StoreManager::Oferta(bool clothing) {
    auto& offer = clothing ? _itemsRandom : _itemsRandomFurniture;
    // The optional tells "not loaded" from "nothing left": a loaded but empty list counts as an
    // offer and is not redrawn. DibujarOferta fills this same optional, so the dereference at the
    // end has a value.
    if (!offer) {
        ManejadorDatos& datos = ManejadorDatos::Instance();
        offer = clothing ? datos.obtenerItemsCompraTienda() : datos.obtenerItemsCompraFurniture();
        if (!offer) DibujarOferta(clothing);
    }
    return *offer;
}

// Dereferences the optional, so the offer must have been loaded or drawn before this call.
void StoreManager::GuardarOferta(bool clothing) {
    ManejadorDatos& datos = ManejadorDatos::Instance();
    if (clothing) {
        datos.SetItemsCompraTienda(*_itemsRandom);
    } else {
        datos.SetItemsCompraFurniture(*_itemsRandomFurniture);
    }
}

void StoreManager::DibujarOferta(bool clothing) {
    DatabaseManager& db = DatabaseManager::Instance();
    int left =
        clothing ? db.CuantosItemsPorDineroQuedan() : db.CuantosItemsPorDineroFurnitureQuedan();
    // With a maximum of 30 and 12 items left, 12 are requested; with 50 left, 30 are.
    int n = std::min(myMaximaCantidadItems, left);
    (clothing ? _itemsRandom : _itemsRandomFurniture) =
        clothing ? db.ObtenerItemsPorAd(n) : db.ObtenerItemsPorAdFurniture(n);
    // Must come before the views are rebuilt, because ConstruirVistas drops the list in memory and
    // reads the stored one back.
    GuardarOferta(clothing);
    UIManagerStore* ui = Ui();
    // Views are rebuilt now only if that shop's panel is showing; otherwise they are built when
    // the shop is next opened.
    if (ui && (clothing ? ui->esPanelStoreActivoEnClothing() : ui->esPanelStoreActivoEnFurniture()))
        ConstruirVistas(clothing);
    storeRecharged.Invoke();
}

// Returns a copy, so changes by the caller do not reach the kept offer.
std::vector<ItemIndividual> StoreManager::ObtenerItems(OpcionTienda opcion) {
    if (opcion == OpcionTienda::Clothig) return Oferta(true);
    if (opcion == OpcionTienda::Furniture) return Oferta(false);
    return {};
}

// --- Panels and views ---

void StoreManager::AbrirPanelStoreClothing() {
    // Raised here and in abrirPanelStore; opening directly on furniture or currency does not raise
    // it.
    storeOpened.Invoke();
    if (UIManagerStore* ui = Ui()) ui->AbrirPanelStore();
    if (mOptionsController) mOptionsController->CambiarFondo(0);
    AbrirClothing();
}

void StoreManager::AbrirPanelStoreFurniture() {
    if (UIManagerStore* ui = Ui()) ui->AbrirPanelStore();
    if (mOptionsController) mOptionsController->CambiarFondo(0);
    AbrirFurniture();
}

void StoreManager::AbrirPanelStoreCurrency() {
    // In the Gameplay scene the holder is told that another panel is active before the shop opens.
    if (miEscena == Escena::Gameplay) {
        if (OtrosPanelesActivosHolder* game = OtrosPanelesActivosHolder::Current())
            game->SetOtrosPanelesActivos(true);
    }
    if (UIManagerStore* ui = Ui()) ui->AbrirPanelStore();
    if (mOptionsController) mOptionsController->CambiarFondo(2);
    AbrirCurrency();
}

// Opens the shop on whichever option the UI reports as current and builds views for that one only.
// The currency option has no item views to build.
void StoreManager::abrirPanelStore() {
    UIManagerStore* ui = Ui();
    if (ui) {
        ui->AbrirPanelStore();
        OpcionTienda open = ui->cualPanelEstaAbierto();
        if (open == OpcionTienda::Clothig) ConstruirVistas(true);
        if (open == OpcionTienda::Furniture) ConstruirVistas(false);
    }
    storeOpened.Invoke();
}

void StoreManager::AbrirClothing() {
    if (UIManagerStore* ui = Ui()) ui->AbrirOpcionTienda(OpcionTienda::Clothig);
    ConstruirVistas(true);
}

void StoreManager::AbrirFurniture() {
    if (UIManagerStore* ui = Ui()) ui->AbrirOpcionTienda(OpcionTienda::Furniture);
    ConstruirVistas(false);
}

void StoreManager::AbrirCurrency() {
    if (UIManagerStore* ui = Ui()) ui->AbrirOpcionTienda(OpcionTienda::PremiumCurrency);
}

engine::ui::SpritePtr StoreManager::ImagenItem(const ItemIndividual& item) {
    const std::string& nombre = Nombre(item);
    std::string categoria = ControlJuego::obtenerNombreCategoria(nombre);
    engine::ui::SpritePtr sprite;
    // Sweaters get their picture through the category and an index taken from the name; other
    // categories load a sprite by the item's own name.
    if (categoria == "sueter") {
        sprite =
            ControlJuego::SpriteCompra(categoria, ControlJuego::obtenerIndiceCategoria(nombre));
    } else {
        sprite = ControlJuego::CargarSprite(categoria, nombre);
    }
    // The shop shows the item large, framed as the editor's buttons frame it.
    return ItemFrame::Framed(sprite, categoria);
}

void StoreManager::ConstruirVistas(bool clothing) {
    // Read back what is stored, so the views show exactly the kept offer.
    (clothing ? _itemsRandom : _itemsRandomFurniture).reset();
    // A copy, so the loop does not depend on the list held in memory.
    const std::vector<ItemIndividual> offer = Oferta(clothing);
    ObjetPoolerStore* pool = ObjetPoolerStore::Instance();
    if (!pool) return;
    // Frees the views of the previous offer. Without this they would stay visible and the pool
    // would treat them as in use.
    clothing ? pool->ResetAllPooledObjectClothing() : pool->ResetAllPooledObjectFurniture();
    UIManagerStore* ui = Ui();
    for (const ItemIndividual& item : offer) {
        GameObject* view =
            clothing ? pool->getPooledObjectClothing() : pool->getPooledObjectFurniture();
        // The pool has no free view and may not grow, or could not create one; the rest of the
        // offer goes unshown.
        if (!view) break;
        // Activated at once, because the pool hands out the first inactive view and would
        // otherwise return this one for the next item.
        view->SetActive(true);
        // A reused view may still carry the sold mark and sold background from an earlier
        // purchase, so both are put back.
        if (GameObject* sold = Child(*view, "ImageForSold")) sold->SetActive(false);
        auto* button = ViewButton(*view);
        auto* background = button ? button->GetComponent<engine::ui::Image>() : nullptr;
        if (ui && background) ui->colocarImagenesItmComprado(false, *background);
        // The name is the key by which MarcarVendido later finds this view.
        view->name = Nombre(item);
        if (engine::ui::Text* price = PriceText(*view))
            price->text = engine::NumberText::FormatInt(item.precio);
        GameObject* picture = Child(*view, "Image");
        auto* image = picture ? picture->GetComponent<engine::ui::Image>() : nullptr;
        if (engine::ui::SpritePtr sprite = ImagenItem(item); sprite && image) {
            image->sprite = sprite;
        } else {
            engine::Log::Info("El sprite no Existe!");
        }
        if (button) {
            // A reused button still holds the action for its previous item; if that stayed, one
            // tap would try to buy both.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(Lifetime(), [this, item] { comprarItem(item); });
        }
    }
}

// --- Purchase and hand-over ---

void StoreManager::comprarItem(const ItemIndividual& item) {
    engine::Log::Info("Trying to buy: " + Nombre(item));
    // Checked before any payment, so an item that has left the offer costs nothing. The item's
    // type decides which shop's offer is searched.
    const auto& offer = Oferta(EsClothing(item));
    if (std::find(offer.begin(), offer.end(), item) == offer.end()) {
        // A second tap, or a view left from before: the item was handed over already.
        engine::Log::Info("StoreManager: " + Nombre(item) + " is no longer on offer");
        return;
    }
    PriceCurrencyManager* price = PriceCurrencyManager::Instance();
    // The hand-over runs only after the charge in standard currency succeeds; a missing price
    // manager stops the purchase too.
    if (!price || !price->ComprarItem(item.precio, CoinType::StandardCurrency)) return;
    obtenerItem(item);
}

// The common end of a paid purchase and a video reward. It charges nothing, so a paying caller
// must have taken the price already.
void StoreManager::obtenerItem(const ItemIndividual& item) {
    UIManagerStore* ui = Ui();
    if (ui) ui->cerrarPanelComprarPorAd();
    // A running editor receives the purchase itself; without one the item is updated directly in
    // the database.
    if (ControlJuego* editor = ControlJuego::cj()) {
        editor->comprarItemIndividual(item);
        UIManagerDressUp* shell = UIManagerDressUp::Instance();
        bool wear = shell && shell->EsEditor();
        if (ui) {
            ui->ActiarDesactivarbtnWear(wear);
            if (wear) {
                // The wear button may be pressed later, so the editor is held by a Ref and tested
                // at that moment instead of being kept as a raw pointer.
                engine::Ref<ControlJuego> target(editor);
                ui->AgregarAccionBtnWear(
                    [target](const ItemIndividual& worn) {
                        if (ControlJuego* e = target.get()) e->PoneritemCompra(worn);
                    },
                    item);
            }
        }
    } else {
        DatabaseManager::Instance().ActualizarItemCompra(Nombre(item));
    }
    if (ui) ui->abrirRecompenzas(ImagenItem(item), Texto(UNLOCK_ITEM));
    bool clothing = EsClothing(item);
    // The offer may not have been read yet (a video's item before any view).
    std::erase(Oferta(clothing), item);
    // Stored after the removal, so that the next read of the offer no longer contains the item.
    // The Oferta call above also guarantees that there is a list to store.
    GuardarOferta(clothing);
    MarcarVendido(item);
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoBurbujaCorrecta();
    DailyTasksManager* tasks = DailyTasksManager::InstanceOrNull();
    // The running task manager is used only when an editor exists as well; in every other case the
    // static variant counts the purchase.
    if (ControlJuego::cj() && tasks) {
        tasks->SumarUnoDailyTaskById(DailyTasksManager::DAILY_TASK_BUY_ITEMS);
    } else {
        DailyTasksManager::SumarUnoDailyTaskByIdDressUp(DailyTasksManager::DAILY_TASK_BUY_ITEMS);
    }
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(
        "Item_Purchased", {{"Item_ID", item.indice}, {"itmCategory", TextOrEmpty(item.categoria)}});
}

// Changes the view in place instead of rebuilding the list, so the sold item stays on show until
// the next ConstruirVistas leaves it out. An item won by video may have no view at all, which is
// only logged.
void StoreManager::MarcarVendido(const ItemIndividual& item) {
    ObjetPoolerStore* pool = ObjetPoolerStore::Instance();
    GameObject* view = pool ? pool->GetThisChildClothing(Nombre(item), EsClothing(item)) : nullptr;
    if (!view) {
        engine::Log::Info("no existe el panel en la escena");
        return;
    }
    auto* button = ViewButton(*view);
    if (button) button->onClick.RemoveAllListeners();
    if (engine::ui::Text* price = PriceText(*view)) price->text.clear();
    if (GameObject* sold = Child(*view, "ImageForSold")) sold->SetActive(true);
    auto* background = button ? button->GetComponent<engine::ui::Image>() : nullptr;
    if (Ui() && background) Ui()->colocarImagenesItmComprado(true, *background);
}

// Draws from the whole remaining pool, not from the current offer. The item may therefore be on
// offer or not, and obtenerItem's erase copes with both.
std::optional<ItemIndividual> StoreManager::ItemRandom(bool clothing) {
    DatabaseManager& db = DatabaseManager::Instance();
    int left =
        clothing ? db.CuantosItemsPorDineroQuedan() : db.CuantosItemsPorDineroFurnitureQuedan();
    if (left <= 0) return std::nullopt;
    auto drawn = clothing ? db.ObtenerItemsPorAd(1) : db.ObtenerItemsPorAdFurniture(1);
    // The draw can still come back empty although the count was positive, and front() needs an
    // element.
    if (drawn.empty()) return std::nullopt;
    obtenerItem(drawn.front());
    return drawn.front();
}

// --- Early restock and ad offers ---

void StoreManager::abrirPanelColdDown(bool isClothing) {
    if (UIManagerStore* ui = Ui()) ui->actualizarPrecioCouldDown(_CouldDownPrice);
    if (AdManager* ads = AdManager::InstanceOrNull()) ads->abrirPanelColdDown(isClothing);
}

void StoreManager::AbrirPanelItemRandom(bool isClothing) {
    if (AdManager* ads = AdManager::InstanceOrNull()) ads->AbrirPanelItemRandom(isClothing);
}

void StoreManager::VerAd() {
    if (AdManager* ads = AdManager::InstanceOrNull()) ads->VerAd();
}

void StoreManager::ComprarRestCouldDown() {
    // In the Gameplay scene this button belongs to the mini-game: payment and effect are left to
    // the callback, and the shops are not restocked.
    if (miEscena == Escena::Gameplay) {
        if (comprarColdDownMinijuego) comprarColdDownMinijuego();
        return;
    }
    UIManagerStore* ui = Ui();
    // The open panel decides which shop is restocked; without a UI, clothing is assumed.
    OpcionTienda open = ui ? ui->cualPanelEstaAbierto() : OpcionTienda::Clothig;
    engine::Log::Info("Trying to buy Could Down");
    PriceCurrencyManager* price = PriceCurrencyManager::Instance();
    if (price && price->ComprarItem(_CouldDownPrice, CoinType::PremiumCurrency))
        ResetStore(open == OpcionTienda::Clothig);
}

void StoreManager::ResetStore(bool isClothing) {
    if (UIManagerStore* ui = Ui()) ui->cerrarPanelComprarPorAd();
    // The timer saves a new start time and draws the offer itself through Restock. Without a timer
    // only the offer is drawn, and the stored time stays as it was.
    if (StoreTimer* timer = Timer(isClothing)) {
        timer->ReestablecerConteoPorAd();
    } else {
        DibujarOferta(isClothing);
    }
    if (auto* toast = UIControllerPanelWarning::Instance())
        toast->abrirWarningPanel(Texto(STORE_RESTARTED));
}
