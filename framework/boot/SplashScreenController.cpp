/*
 * Runs the boot as one coroutine, GameLoadRoutine, that awaits the animation, consent, age and
 * cross-promotion steps in turn while LoadScene runs beside it. The two share asynOperation: the
 * steps read its progress for the bar, and releasing its activation hold lets the game scene come
 * up. Steps wait by polling scene objects, and references that are unset or destroyed end a wait
 * rather than block it. What must outlast the controller sits in a static LaunchState.
 */
#include "framework/boot/SplashScreenController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/crosspromo/CrossPromoManager.h"
#include "framework/popups/PopupNavigationController.h"
#include "framework/privacy/CCPA.h"
#include "framework/privacy/GDPRPopUp.h"

namespace Quorlin::VarnoxFramework {

namespace {

using engine::PlayerPrefs;

// Kept outside the controller, which destroys its own object at the end of the boot, so the event
// and the age answer can still be reached afterwards.
struct LaunchState {
    engine::Event<> startLoading;
    bool ageAnswered = false;
};

LaunchState& Launch() {
    static LaunchState state;
    // A static too, so the reset is registered once, on the first call, however often Launch is
    // used.
    static bool reset = engine::RegisterStaticReset([] {
        Launch().startLoading.Clear();
        Launch().ageAnswered = false;
    });
    (void)reset;
    return state;
}

double Now() {
    return engine::Time::time;
}

bool AgeNotAsked() {
    return CCPA::PlayerAge() == CCPA::kAgeNotAsked;
}

bool Active(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

engine::Event<>& SplashScreenController::OnStartLoading() {
    return Launch().startLoading;
}

bool SplashScreenController::AgeAnsweredThisLaunch() {
    return Launch().ageAnswered;
}

float SplashScreenController::ProgressValue(float loadProgress, double secondsSinceStart) {
    // The lower of the two wins: a load at 0.9 after 5.005 seconds shows 0.5, because 5.005 /
    // 10.01 is 0.5.
    return std::min(loadProgress, static_cast<float>(secondsSinceStart / kProgressSeconds));
}

float SplashScreenController::BandFill(float value, float lo, float hi) {
    // In the band 0.1 to 0.4, a value of 0.05 gives 0.1, 0.25 stays as it is and 0.9 gives 0.4.
    return value < lo ? lo : std::min(value, hi);
}

void SplashScreenController::Awake() {
    // Raised here and lowered in OnDestroy, so the flag spans the component's life even if the
    // boot is cut short.
    PopupNavigationController::BootRunning = true;
}

void SplashScreenController::Start() {
    StartCoroutine(GameLoadRoutine());
}

void SplashScreenController::OnDestroy() {
    PopupNavigationController::BootRunning = false;
}

double SplashScreenController::SinceStart() const {
    return Now() - startTime_;
}

// Both ends of the bands rise or stay level from one boot step to the next, so the bar doesn't
// move backwards while the load's progress doesn't. Until the load exists its progress counts as 0
// and the bar sits at `lo`.
void SplashScreenController::ApplyBand(float lo, float hi) {
    if (!progressBar) return;
    float loaded = asynOperation ? asynOperation->Progress() : 0.0f;
    progressBar->SetFillAmount(BandFill(ProgressValue(loaded, SinceStart()), lo, hi));
}

engine::Routine SplashScreenController::LoadScene() {
    asynOperation =
        engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Additive);
    // Set before the first wait, so the hold is in place from the start; GameLoadRoutine, or
    // ShowSplashImage when the scene is the picture, releases it.
    asynOperation->allowSceneActivation = false;
    while (!asynOperation->IsDone()) co_await engine::NextFrame{};
    engine::Log::Info("Show2");
}

void SplashScreenController::ShowSplashImage(const SplashImageData& data) {
    // Marks the picture as shown, which keeps GameLoadRoutine from showing it again after the
    // prompts.
    setSplashScreenSprite = false;
    if (data.sceneAsImage) {
        // With the scene as the picture, activation is released now and the background is hidden,
        // so that it doesn't cover the scene.
        if (asynOperation) asynOperation->allowSceneActivation = true;
        if (gameSplashBackground) gameSplashBackground->gameObject()->SetActive(false);
    } else if (gameSplashBackground) {
        gameSplashBackground->sprite = data.gameSplashSprite;
    }
    engine::Log::Info("Show");
}

bool SplashScreenController::MayShowSplashEarly() const {
    // Early means straight after the animation, so there must be something to show and no consent,
    // age or cross-promotion step still to come.
    return splashData_ && (splashData_->gameSplashSprite || splashData_->sceneAsImage) &&
           gameSplashBackground && consentDone_ && !AgeNotAsked() && !crossPromo_;
}

engine::Routine SplashScreenController::GameLoadRoutine() {
    splashData_ = SplashImageData::Load();
    if (!splashData_)
        engine::Log::Warning(
            "SplashImageData not found in Resources/BasicPackage. Please create one using the "
            "Quorlin/BasicPackage/Create Splash Image Data menu");

    inEurope_ = GDPRPopUp::IsGDPRRegion();
    bool askConsentHere = inEurope_ || engine::Platform::IsEditor();
    // Outside the GDPR region consent counts as done; the editor goes through the check anywhere.
    consentDone_ = askConsentHere ? GDPRPopUp::HasShown() : true;
    // Due when the stored count divides by 3: counts of 3, 6 and 9 qualify, 4 and 5 don't. An
    // unset count reads as 1, so a first launch never qualifies.
    crossPromo_ = PlayerPrefs::GetInt(kTutorialFinished, 0) == 1 &&
                  PlayerPrefs::GetInt(kMySessions, 1) % 3 == 0;

    if (QXLogo) QXLogo->SetActive(false);
    co_await engine::NextFrame{};

    // Not awaited: the load goes on alongside the steps below.
    StartCoroutine(LoadScene());
    if (splashAnimation && !splashAnimation->activeSelf()) splashAnimation->SetActive(true);
    // Zero point of both the bar's time limit and the animation's cut-off.
    startTime_ = Now();
    co_await RunSplashAnimation();
    if (canvasAnimation) engine::Object::Destroy(canvasAnimation.get());

    if (MayShowSplashEarly()) ShowSplashImage(*splashData_);
    // Start of the minimum hold: the game scene isn't released by this routine until a second
    // after this time, unless ShowCrossPromotion moves it.
    splashEndTime_ = Now();
    PlayerPrefs::SetString(kUserType, inEurope_ ? "EU" : "WW");
    ApplyBand(0.1f, 0.4f);

    co_await AskConsent();
    ApplyBand(0.25f, 0.55f);
    co_await AskAge();
    ApplyBand(0.33f, 0.7f);
    if (QXLogo) QXLogo->SetActive(true);
    ApplyBand(0.5f, 0.95f);

    // Still set only if the early showing was passed over, for example because consent or age had
    // to be asked first.
    if (setSplashScreenSprite && splashData_) ShowSplashImage(*splashData_);
    if (crossPromo_) co_await ShowCrossPromotion();
    while (Now() < splashEndTime_ + 1) co_await engine::WaitForSeconds(kPollSeconds);

    asynOperation->allowSceneActivation = true;
    while (!asynOperation->IsDone()) {
        ApplyBand(0.65f, 1.0f);
        co_await engine::NextFrame{};
    }
    if (progressBar) progressBar->SetFillAmount(1);
    // Removed before the merge, so the boot scene's event system isn't carried into the game
    // scene.
    if (eventSystem) engine::Object::Destroy(eventSystem->gameObject());
    co_await engine::NextFrame{};

    if (asynOperation->scene) {
        // This object moves into the game scene along with the rest of the boot scene, so the
        // splash can fade over the running game.
        engine::SceneManager::MergeScenes(gameObject()->scene(), asynOperation->scene);
    } else {
        engine::Log::Error("The scene " + std::to_string(sceneToLoad) +
                           " did not load; the boot scene stays as it is");
    }
    co_await engine::WaitForSecondsRealtime(1);
    co_await FadeOut();

    // Counted only when the boot gets this far. A launch closed earlier leaves the count, and so
    // the cross-promotion's turn, as it was.
    PlayerPrefs::SetInt(kMySessions, PlayerPrefs::GetInt(kMySessions, 1) + 1);
    engine::Object::Destroy(gameObject());
}

engine::Routine SplashScreenController::RunSplashAnimation() {
    // The animation removes itself when it ends; the time limit removes it otherwise.
    while (splashAnimation) {
        if (Now() > startTime_ + kAnimationLimitSeconds) {
            if (engine::Transform* parent = splashAnimation->transform()->parent())
                engine::Object::Destroy(parent->gameObject());
            engine::Object::Destroy(splashAnimation.get());
        }
        co_await engine::NextFrame{};
        ApplyBand(0, 0.3f);
    }
}

engine::Routine SplashScreenController::AskConsent() {
    bool askHere = inEurope_ || engine::Platform::IsEditor();
    if (!askHere || GDPRPopUp::HasShown()) co_return;
    if (!GDPR) co_return;  // no panel in this scene: nothing to ask with
    GDPR->SetGDPRStatus(true);
    // GDPR is tested on each pass because the panel may be destroyed during the wait; that ends
    // the wait as closing it does.
    while (GDPR && GDPR->IsGDPROn()) {
        co_await engine::WaitForSeconds(kPollSeconds);
        ApplyBand(0.2f, 0.5f);
    }
}

engine::Routine SplashScreenController::AskAge() {
    // Tells a gate opened here from one that was already active in the scene. The loop below waits
    // for either, but only the first can set ageAnswered.
    bool asked = false;
    if (AgeNotAsked()) {
        co_await engine::WaitForSeconds(1);
        if (ageGate) {
            if (QXLogo) QXLogo->SetActive(true);
            ageGate->SetActive(true);
            asked = true;
        }
    }
    while (Active(ageGate)) {
        co_await engine::WaitForSeconds(kPollSeconds);
        ApplyBand(0.3f, 0.65f);
    }
    // A gate closed without an answer leaves the flag false.
    if (asked && !AgeNotAsked()) Launch().ageAnswered = true;
}

engine::Routine SplashScreenController::ShowCrossPromotion() {
    co_await engine::WaitForSeconds(1);
    auto* manager = QuorlinCrossPromo::CrossPromoManager::Instance();
    if (!manager) {
        engine::Log::Warning("[CrossPromo] no manager in the scene; the boot goes on without it");
        co_return;
    }
    engine::Transform* parent = fullscreenpopup ? fullscreenpopup->transform() : nullptr;
    // The placement is expected as the first child of `parent`. With no parent or no child there
    // is nothing to watch for closing, so the boot goes on and OnStartLoading isn't raised.
    if (!manager->ShowFullscreen(parent) || !parent || parent->childCount() == 0) co_return;
    engine::Ref<engine::GameObject> shown(parent->GetChild(0)->gameObject());
    // Ends when the placement is either deactivated or destroyed.
    while (Active(shown)) {
        co_await engine::WaitForSeconds(kPollSeconds);
        ApplyBand(0.6f, 1.0f);
    }
    OnStartLoading().Invoke();
    // Uses up half of the one-second hold in GameLoadRoutine. Polling every 0.3 seconds, that hold
    // then ends after about 0.6 seconds.
    splashEndTime_ = Now() - 0.5;
}

engine::Routine SplashScreenController::FadeOut() {
    while (gameSplashImage && gameSplashImage->alpha > 0) {
        // With a deltaTime of 0.02 each pass takes off 0.06, so a full alpha of 1 is gone after 17
        // passes.
        gameSplashImage->alpha -= static_cast<float>(3 * engine::Time::deltaTime);
        co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace Quorlin::VarnoxFramework
