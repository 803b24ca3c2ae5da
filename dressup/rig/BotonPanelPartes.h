#pragma once
// The older part-panel button bar: it opens a category's item list, marks the
// selected button, and flips the active layer (or swings the held object).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class GameObject;
}

class BotonPanelPartes : public engine::Component {
    ENGINE_COMPONENT("BotonPanelPartes")
public:
    // Categories whose panel shows the colour button (tested by substring).
    static constexpr const char* itemsColor =
        "cabelloFrente_cabelloAtras_colitas_cola_piel_orejas_cejas_ojos";

    static BotonPanelPartes* instance() { return Registration::Get(); }

    std::string nombreBotonAnterior;
    engine::Ref<engine::GameObject> panelAnterior;
    engine::Ref<engine::GameObject> btngirar, btnColor, btninfoColor;

    void MostrarPanel(const std::string& nombrePanel);
    // The normal (false) or selected (true) look of the button of that name.
    void cambiarImagen(bool activo, const std::string& nombre);
    void rotarObjetoActivo();
    void moverObjeto() {}

protected:
    void Awake() override { Registration::Claim(this); }

private:
    static void Click();
    using Registration = engine::SceneInstance<BotonPanelPartes, engine::Wins::Last>;
};
