#pragma once
// Runs a scene's tutorial: on the first frame it picks the pending run from
// the stored flags (the dress-up scene runs its three parts on three
// visits), cuts the run's slice of the authored steps, runs them one after
// another with an analytics event per step and a few effects of its own, and
// clears the run's flag at the end.

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/core/Singleton.h"
#include "tutorial/tutorial/LastStep.h"
#include "tutorial/tutorial/TutorialSceneConfiguration.h"
#include "tutorial/tutorial/TutorialStepWrapper.h"

namespace TUTORIAL {

class TutorialManager : public Quorlin::VarnoxFramework::Singleton<TutorialManager>,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT("TUTORIAL.TutorialManager")
public:
    static constexpr const char* kMoveToNextStep = "MoveToNextStep";

    TutorialSceneConfiguration sceneConfig;
    bool desactivarTutorialTesting = false;
    bool tutorialOn = false;
    int currentStep = 0;
    std::vector<TutorialStepWrapper> steps;
    std::string TutorialEvent = "Tutorial_Step_";
    engine::Ref<LastStep> lastStep;
    bool tutorialFinished = false;

    bool tutorialActivo() const { return tutorialOn; }

    void MoveToNextStep();
    void FinishTutorial();
    // Bound to a scene control.
    void ActiveMergeGame() { sceneConfig.ActiveMergeGame(); }

    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData&) override {}
    void OnPointerClick(engine::ui::PointerEventData&) override {}

protected:
    void Start() override;
    void Update() override;

private:
    void SetConfigurationForCurrentScene();
    void StartRun();
    void SendStepEvent();
    void StepByStepConfigurationForScene(int position);
    engine::Routine GiveCoins();
};

}  // namespace TUTORIAL
