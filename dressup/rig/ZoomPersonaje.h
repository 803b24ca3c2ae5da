#pragma once
// Switches the editor view between the face close-up and the full body:
// the character's rect is scaled and moved, and the toggle button offers
// the other view.

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class ZoomPersonaje : public engine::Component {
    ENGINE_COMPONENT("ZoomPersonaje")
public:
    static constexpr int FULLBODY = 15;
    static constexpr int FACE = 7;

    // The instance, found on the object "ControlCapas" when not yet set.
    static ZoomPersonaje* instance();

    engine::Ref<engine::ui::RectTransform> Personaje;
    bool esCuerpo = true;
    float ScalaCuerpo = 0.7f;
    float tamCuerpo = 66;
    float tamCara = -950;
    engine::Ref<engine::ui::Image> imagen;
    engine::Ref<engine::ui::Text> textoImg;

    void PersonajeCaraoCuerpo();
    void PersonajeCara();
    void PersonajeCuerpo();
    void ponerCuerpo(bool cuerpo);

    // The full-body height for a screen of this height over width.
    static float AlturaCuerpo(float ratio);

protected:
    void Awake() override;
    void Start() override;

private:
    using Registration = engine::SceneInstance<ZoomPersonaje, engine::Wins::First>;
};
