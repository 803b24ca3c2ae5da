#pragma once
// The app start, on the first game scene: once per launch it resets the
// language to the phone's (Spanish or English) and, once the player's age is
// known, starts the analytics service (never for a minor) and shows the
// scene's content; until then it shows the age gate. A return to the scene
// later in the same launch leaves everything as it is.
//
// An age the boot asked for during this launch counts as given here, so a
// first launch asks only once; a player whose answer never started the
// analytics service (a minor) is asked again at every launch.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class primeraVez : public engine::Component {
    ENGINE_COMPONENT("primeraVez")
public:
    static constexpr double kShowDelaySeconds = 0.3;

    // Set in the scene.
    engine::Ref<engine::GameObject> panelLanguage;  // not used
    engine::Ref<engine::GameObject> panelAgeGate;
    engine::Ref<engine::GameObject> panelLoadingScene;

    // Spanish phones get Spanish, every other phone English.
    void SetLanguage();
    // Bound to the age gate's confirm control: goes on once an age is stored.
    void openPanelLoadingScene();

    // Whether the app start already ran in this launch.
    static bool ranThisLaunch();

protected:
    void Start() override;

private:
    static bool& Ran();
    void StartAnalytics();
    void ShowLoadingSceneLater();
};
