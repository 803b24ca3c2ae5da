/*
 * Turns the gift count of a finished bubble game into gifts handed out one by one. The game's
 * ThingHappened event brings the count and triggers the first gift; each further one needs another
 * call to RecibirRegalo, which the next button is enabled for while gifts remain. A gift is drawn
 * as clothing or hearts, shown through UIManagerMinijuego, and its box is reset to untouched.
 * Clothing is also written to the database and may unlock the next world. The world chooser's
 * cambioMundo event keeps the list of items to draw from in step with the world shown.
 */
#include "games/bubbles/GiftManager.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/ui/ItemFrame.h"
#include "dressup/wardrobe/ItemDisplayController.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/SeleccionMundoManager.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/localisation/IDIOMA.h"
#include "services/progression/CollectedGiftsPresenter.h"
#include "services/progression/GiftBoxConfettiController.h"
#include "services/progression/LevelPresenter.h"
#include "services/progression/TouchingGiftCoin.h"

namespace games {

GiftManager* GiftManager::Current() {
    // Null when the registered manager is not this subclass, so callers must check the result.
    return dynamic_cast<GiftManager*>(::GiftManager::Instance());
}

void GiftManager::Awake() {
    ::GiftManager::Awake();
    // The list is static and outlives the scene, so it is refilled here; otherwise a kind erased
    // in an earlier load would stay excluded.
    itemsParaDarMundo = {GiftType::item, GiftType::monedas};
}

void GiftManager::Start() {
    _clothingGifts.clear();
    if (GameplayManager* game = GameplayManager::Instance())
        game->ThingHappened.Add(Lifetime(), [this](int n) { ObtenerCantidadRegalos(n); });
    SeleccionMundoManager* chooser = SeleccionMundoManager::InstanceOrNull();
    if (chooser)
        chooser->cambioMundo.Add(
            Lifetime(), [this](const std::string& n) { cambiarItemsMundoSeleccionado(n); });
    if (TouchingGiftCoin* chest = touchingGiftCoinPrize.get())
        chest->activarBtnSiguiente.Add(Lifetime(), [this] { ActiverBotonSiguiente(); });
    // The chooser may have announced its world before the subscription above existed, so the
    // current one is also loaded directly.
    cambiarItemsMundoSeleccionado(chooser ? chooser->ObtenerNombreMundoActual() : std::string());
}

void GiftManager::cambiarItemsMundoSeleccionado(const std::string& nombre) {
    NombreMundoActual = nombre;
    itemsDisponibles = DatabaseManager::Instance().ObtenerItemsDesbloqueadoMundo(nombre);
}

void GiftManager::ObtenerCantidadRegalos(int cantidad) {
    _cantidadRegalos = cantidad;
    // Tested before the count, so the tutorial gift is given even when no gift was earned. It
    // doesn't add to _cantidadRegalosDados.
    if (tutorial) {
        RecibirRegaloTutorial();
    } else if (cantidad <= 0) {
        if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance()) ui->NoRecibirRegalo();
    } else {
        RecibirRegalo();
    }
}

void GiftManager::RecibirRegalo() {
    // Keeps the gifts given from passing the gifts earned, however often this is called.
    if (_cantidadRegalosDados >= _cantidadRegalos) return;
    GiftType kind = queRegaloVamosADar();
    if (kind == GiftType::item && itemsDisponibles.empty()) {
        // With no item left to win, the kind is dropped for the rest of the scene load. Only
        // hearts remain allowed, so the second draw must return monedas.
        std::erase(itemsParaDarMundo, GiftType::item);
        kind = queRegaloVamosADar();
    }
    if (kind == GiftType::item)
        RecibirRegaloItem();
    else
        RecibirRegaloMonedas();
    ++_cantidadRegalosDados;
}

// Draws until an allowed kind comes up. With both kinds allowed, 45 draws mean an item and 20 mean
// hearts, so after redraws items come out about 69% of the time (45 of 65). For example, 50 gives
// hearts, while 70 lands on estrellas and is drawn again.
GiftType GiftManager::queRegaloVamosADar() const {
    auto allowed = [](GiftType kind) {
        return std::find(itemsParaDarMundo.begin(), itemsParaDarMundo.end(), kind) !=
               itemsParaDarMundo.end();
    };
    // Stars and puzzles are never allowed, so they are drawn again.
    if (!allowed(GiftType::item) && !allowed(GiftType::monedas)) return GiftType::monedas;
    // Ends only because at least one drawable kind is allowed; without the check above, an empty
    // list would loop forever.
    while (true) {
        int a = engine::Random::Range(0, 99);
        GiftType kind = a < 45   ? GiftType::item
                        : a < 65 ? GiftType::monedas
                        : a < 75 ? GiftType::estrellas
                                 : GiftType::rompecabezas;
        if (allowed(kind)) return kind;
    }
}

