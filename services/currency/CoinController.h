#pragma once
// A currency's balance label. It listens to the scene's currency events and,
// for its own currency, pops the change up ("+ 50", "- 30") for half a
// second, then shows the stored balance abbreviated with 2 decimals. The
// balance itself is changed by CurrencyManager, never here.

#include "data/records/CoinType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class CoinController : public engine::Component {
    ENGINE_COMPONENT("CoinController")
public:
    static constexpr double kChangeShownSeconds = 0.5;

    // Set by the scene.
    CoinType coin = CoinType::StandardCurrency;
    engine::Ref<engine::ui::Text> textCoins;
    engine::Ref<engine::GameObject> ganancia;  // the change pop-up; its first text shows the change

    // Listeners of the grant and charge events.
    void SumarCantidadGanancia(int cantidad, CoinType coinReceived);
    void RemoverCantidadGanancia(int cantidad, CoinType coinReceived);
    // Shows the stored balance.
    void ActualizarCoin();
    // Change the stored balance of `coin` directly (no event, no pop-up).
    void SumarCoin(int cantidad);
    void RestarCoin(int cantidad);
    void OcultarGanancia();

protected:
    void Start() override;

private:
    void MostrarGanancia(const char* sign, int cantidad);
};
