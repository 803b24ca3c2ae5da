// The rest countdown between two games, with its two ways to end it early.

#include "content/prefabs/UiParts.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/UIManagerMinijuego.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;

void BuildCountdown(engine::Scene& scene, GameObject* canvas, Game& game) {
    GameObject* panel = UiParts::Box(scene, "PanelAwakeCountdown", canvas, kAreaCentre, {820, 520});
    UiParts::Picture(panel, UiParts::kPanel);
    GameObject* barObject = UiParts::Box(scene, "ProgressBarCountDown", panel, {0, 120}, {640, 50});
    game.ui->_ProgressBarCountDown = UiParts::Bar(scene, barObject);
    game.ui->_ProgressBarCountDownText =
        UiParts::Text(scene, "ProgressBarCountDownText", panel, {0, 20}, {400, 100}, "01:00", 72);
    // Both ways of ending the rest open its offer: the time left, a video or the star price.
    UiParts::Control(scene, "BtnVideo", panel, {-200, -150}, {340, 130}, "\u25B6",
                     UiParts::On(game.awake, [](auto& a) { a.AbrirPanelReinicarPorAd(); }));
    UiParts::Control(scene, "BtnEstrellas", panel, {200, -150}, {340, 130},
                     std::to_string(kRestPriceInStars),
                     UiParts::On(game.awake, [](auto& a) { a.AbrirPanelReinicarPorAd(); }));
    UiParts::Picture(scene, "Estrella", panel, {110, -150}, {60, 60}, UiParts::kLight,
                     "Sprites/Monedas/estrella");
    game.ui->_PanelAwakeCountdown = panel;
}

}  // namespace content::scenes::bubbles