void GiftManager::RecibirRegaloItem() {
    if (itemsDisponibles.empty()) return;
    DarItem(itemsDisponibles[engine::Random::Range(0, static_cast<int>(itemsDisponibles.size()))]);
}

void GiftManager::RecibirRegaloTutorial() {
    DarItem(kRegaloTutorial);
}

void GiftManager::DarItem(const std::string& nombre) {
    DatabaseManager& db = DatabaseManager::Instance();
    // Ownership is saved before anything is shown, so the player has the item even if the panel is
    // missing.
    db.ActualizarItemCompra(nombre);
    ColocarSprite(nombre);
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    if (ui) {
        ui->ponerTextoRegalos(IDIOMA::DATOS_GAMEPLAY(kTextoItemNuevo));
        ui->EstablecerInterfazParaRecibirRegalo(GiftType::item);
    }
    // Both boxes go back to untouched for each gift, whichever kind it is, so the new one can be
    // opened.
    AvisarAControllerDeRegalo();
    db.ActualizarItemDesbloqueadoMundo(NombreMundoActual);
    std::erase(itemsDisponibles, nombre);
    if (SeleccionMundoManager* chooser = SeleccionMundoManager::InstanceOrNull())
        chooser->actualizarSiguienteMundo();
}

void GiftManager::RecibirRegaloMonedas() {
    int amount = QueCantidadDeMonedasVamosADar();
    cantidadMonedasADar = amount;
    // The chest gets its amount before the panel is switched to hearts, so both show the same
    // number.
    if (TouchingGiftCoin* chest = touchingGiftCoinPrize.get()) chest->RewardAmount(amount);
    if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance()) {
        auto& texts = ui->RegalosTxt();
        if (texts.size() > 2 && texts[2]) texts[2]->text = engine::NumberText::FormatInt(amount);
        ui->EstablecerInterfazParaRecibirRegalo(GiftType::monedas);
    }
    AvisarAControllerDeRegalo();
}

int GiftManager::QueCantidadDeMonedasVamosADar() const {
    // Draws 0 to 44 give 50 hearts and the rest give 100.
    return engine::Random::Range(0, 99) < 45 ? 50 : 100;
}

void GiftManager::ColocarSprite(const std::string& nombre) {
    engine::ui::SpritePtr sprite = ControlJuegoItems::obtenerSpriteItem(nombre);
    // The panel shows the item large: only its category's part of the canvas,
    // the body under it framed alike so the two still stack.
    const std::string categoria = ControlJuegoItems::obtenerNombreCategoria(nombre);
    if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance())
        ui->ColocarSpriteRegalo(ItemFrame::Framed(sprite, categoria));
    if (ItemDisplayController* display = itemDisplayController.get()) {
        display->ColocarItem(sprite, ItemDisplayController::ASSETSRECOMPENZAS);
        // The display list is filled outside this class, so the slot is checked before it is
        // indexed.
        if (ItemDisplayController::ASSETSRECOMPENZAS <
            static_cast<int>(display->displayers.size())) {
            const DisplayContainer& shown =
                display->displayers[ItemDisplayController::ASSETSRECOMPENZAS];
            for (engine::ui::Image* image :
                 {shown.baseAsset.get(), shown.asset.get(), shown.assetDouble.get()})
                ItemFrame::Frame(image, categoria);
        }
    }
    // Keeps the unframed sprite for the summary at the end; a non-empty list is also what
    // HuboRecompenzaDeRopa reports.
    _clothingGifts.push_back(sprite);
}

void GiftManager::AvisarAControllerDeRegalo() {
    if (TouchingGiftCoin* chest = touchingGiftCoinPrize.get()) chest->setNotTouchedYet();
    if (GiftBoxConfettiController* box = giftBoxConfetti.get()) box->setNotTouchedYet();
}

void GiftManager::AbrirRegaloObtenidoItem() {
    if (LevelPresenter* level = LevelPresenter::InstanceOrNull())
        level->AddExperience(kExperiencePerGift);
    if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance())
        ui->EstablecerInterfazParaAbrirRegalo();
    // An item enables the next button as soon as it is opened; a heart chest does so through its
    // activarBtnSiguiente event.
    ActiverBotonSiguiente();
}

void GiftManager::ActiverBotonSiguiente() {
    // True while gifts are still owed: with 3 earned and 2 given it passes true, after the third
    // false.
    if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance())
        ui->ActivarBtnSiguiente(_cantidadRegalosDados < _cantidadRegalos);
}

void GiftManager::MostrarRecompenzasRecolectadas() {
    if (CollectedGiftsPresenter* summary = collectedGiftsPresenter.get())
        summary->ShowCollectedGifts(_clothingGifts);
    // Emptied after showing, so HuboRecompenzaDeRopa turns false and the same clothes aren't
    // listed twice.
    _clothingGifts.clear();
}

}  // namespace games
