#pragma once
// The upgrades panel (shown only: nothing in the game raises an upgrade) and
// the two lookups spawning and the shop use.

#include <array>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

class UpgradeManager : public Quorlin::VarnoxFramework::Singleton<UpgradeManager> {
    ENGINE_COMPONENT("UpgradeManager")
public:
    static constexpr int SUBE_NIVEL_GATO_SPAWNER = 0;
    static constexpr int REDUCE_PRECIO_GATOS_TIENDA = 1;
    static constexpr int REDUCE_SPAWN_TIME = 2;
    static inline const engine::Color kUnlocked{1, 0.8627451f, 0.99215686f, 1};
    static inline const engine::Color kLocked{0.8f, 0.8f, 0.8f, 1};

    // Set in the scene, by upgrade id.
    std::array<engine::Ref<engine::ui::Text>, 3> progresoTexts;
    std::array<engine::Ref<engine::ui::Text>, 3> descripcionTexts;
    std::array<engine::Ref<engine::ui::Image>, 3> barras;
    std::array<engine::Ref<engine::ui::Image>, 3> iconos;
    engine::Ref<engine::ui::Text> tituloText;
    engine::Ref<engine::ui::Button> upgradeButton;

    // The level new cats spawn at; 0 without a record.
    static int ObtenerNivelGatoSpawneado();
    // Seconds the spawn-time upgrade takes off the refill; 0 without a record.
    static int SegundosMenosSpawn();
    void ActualizarCostoBaseGatosShop();
    void colocarUpgrades();

protected:
    void Start() override { colocarUpgrades(); }
};
