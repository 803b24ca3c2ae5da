#pragma once
// The store-review prompt: on its first frame it shows its panel when the
// prompt is due (the highest cat level reached the threshold and the player
// has not rated yet). "Not now" hides it and raises the threshold by 10;
// "rate" opens the game's store page and never asks again.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class ReviewScript : public engine::Component {
    ENGINE_COMPONENT("ReviewScript")
public:
    static constexpr const char* kStorePageSetting = "links.storePage";

    // Set in the scene.
    engine::Ref<engine::ui::Text> tituloReview;
    engine::Ref<engine::ui::Text> textoReview;
    engine::Ref<engine::ui::Button> btnCerrar;
    engine::Ref<engine::ui::Button> btnAceptar;
    engine::Ref<engine::GameObject> reviewPanel;
    bool needReview = false;

    void preguntarDenuevo20();
    void PedirReview();

protected:
    void Start() override;

private:
    void HidePanel();
};
