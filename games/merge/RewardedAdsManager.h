#pragma once
// The merge scene's rewarded offers in its one offer panel (double the
// offline earnings, an extra slot, the mystery box's star prize), the box's
// timer (in every 300 s from the next side, shown for 15 s) and its prizes:
// taps pay cat coins at once, every fourth offers stars for a video. The ad
// dispatcher pays the watched videos through this manager.

#include <array>
#include <cstdint>
#include <string>

#include "data/records/CoinType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

class EspaciosManager;

class RewardedAdsManager : public Quorlin::VarnoxFramework::Singleton<RewardedAdsManager> {
    ENGINE_COMPONENT("RewardedAdsManager")
public:
    static constexpr double kBoxEvery = 300;
    static constexpr double kBoxShown = 15;
    static constexpr double kRewardDelay = 0.5;
    static constexpr const char* kSlotAdded = "Added new slot!";

    // Set in the scene: the offer panel's parts, its pictures, the box and the slot builder.
    engine::Ref<engine::ui::Image> regaloPorAdImg;
    engine::Ref<engine::ui::Text> tituloPorAdText, textoPorAdText, cantidadPorAdText,
        premioPorAdButtonText;
    engine::Ref<engine::ui::Button> premioPorAdButton;
    engine::ui::SpritePtr casaSprite, coinsSprite, diamondSprite;
    engine::Ref<engine::GameObject> misteryButton;
    engine::Ref<EspaciosManager> espaciosMng;

    std::string tipoDiamond = "DiamondCatCoin";
    int32_t limiteMaximo = 3;
    int32_t contadorActual = 0;
    std::array<int32_t, 5> valoresRecompenza{100, 200, 100, 300, 100};
    std::array<int32_t, 10> valoresRecompenzaDiamantes{40, 30, 15, 20, 20, 20, 20, 10, 20, 20};
    int32_t contadorLado = 1;
    double cantidadRecompenza = 0;
    std::string tipoAd;
    CoinType coin = CoinType::StandardCurrency;

    // A 32-bit amount from a double: the fraction dropped, out-of-range values held at the ends.
    static int32_t Saturar32(double amount);

    void duplicarGananciaPorAd(double cantidad);
    void AgregarCasaExtraPorAd();
    void getRecompenza();
    void obtenerPremioRandom(int cantidad, const std::string& tipo);
    void ShowRewardedAd(const std::string& tipo);
    void ShowRewardedAd(const std::string& tipo, double cantidad);
    void ShowRewardedAd(CoinType tipo, double cantidad);
    void ObtenerCasaPorAd();
    void ObtenerCoinsDobles();
    void VideoADFinihsed();

protected:
    void Init() override;
    void Start() override;

private:
    engine::Routine CicloCaja();
    engine::Routine OcultarCaja();
    void Llenar(const engine::ui::SpritePtr& picture, int title, const std::string& body,
                const std::string& amount, const std::string& label);
    void AlPulsar(std::function<void()> call);
    void ContarPedido();
};
