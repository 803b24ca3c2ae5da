// Build index 0: the scene the app opens with. It starts the saved-variable
// store, the app root with its managers (kept across scene loads), the
// manager registry, the analytics adapter and the cross-promotion manager,
// and runs the boot routine over the splash screen: the splash animation,
// the consent panel, the age gate and the progress bar, until the first game
// scene takes over.

#include <memory>

#include "content/prefabs/PrivacyPrefabs.h"
#include "content/prefabs/QaPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/core/Varnox.h"
#include "framework/core/VarnoxManager.h"
#include "framework/crosspromo/CrossPromoManager.h"
#include "framework/popups/PopupNavigationController.h"
#include "framework/privacy/AnimationEnd.h"
#include "framework/privacy/GDPRPopUp.h"
#include "framework/save/SaveManagerInitializator.h"
#include "framework/time/NTimeManager.h"
#include "qa/cheats/CheatsManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"

namespace content::scenes {

namespace {

using content::prefabs::UiParts;
using engine::GameObject;
using Quorlin::CentrilizedManager::VarnoxManager;
using Quorlin::TimeManager::NTimeManager;
using QuorlinCrossPromo::CrossPromoManager;
using Shell = SceneShell;
using namespace Quorlin::VarnoxFramework;
using VarnoxFramework::Cheats::CheatsManager;

// Draw order: the game scene, the app root's popups, cross-promotion, the splash, its animation.
constexpr int kRootCanvasOrder = 50;
constexpr int kCrossPromoCanvasOrder = 60;
constexpr int kSplashCanvasOrder = 100;
constexpr int kAnimationCanvasOrder = 200;
// At 2.5 seconds, the splash picture stays opaque for the first 2 seconds (80%) and fades over the
// last half second; changing the length stretches both parts.
constexpr float kAnimationSeconds = 2.5f;

const engine::Color kSplashBackdrop{0.99f, 0.9f, 0.94f, 1};

// The app root, kept across scene loads, with the managers it holds.
void BuildAppRoot(engine::Scene& scene) {
    // The managers sit on this object or below it, so they share its lifetime, and the Varnox
    // component holds references to the time, cheats, popup and ads managers. A manager added
    // elsewhere in the scene would not be carried along with the root.
    GameObject* root = scene.CreateObject("Varnox");
    auto* varnox = root->AddComponent<Varnox>();
    varnox->timeManager = root->AddComponent<NTimeManager>();
    auto* cheats = scene.CreateObject("CheatsManager", root)->AddComponent<CheatsManager>();
    varnox->cheatsManager = cheats;

    GameObject* canvas = Shell::Canvas(scene, "VarnoxCanvas", kRootCanvasOrder);
    // The shell makes a canvas of its own, which is moved under the root here so that the popups,
    // the ad loader and the QA kit built on it stay with the managers that use them.
    canvas->transform()->SetParent(root->transform(), false);
    varnox->popUpManager = UiParts::Fill(scene, "PopupNavigationController", canvas)
                               ->AddComponent<PopupNavigationController>();

    GameObject* adsObject = scene.CreateObject("Ads", root);
    auto* ads = adsObject->AddComponent<ToolAdsManager>();
    ads->_adsManager = scene.CreateObject("AdsManager", adsObject)->AddComponent<AdsManager>();
    ads->loaderObject = UiParts::Fill(scene, "AdLoader", canvas);
    UiParts::Picture(ads->loaderObject.get(), UiParts::kShade, true);
    // The loader covers the whole canvas, so it starts hidden; ToolAdsManager keeps the reference
    // through which it can be shown.
    ads->loaderObject->SetActive(false);
    varnox->adsManager = ads;
    // Comes last because it needs both the finished canvas and the cheats manager created above.
    prefabs::AttachQaKit(scene, canvas, cheats);
}

// Creates the analytics and cross-promotion objects outside the app root, so nothing here ties
// them to the root's lifetime.
void BuildServices(engine::Scene& scene) {
    scene.CreateObject("QXAnalyticsAdapter")
        ->AddComponent<QXAnalyticsAdapter>()
        ->usesAnalyticsService = true;
    GameObject* crossPromo = Shell::Canvas(scene, "CrossPromoCanvas", kCrossPromoCanvasOrder);
    crossPromo->AddComponent<CrossPromoManager>();
}

// The splash animation, which removes itself when it ends.
GameObject* BuildSplashAnimation(engine::Scene& scene, GameObject* canvas) {
    GameObject* animation = UiParts::Fill(scene, "SplashAnimation", canvas);
    auto* picture = UiParts::Picture(animation, UiParts::kPink, true);
    UiParts::Label(UiParts::Box(scene, "Title", animation, {0, 0}, {900, 200}), "Tofflins", 120,
                   UiParts::kLight);
    auto* end = animation->AddComponent<AnimationEnd>();
    auto controller = std::make_shared<engine::AnimatorController>("SplashAnimation");
    // The callbacks hold Ref handles and test them, because the controller can outlive the objects
    // it drives. The alpha is 1 until t reaches 0.8 and then falls in a straight line: t = 0.9
    // gives (1 - 0.9) / 0.2 = 0.5, and t = 1 gives 0, the point where the end event fires.
    controller->AddState("Splash", kAnimationSeconds)
        .Sample([picture = engine::Ref<engine::ui::Image>(picture)](engine::Animator&, float t) {
            if (picture) picture->color.a = t < 0.8f ? 1.0f : (1 - t) / 0.2f;
        })
        .AddEvent(
            1,
            [end = engine::Ref<AnimationEnd>(end)](engine::Animator&) {
                if (end) end->AnimationHasEnded();
            },
            "AnimationHasEnded");
    animation->AddComponent<engine::Animator>()->SetController(controller);
    // Left inactive so the animation does not run from the moment the scene is built; the caller
    // hands it to the splash controller.
    animation->SetActive(false);
    return animation;
}

void BuildSplashScreen(engine::Scene& scene, engine::ui::EventSystem* eventSystem) {
    GameObject* canvas = Shell::Canvas(scene, "SplashScreen", kSplashCanvasOrder);
    auto* splash = canvas->AddComponent<SplashScreenController>();
    splash->eventSystem = eventSystem;

    GameObject* group = UiParts::Fill(scene, "GameSplash", canvas);
    // The background, logo, progress bar, consent panel and age gate all sit under this one
    // CanvasGroup, so a single alpha fades them together.
    splash->gameSplashImage = group->AddComponent<engine::ui::CanvasGroup>();
    splash->gameSplashBackground =
        UiParts::Picture(UiParts::Fill(scene, "Background", group), kSplashBackdrop, true);
    GameObject* logo = UiParts::Box(scene, "QXLogo", group, {0, 700}, {360, 160});
    UiParts::Label(logo, "Quorlin", 64);
    splash->QXLogo = logo;
    splash->progressBar =
        UiParts::Bar(scene, UiParts::Box(scene, "ProgressBar", group, {0, -760}, {800, 48}));
    splash->GDPR = Shell::Adopt(prefabs::BuildGDPRPopUp(scene), group)->GetComponent<GDPRPopUp>();
    GameObject* ageGate = Shell::Adopt(prefabs::BuildAgeGateNumpad(scene), group);
    // Only the age gate is switched off here; the consent panel above is left in the state its
    // prefab builder gave it.
    ageGate->SetActive(false);
    splash->ageGate = ageGate;
    splash->fullscreenpopup = UiParts::Fill(scene, "FullscreenPopup", group);

    // A separate canvas at order 200 draws over the splash at 100. It is also outside the
    // GameSplash group, so fading that group leaves the animation's own alpha alone.
    GameObject* animationCanvas = Shell::Canvas(scene, "CanvasAnimation", kAnimationCanvasOrder);
    splash->canvasAnimation = animationCanvas;
    splash->splashAnimation = BuildSplashAnimation(scene, animationCanvas);
}

// The save initialiser is created ahead of the managers and services. The event system has to
// exist before the splash screen, which stores a pointer to it.
void BuildBootScene(engine::Scene& scene) {
    scene.CreateObject("SaveManagerInitializator")->AddComponent<SaveManagerInitializator>();
    BuildAppRoot(scene);
    scene.CreateObject("VarnoxManager")->AddComponent<VarnoxManager>();
    BuildServices(scene);
    GameObject* eventSystem = Shell::EventSystem(scene);
    BuildSplashScreen(scene, eventSystem->GetComponent<engine::ui::EventSystem>());
}

}  // namespace

void RegisterBootScene() {
    // Passes the builder as a callback under its build index and name, so this must run before the
    // scene is first loaded.
    engine::SceneManager::Register(kBootScene, "Boot", BuildBootScene);
}

}  // namespace content::scenes
