/*
 * Creates the common objects a scene builder starts from and returns plain pointers to them,
 * keeping nothing between calls. A canvas comes first because the loading panel is built under it,
 * and the loading panel comes before the switcher, which stores it. Prefab roots are then hung
 * under the canvas or one of its panels, either at a given position or with the layout they
 * brought.
 */
#include "content/scenes/SceneShell.h"

#include "content/prefabs/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "qa/replay/PanZoom.h"
#include "services/scenes/LoadingPanelAnimator.h"

namespace content::scenes {

namespace {

using content::prefabs::UiParts;
using engine::GameObject;

const engine::Color kLoadingShade{0.16f, 0.1f, 0.24f, 1};

// The shells' button words, shown from the language tables.
std::string LabelKey(const std::string& label) {
    // The match is exact and case-sensitive: "Back" gives "SCENE_SHELL_BACK", while "back" gives
    // an empty key, which Button takes as the sign to show the label as it stands.
    if (label == "Bubbles") return "SCENE_SHELL_BUBBLES";
    if (label == "Merge") return "SCENE_SHELL_MERGE";
    if (label == "Back") return "SCENE_SHELL_BACK";
    return {};
}

}  // namespace

GameObject* SceneShell::Canvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* root = scene.CreateObject(name);
    engine::ui::RectTransform::Of(root);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<engine::ui::CanvasScaler>();
    return root;
}

GameObject* SceneShell::CameraCanvas(engine::Scene& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Testers pinch to look closer, by hand or in a macro.
    cameraObject->AddComponent<Quorlin::VarnoxFramework::ReplayInputsSystem::PanZoom>();
    // Starts from the ordinary canvas at sorting order 0, then ties it to the camera, which has to
    // exist first so that worldCamera can point at it.
    GameObject* canvas = Canvas(scene, "Canvas");
    auto* canvasComponent = canvas->GetComponent<engine::ui::Canvas>();
    canvasComponent->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvasComponent->worldCamera = camera;
    canvasComponent->planeDistance = 100;
    return canvas;
}

GameObject* SceneShell::EventSystem(engine::Scene& scene) {
    GameObject* object = scene.CreateObject("EventSystem");
    object->AddComponent<engine::ui::EventSystem>();
    object->AddComponent<engine::ui::StandaloneInputModule>();
    return object;
}

GameObject* SceneShell::LoadingPanel(engine::Scene& scene, GameObject* canvas) {
    GameObject* panel = UiParts::Fill(scene, "LoadingScenePanel", canvas);
    UiParts::Picture(panel, kLoadingShade, true);  // holds touches back while the scene changes
    panel->AddComponent<engine::ui::CanvasGroup>();
    panel->AddComponent<engine::Animator>()->SetController(MakeLoadingPanelAnimatorController());
    UiParts::Label(UiParts::Box(scene, "Dots", panel, {0, 0}, {400, 120}), "...", 96,
                   UiParts::kLight);
    panel->SetActive(false);
    return panel;
}

// `type` names the scene the switcher lives in, not the one to go to: the bubble scene passes
// Gameplay and the merge scene Merge.
SceneGameManager* SceneShell::Switcher(engine::Scene& scene, GameObject* loadingPanel,
                                       SceneGameManager::SceneName type) {
    auto* switcher = scene.CreateObject("SceneGameManager")->AddComponent<SceneGameManager>();
    switcher->_loadingScenePanel = loadingPanel;
    switcher->mySceneType = type;
    return switcher;
}

engine::ui::Button* SceneShell::Button(engine::Scene& scene, const std::string& name,
                                       GameObject* parent, engine::Vector2 position,
                                       const std::string& label, std::weak_ptr<const void> lifetime,
                                       std::function<void()> onClick) {
    GameObject* object = UiParts::Box(scene, name, parent, position, {420, 140});
    auto* button = UiParts::Button(object, UiParts::kGold);
    GameObject* text = UiParts::Fill(scene, "Label", object);
    if (std::string key = LabelKey(label); !key.empty())
        UiParts::LocalizedLabel(text, key, 48);
    else
        UiParts::Label(text, label, 48);
    // The lifetime token and the callback are moved into the listener, so neither parameter may be
    // used below this line.
    button->onClick.AddPersistentListener(std::move(lifetime), std::move(onClick));
    return button;
}

GameObject* SceneShell::Place(GameObject* root, GameObject* parent, engine::Vector2 position) {
    root->transform()->SetParent(parent->transform(), false);
    // Replaces whatever position the prefab's root had; {60, 880} puts a coin label 60 units right
    // of the parent's centre and 880 above it.
    engine::ui::RectTransform::Of(root)->SetAnchoredPosition(position);
    return root;
}

GameObject* SceneShell::Adopt(GameObject* root, GameObject* parent) {
    // Passing false keeps the root's local placement instead of its world position, so its layout
    // is read against the new parent.
    root->transform()->SetParent(parent->transform(), false);
    return root;
}

}  // namespace content::scenes
