#pragma once
// Hands out the gifts a bubble game earned, one at a time: an item of the
// current world the player doesn't own yet (it becomes owned), or a chest of
// 50 or 100 hearts. Registers itself as the services' gift manager.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "games/bubbles/GiftType.h"
#include "services/neighbours/GiftManager.h"

class CollectedGiftsPresenter;
class GiftBoxConfettiController;
class ItemDisplayController;
class TouchingGiftCoin;

namespace games {

class GiftManager final : public ::GiftManager {
    ENGINE_COMPONENT("GiftManager")
public:
    static constexpr const char* kRegaloTutorial = "sueterCompra_100";
    static constexpr int kTextoItemNuevo = 10;

    // The kinds that may still come out in this scene load.
    static inline std::vector<GiftType> itemsParaDarMundo;

    std::vector<engine::ui::SpritePtr> _clothingGifts;
    // Set by the scene.
    engine::Ref<CollectedGiftsPresenter> collectedGiftsPresenter;
    engine::Ref<TouchingGiftCoin> touchingGiftCoinPrize;
    engine::Ref<GiftBoxConfettiController> giftBoxConfetti;
    engine::Ref<ItemDisplayController> itemDisplayController;

    int _cantidadRegalos = 0;
    int _cantidadRegalosDados = 0;
    int cantidadMonedasADar = 0;
    std::string _claim = "CLAIM", _noHayRegalos = "NO GIFTS :C", _cerrar = "CLOSE";
    std::string NombreMundoActual;
    std::vector<std::string> itemsDisponibles;
    int cantidadDesbloquearMundo = 0;

    static GiftManager* Current();
    // While the tutorial runs, a game's first gift is its fixed sweater.
    bool Tutorial() const { return tutorial; }
    void SetTutorial(bool value) { tutorial = value; }
    int CantidadMonedasADar() const { return cantidadMonedasADar; }

    void ObtenerCantidadRegalos(int cantidad);
    void RecibirRegalo();
    GiftType queRegaloVamosADar() const;
    void RecibirRegaloItem();
    void RecibirRegaloMonedas();
    void RecibirRegaloTutorial();
    int QueCantidadDeMonedasVamosADar() const;
    void ColocarSprite(const std::string& nombre);
    void AvisarAControllerDeRegalo();
    void AbrirRegaloObtenidoItem() override;
    void ActiverBotonSiguiente();
    bool HuboRecompenzaDeRopa() const { return !_clothingGifts.empty(); }
    void MostrarRecompenzasRecolectadas();
    void cambiarItemsMundoSeleccionado(const std::string& nombre);

protected:
    void Awake() override;
    void Start() override;

private:
    bool tutorial = false;

    void DarItem(const std::string& nombre);
};

}  // namespace games
