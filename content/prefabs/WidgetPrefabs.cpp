/*
 * Builds three ready-made widgets and registers their builders by prefab name. Each builder makes
 * a root carrying the widget's controller, adds the visible parts below it, and last hands the
 * controller pointers to the parts it works on. The toast and the ad overlay start hidden, while
 * the counter bar starts visible and empty. RegisterWidgetPrefabs has to run before a widget is
 * asked for by name.
 */
#include "content/prefabs/WidgetPrefabs.h"

#include <string>

#include "content/prefabs/UiParts.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/widgets/ProgressBarAchivements.h"
#include "services/widgets/UIControllerAdPanel.h"
#include "services/widgets/UIControllerPanelWarning.h"
#include "services/widgets/WarningTextController.h"

namespace content::prefabs {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

const Color kToast{0.2f, 0.12f, 0.3f, 0.85f};
const Color kShade{0.05f, 0.02f, 0.1f, 0.7f};
const Color kTrack{0.9f, 0.85f, 0.95f, 1};
const Color kFill{0.98f, 0.62f, 0.75f, 1};
const Color kLight{1, 1, 1, 1};
const Color kInk{0.27f, 0.2f, 0.35f, 1};

// This works while UiParts::Box has a single overload; a second would leave the pointer's type
// ambiguous.
constexpr auto* Box = &UiParts::Box;

Text* Label(GameObject* object, const std::string& text, int fontSize, Color colour) {
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace

GameObject* BuildWarningPanel(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("PanelWarning");
    RectTransform::Of(root)->Stretch();
    auto* toast = root->AddComponent<UIControllerPanelWarning>();

    // Low on the screen, and letting touches through: a toast never blocks play.
    GameObject* panel = Box(scene, "PanelwarningText", root, {0, -620}, {900, 200});
    auto* background = panel->AddComponent<Image>();
    background->color = kToast;
    background->raycastTarget = false;
    // Only the inner panel is switched off. The root with the controller stays active, and the
    // controller gets this panel to work with.
    panel->SetActive(false);

    // Inside the 900 by 200 panel this leaves a margin of 20 units left and right and 15 above and
    // below.
    GameObject* textObject = Box(scene, "WarningText", panel, {0, 0}, {860, 170});
    textObject->AddComponent<WarningTextController>();
    Text* text = Label(textObject, "", 52, kLight);
    text->resizeTextMaxSize = 60;

    toast->_PanelwarningText = panel;
    toast->_warningText = text;
    return root;
}

GameObject* BuildAdLoadingPanel(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("PanelAdLoadingController");
    RectTransform::Of(root)->Stretch();
    auto* overlay = root->AddComponent<UIControllerAdPanel>();

    // Full screen and catching touches, so nothing is pressed while the ad loads.
    GameObject* panel = scene.CreateObject("PanelAdLoading", root);
    RectTransform::Of(panel)->Stretch();
    // raycastTarget is left at its default here, and the blocking of touches depends on it.
    // Switching it off would let presses through to the scene.
    panel->AddComponent<Image>()->color = kShade;
    panel->SetActive(false);

    GameObject* spinner = Box(scene, "Loading", panel, {0, 0}, {160, 160});
    auto* wheel = spinner->AddComponent<Image>();
    wheel->color = kLight;
    // The wheel needs no touches of its own, as the panel behind it already catches them.
    wheel->raycastTarget = false;

    overlay->_panelAdLoading = panel;
    return root;
}

GameObject* BuildProgressBar(engine::Scene& scene) {
    // A null parent makes the bar a root of its own, like the other two widgets; its size is fixed
    // rather than stretched.
    GameObject* root = Box(scene, "ProgressBarAchivements", nullptr, {0, 0}, {600, 60});
    root->AddComponent<Image>()->color = kTrack;
    auto* bar = root->AddComponent<ProgressBarAchivements>();

    GameObject* fillObject = scene.CreateObject("Fill", root);
    RectTransform::Of(fillObject)->Stretch();
    auto* fill = fillObject->AddComponent<Image>();
    fill->color = kFill;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // The amount is a share of the full width: 0.5 would cover 300 of the 600 units. Zero agrees
    // with the "0/0" label below.
    fill->SetFillAmount(0);
    fill->raycastTarget = false;

    GameObject* textObject = scene.CreateObject("ProgresoText", root);
    RectTransform::Of(textObject)->Stretch();
    Text* label = Label(textObject, "0/0", 36, kInk);

    // Both parts lie under the bar's own root, so these pointers refer to objects of the same
    // widget.
    bar->_mascara = fill;
    bar->progresoText = label;
    return root;
}

void RegisterWidgetPrefabs() {
    engine::Prefabs::Register(kWarningPanelPrefab, BuildWarningPanel);
    engine::Prefabs::Register(kAdLoadingPanelPrefab, BuildAdLoadingPanel);
    engine::Prefabs::Register(kProgressBarPrefab, BuildProgressBar);
}

}  // namespace content::prefabs
