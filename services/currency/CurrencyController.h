#pragma once
// A standalone counter of one currency, bound to scene controls: it shows the
// balance, adds to it with a "+N" animation and takes from it when there is
// enough. It writes the stored balance directly (no currency event), always
// starting from the stored value so no other change is lost. The first
// counter is the Instance; a later one removes its own object.

#include "data/records/CoinType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Text.h"

class CurrencyController : public engine::Component {
    ENGINE_COMPONENT("CurrencyController")
public:
    static CurrencyController* Instance() { return Registration::Get(); }

    // Set by the scene.
    CoinType moneda = CoinType::StandardCurrency;
    engine::Ref<engine::ui::Text> textoMonedas;
    engine::Ref<engine::GameObject> coinsAnimacion;  // a text and an animator ("aparecer")

    double dineroDelJugador = 0;

    void AddCurrency(int cantidad);
    // False, changing nothing, when the balance is below `cantidad`.
    bool RemoveCurrency(int cantidad);

protected:
    using Registration = engine::SceneInstance<CurrencyController, engine::Wins::First>;
    void Awake() override;
    void Start() override;

private:
    void Mostrar();
};
