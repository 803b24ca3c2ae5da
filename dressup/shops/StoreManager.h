#pragma once
// The clothing and furniture shops: each offers up to 30 random items of its
// pool that the player does not own, kept in the preferences until the shop
// restocks (every 24 hours, earlier for stars or a video). Items are bought
// for hearts; a video can also grant one random unowned item. In the bubble
// game's scene the shop's pay-with-stars button ends the mini-game's rest.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/neighbours/OpcionTienda.h"
#include "data/records/ItemIndividual.h"
#include "dressup/editor/TiendaEditor.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Sprite.h"

class LanguageController;
class MainOptionsController;

class StoreManager : public engine::Component, public TiendaEditor {
    ENGINE_COMPONENT("StoreManager")
public:
    enum class Escena : int32_t { Dressup = 0, Gameplay = 1, Merge = 2 };

    static constexpr int NO_COINS = 6;
    static constexpr int UNLOCK_ITEM = 7;
    static constexpr int STORE_RESTARTED = 8;

    // The first created; a later one destroys its own object.
    static StoreManager* Instance() { return Registration::Get(); }

    int32_t myMaximaCantidadItems = 30;
    // The offers as last loaded or drawn; none until then.
    std::optional<std::vector<ItemIndividual>> _itemsRandom;
    std::optional<std::vector<ItemIndividual>> _itemsRandomFurniture;

    // Set in the scene.
    int32_t _CouldDownPrice = 0;
    engine::Ref<LanguageController> myLanguage;
    engine::Ref<MainOptionsController> mOptionsController;
    Escena miEscena = Escena::Dressup;
    // In the bubble game's scene: pays stars to end the mini-game's rest.
    std::function<void()> comprarColdDownMinijuego;

    engine::Event<> storeRecharged;
    engine::Event<> storeOpened;

    void AbrirPanelStoreClothing() override;
    void AbrirPanelStoreFurniture() override;
    void AbrirPanelStoreCurrency();
    void abrirPanelStore();
    void AbrirClothing();
    void AbrirFurniture();
    void AbrirCurrency();

    // The current offer of that shop (the stored one; a new one only when
    // none is stored); empty for other options.
    std::vector<ItemIndividual> ObtenerItems(OpcionTienda opcion) override;
    // Draws a new offer for the clothing (true) or furniture shop and stores it.
    void DibujarOferta(bool clothing);

    // Buys with hearts; an item no longer on offer (bought already) is not
    // paid for again.
    void comprarItem(const ItemIndividual& item);
    // Grants one random unowned item of the pool; none when none is left.
    std::optional<ItemIndividual> ObtenerItemRandom() { return ItemRandom(true); }
    std::optional<ItemIndividual> ObtenerItemRandomFurniture() { return ItemRandom(false); }

    void abrirPanelColdDown(bool isClothing);
    void AbrirPanelItemRandom(bool isClothing);
    void VerAd();
    void ComprarRestCouldDown();
    void ResetStore(bool isClothing);

    // An item's picture in the shop; none when it does not load.
    static engine::ui::SpritePtr ImagenItem(const ItemIndividual& item);

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<ItemIndividual>& Oferta(bool clothing);
    void GuardarOferta(bool clothing);
    void ConstruirVistas(bool clothing);
    void obtenerItem(const ItemIndividual& item);
    void MarcarVendido(const ItemIndividual& item);
    std::optional<ItemIndividual> ItemRandom(bool clothing);
    void RegistrarOfertasPorAd();
    std::string Texto(int index) const;

    using Registration = engine::SceneInstance<StoreManager, engine::Wins::First>;
};
