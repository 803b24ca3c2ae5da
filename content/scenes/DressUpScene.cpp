// Build index 1, "DressUp": the first game scene. For now it holds what the
// app start and the scene switching need: the currency display, the way to
// the two mini-games, the app start with its age gate, the review prompt,
// the toast and ad overlay, and the loading panel over everything. The
// editor, the room and the shops come with their own code.

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/PrivacyPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/DressUpEditor.h"
#include "content/scenes/DressUpStore.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/SceneTutorials.h"
#include "content/scenes/Scenes.h"
#include "dressup/shops/AlertController.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/privacy/AgeGate.h"
#include "games/bubbles/GameplayTimerAlert.h"
#include "services/localisation/IdiomaController.h"
#include "services/localisation/LocalizedText.h"
#include "services/scenes/ManejadorURL.h"
#include "services/scenes/ReviewScript.h"
#include "services/scenes/introScript.h"
#include "services/scenes/primeraVez.h"

namespace content::scenes {

namespace {

using content::prefabs::UiParts;
using engine::GameObject;
using Quorlin::VarnoxFramework::AgeGate;
using Shell = SceneShell;
using SceneName = SceneGameManager::SceneName;

GameObject* ReviewPanel(engine::Scene& scene, GameObject* canvas, ReviewScript* review) {
    GameObject* panel = UiParts::Fill(scene, "ReviewPanel", canvas);
    UiParts::Picture(panel, UiParts::kShade, true);
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, 0}, {860, 700});
    UiParts::Picture(window, UiParts::kPanel, true);
    review->tituloReview =
        UiParts::Label(UiParts::Box(scene, "Title", window, {0, 230}, {780, 120}), "", 60);
    review->textoReview =
        UiParts::Label(UiParts::Box(scene, "Text", window, {0, 40}, {780, 220}), "", 44);
    UiParts::FitWords(review->tituloReview.get());
    UiParts::FitWords(review->textoReview.get());
    review->tituloReview->gameObject()->AddComponent<Lexiwell::LocalizedText>(
        review->tituloReview.get(), "REVIEW_CONTEXT_0");
    review->textoReview->gameObject()->AddComponent<Lexiwell::LocalizedText>(
        review->textoReview.get(), "REVIEW_CONTEXT_1");
    GameObject* notNow = UiParts::Box(scene, "NotNowButton", window, {-200, -230}, {320, 130});
    review->btnCerrar = UiParts::Button(notNow, UiParts::kTrack);
    UiParts::Label(UiParts::Fill(scene, "Label", notNow), "X", 48);
    GameObject* rate = UiParts::Box(scene, "RateButton", window, {200, -230}, {320, 130});
    review->btnAceptar = UiParts::Button(rate, UiParts::kGold);
    UiParts::Label(UiParts::Fill(scene, "Label", rate), "*****", 48);
    panel->SetActive(false);
    return panel;
}

void BuildDressUpScene(engine::Scene& scene) {
    prefabs::BuildAudioManager(scene);
    scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
    prefabs::BuildCurrencyManager(scene);

    GameObject* canvas = Shell::Canvas(scene, "Canvas");
    // Shown while the content waits to appear after the age gate (a black frame otherwise).
    UiParts::Screen(scene, "Backdrop", canvas, UiParts::kPanel);
    GameObject* content = UiParts::Fill(scene, "DressUpContent", canvas);
    UiParts::Picture(content, UiParts::kPanel);
    // The balances and the shop's button: hidden by the capture mode and in pictures.
    GameObject* currency = UiParts::Fill(scene, "PanelCurrencyUi", content);
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::StandardCurrency), currency, {-330, 880});
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::PremiumCurrency), currency, {330, 880});
    GameObject* startScreen = BuildDressUpEditor(scene, content, currency);
    BuildDressUpStore(scene, canvas, currency);
    GameObject* ageGate = Shell::Adopt(prefabs::BuildAgeGateSlider(scene), canvas);
    ageGate->SetActive(false);
    auto* review = scene.CreateObject("ReviewScript")->AddComponent<ReviewScript>();
    review->reviewPanel = ReviewPanel(scene, canvas, review);
    Shell::Adopt(prefabs::BuildWarningPanel(scene), canvas);
    Shell::Adopt(prefabs::BuildAdLoadingPanel(scene), canvas);
    GameObject* loadingPanel = Shell::LoadingPanel(scene, canvas);
    Shell::EventSystem(scene);

    // The app start before the switcher, so the first scene report finds analytics started.
    auto* start = scene.CreateObject("AppStart")->AddComponent<primeraVez>();
    start->panelAgeGate = ageGate;
    start->panelLoadingScene = content;
    // After the gate's own confirm, which stores the age.
    auto* confirm = ageGate->GetComponent<AgeGate>()->okButton->GetComponent<engine::ui::Button>();
    confirm->onClick.AddPersistentListener(start->Lifetime(),
                                           [start] { start->openPanelLoadingScene(); });

    auto* switcher = Shell::Switcher(scene, loadingPanel, SceneName::DressUp);
    auto* bubbles =
        Shell::Button(scene, "BubbleGameButton", startScreen, {0, -330}, "Bubbles",
                      switcher->Lifetime(), [switcher] { switcher->abrirMiniJuegoBurbujas(); });
    // The ready badge: lit once some unlocked world has rested enough to be played again.
    auto* badge = bubbles->gameObject()->AddComponent<AlertController>();
    badge->myType = AlertController::TypeAlert::Gameplay;
    GameObject* dot = UiParts::Box(scene, "Alert", bubbles->gameObject(), {150, 50}, {44, 44});
    UiParts::Drawing(dot, "Sprites/UI/Alerta");
    badge->_objAlert = dot;
    auto* ready = bubbles->gameObject()->AddComponent<GameplayTimerAlert>();
    ready->GameplayReady.Add(badge->Lifetime(), [badge] { badge->ActivateAlert(); });
    Shell::Button(scene, "MergeGameButton", startScreen, {0, -490}, "Merge", switcher->Lifetime(),
                  [switcher] { switcher->abrirMiniJuegoMerge(); });
    scene.CreateObject("IntroScript")->AddComponent<introScript>();
    scene.CreateObject("Links")->AddComponent<ManejadorURL>();
    AddDressUpTutorial(scene);
}

}  // namespace

void RegisterDressUpScene() {
    engine::SceneManager::Register(kDressUpScene, "DressUp", BuildDressUpScene);
}

}  // namespace content::scenes
