#pragma once
// The boot scene's load routine. On its first frame it loads the first game
// scene additively with activation held and meanwhile takes the player
// through the splash animation, the GDPR consent panel, the age gate and, on
// every third launch once the tutorial is finished, the full-screen
// cross-promotion, while a progress bar advances through fixed bands. Then
// it lets the game scene activate, merges the boot scene into it, fades the
// splash out, counts the launch ("MySessions") and removes its own object.

#include <memory>
#include <optional>

#include "engine/app/SceneManager.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/boot/SplashImageData.h"

namespace engine::ui {
class CanvasGroup;
class EventSystem;
class Image;
}  // namespace engine::ui

namespace Quorlin::VarnoxFramework {

class GDPRPopUp;

class SplashScreenController : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.SplashScreenController")
public:
    static constexpr const char* kMySessions = "MySessions";
    static constexpr const char* kTutorialFinished = "TutorialFinished";
    static constexpr const char* kUserType = "UserType";
    // The bar reaches the load's own progress no faster than this many seconds allow.
    static constexpr double kProgressSeconds = 10.01;
    // An animation that never removes itself is cut off after this long.
    static constexpr double kAnimationLimitSeconds = 6;
    static constexpr double kPollSeconds = 0.3;

    // Set in the boot scene.
    engine::Ref<engine::GameObject> canvasAnimation;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::ui::Image> gameSplashBackground;
    engine::Ref<engine::ui::CanvasGroup> gameSplashImage;
    engine::Ref<GDPRPopUp> GDPR;              // may be unset
    engine::Ref<engine::GameObject> ageGate;  // may be unset
    engine::Ref<engine::GameObject> splashAnimation;
    engine::Ref<engine::GameObject> QXLogo;
    engine::Ref<engine::GameObject> fullscreenpopup;   // parent of the full-screen cross-promotion
    engine::Ref<engine::ui::EventSystem> eventSystem;  // may be unset

    bool setSplashScreenSprite = true;
    int sceneToLoad = 1;
    std::shared_ptr<engine::SceneLoadOperation> asynOperation;

    // Raised when the full-screen cross-promotion closes.
    static engine::Event<>& OnStartLoading();
    // Whether this launch's boot asked the player's age and got one.
    static bool AgeAnsweredThisLaunch();

    // The bar's value: the load's progress, held back by the time since t0.
    static float ProgressValue(float loadProgress, double secondsSinceStart);
    // A band's fill: `lo` below it, the value up to `hi` within it.
    static float BandFill(float value, float lo, float hi);

    void ShowSplashImage(const SplashImageData& data);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Starts the held load of sceneToLoad and waits until it reports done.
    virtual engine::Routine LoadScene();

private:
    engine::Routine GameLoadRoutine();
    engine::Routine RunSplashAnimation();
    engine::Routine AskConsent();
    engine::Routine AskAge();
    engine::Routine ShowCrossPromotion();
    engine::Routine FadeOut();
    bool MayShowSplashEarly() const;
    void ApplyBand(float lo, float hi);
    double SinceStart() const;

    std::optional<SplashImageData> splashData_;
    bool inEurope_ = false;
    bool consentDone_ = false;
    bool crossPromo_ = false;
    double startTime_ = 0;
    double splashEndTime_ = 0;
};

}  // namespace Quorlin::VarnoxFramework
