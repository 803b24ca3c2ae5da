/*
 * Drives one tutorial run from start to finish. Start settles which run is pending, cuts steps
 * down to that run's slice and starts step 0; from then on each step's OnCompletingStep calls
 * MoveToNextStep, which starts the next step, applies the scene's effects and sends an event.
 * After the last step FinishTutorial clears the stored flag. Update and OnPointerUp feed touches
 * to the current step, so currentStep has to stay a valid index into the cut list whenever that
 * list is not empty.
 */
#include "tutorial/tutorial/TutorialManager.h"

#include <stdexcept>

#include "data/neighbours/ControlJuego.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/OtrosPanelesActivosHolder.h"
#include "services/currency/CurrencyManager.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialGameFlags.h"
#include "tutorial/tutorial/TutorialText.h"

namespace TUTORIAL {

namespace {

constexpr int kTutorialCoins = 300;

}  // namespace

void TutorialManager::Start() {
    ManejadorDatos& store = ManejadorDatos::Instance();
    tutorialOn = store.mostrarTutorial(sceneConfig.tutorialScene);
    // Each visit of the dress-up scene runs the first part still pending.
    if (sceneConfig.tutorialScene == TutorialScene::Tutorial_Dressup && !tutorialOn) {
        // The choice is written back into sceneConfig because the slicing, the step effects and
        // the clearing of the flag all read the scene from there.
        sceneConfig.tutorialScene = TutorialScene::Tutorial_Dressup_SecondPart;
        tutorialOn = store.mostrarTutorial(sceneConfig.tutorialScene);
        if (!tutorialOn) {
            sceneConfig.tutorialScene = TutorialScene::Tutorial_Dressup_ThirdPart;
            tutorialOn = store.mostrarTutorial(sceneConfig.tutorialScene);
        }
    }
    if (desactivarTutorialTesting || !tutorialOn) {
        // With nothing pending the whole object goes away, and returning here leaves the steps
        // without handlers and unstarted.
        engine::Object::Destroy(gameObject());
        return;
    }
    SetConfigurationForCurrentScene();
    StartRun();
}

// Replaces steps with the slice for the chosen run, so later positions count from the start of the
// slice. With sizes 3 and 14, the first dress-up part takes authored entries 0 to 2, the second 3
// to 16 and the third everything from 17 on. The gameplay and merge runs keep the full list.
void TutorialManager::SetConfigurationForCurrentScene() {
    size_t skip = 0;
    size_t take = steps.size();
    switch (sceneConfig.tutorialScene) {
        case TutorialScene::Tutorial_Dressup:
            take = static_cast<size_t>(sceneConfig.dressupF_size);
            break;
        case TutorialScene::Tutorial_Dressup_SecondPart:
            TutorialGameFlags::SetTutorialSecondPart(true);
            sceneConfig.StartTextIndex = sceneConfig.dressupS_TIndex;
            if (sceneConfig.panelPersonajes) sceneConfig.panelPersonajes->SetActive(true);
            skip = static_cast<size_t>(sceneConfig.dressupF_size);
            take = static_cast<size_t>(sceneConfig.dressupS_size);
            break;
        case TutorialScene::Tutorial_Gameplay:
            TutorialGameFlags::SetOtherPanelsActive(true);
            break;
        case TutorialScene::Tutorial_MergeGame:
            break;
        case TutorialScene::Tutorial_Dressup_ThirdPart:
            sceneConfig.StartTextIndex = sceneConfig.dressupT_TIndex;
            skip = static_cast<size_t>(sceneConfig.dressupF_size + sceneConfig.dressupS_size);
            break;
    }
    // skip is limited first so that the unsigned subtraction below cannot wrap around. With only
    // 10 authored steps the second part gets skip 3 and take min(14, 7) = 7.
    skip = std::min(skip, steps.size());
    take = std::min(take, steps.size() - skip);
    steps = std::vector<TutorialStepWrapper>(steps.begin() + static_cast<long>(skip),
                                             steps.begin() + static_cast<long>(skip + take));
}

void TutorialManager::StartRun() {
    if (TutorialText* texts = TutorialText::Instance())
        texts->SetStartIndex(sceneConfig.StartTextIndex);
    // The handlers go on before step 0 starts, so a step that completes at once still moves the
    // run on.
    for (TutorialStepWrapper& record : steps) {
        record.OnCompletingStep.Add(kMoveToNextStep, [this] { MoveToNextStep(); });
    }
    currentStep = 0;
    SendStepEvent();
    if (!steps.empty()) steps[0].StartStep(0);
}

void TutorialManager::SendStepEvent() {
    // The number follows the text index rather than the slice: in the second dress-up part, which
    // starts at 11, position 2 is sent as "Tutorial_Step_13" with the default prefix.
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(
        TutorialEvent + std::to_string(sceneConfig.StartTextIndex + currentStep));
}

void TutorialManager::MoveToNextStep() {
    int finished = currentStep;
    ++currentStep;
    if (currentStep < static_cast<int>(steps.size())) {
        if (finished > 0)
            steps[static_cast<size_t>(finished)].OnCompletingStep.Remove(kMoveToNextStep);
        steps[static_cast<size_t>(currentStep)].StartStep(currentStep);
        StepByStepConfigurationForScene(currentStep);
        SendStepEvent();
        return;
    }
    // Steps back from one past the end, because Update and OnPointerUp may still index the list;
    // tutorialFinished stops them only after the third dress-up part.
    currentStep = static_cast<int>(steps.size()) - 1;
    for (TutorialStepWrapper& record : steps) record.OnCompletingStep.Remove(kMoveToNextStep);
    FinishTutorial();
}

// Runs after a step has started, with its position in the slice. It is not called for position 0,
// whose setup belongs in SetConfigurationForCurrentScene.
void TutorialManager::StepByStepConfigurationForScene(int position) {
    switch (sceneConfig.tutorialScene) {
        case TutorialScene::Tutorial_Gameplay:
            TutorialGameFlags::SetGiftTutorial(true);
            if (position == 3) TutorialGameFlags::SetOtherPanelsActive(false);
            break;
        case TutorialScene::Tutorial_Dressup_SecondPart:
            if (position == 2 && sceneConfig.scrollCateoriasDressup)
                sceneConfig.scrollCateoriasDressup->MoveScrollToLeft();
            if (position == 5) StartCoroutine(GiveCoins());
            if (position == 7) TutorialGameFlags::SetTutorialSecondPart(false);
            if (position == 12) {
                TutorialCursor* cursor = TutorialCursor::Instance();
                engine::ui::Button* save = sceneConfig.btnGuardar.get();
                if (cursor && save) {
                    cursor->ActiveCursor();
                    cursor->SetNextButton(engine::ui::RectTransform::Of(save->gameObject()), false);
                    cursor->EnableRayCastOnChildren(false);
                    // The listener captures nothing and looks the cursor up at click time, so it
                    // does not depend on the cursor found here still existing.
                    save->onClick.AddListener([] {
                        if (TutorialCursor* c = TutorialCursor::InstanceOrNull())
                            c->DesactiveCursor();
                    });
                }
            }
            break;
        default:
            break;
    }
}

// The hearts of the second dress-up part; the step waiting on the trigger
// completes once they have been shown.
engine::Routine TutorialManager::GiveCoins() {
    co_await engine::WaitForSeconds(0.2);
    sceneConfig.GiveCoinsAnim(kTutorialCoins);
    if (CurrencyManager* currency = CurrencyManager::Instance()) {
        currency->addingCoins.Invoke(kTutorialCoins, CoinType::StandardCurrency);
    }
    // Leaves the coins panel visible for a second before the trigger lets the waiting step
    // complete.
    co_await engine::WaitForSeconds(1.0);
    TutorialActionTrigger* trigger = sceneConfig.tutorialActionTrigger.get();
    if (trigger && trigger->typeTrigger == TutorialTriggerType::OnAction)
        trigger->OnTriggeringProgression.Invoke();
}

// Clears the flag of the run just done; the third dress-up part also clears the overall tutorial
// flag and opens the final panel. Both flags and tutorialFinished are set before the check for
// that panel, so a missing one is only logged and the tutorial still counts as finished.
void TutorialManager::FinishTutorial() {
    try {
        tutorialOn = false;
        ManejadorDatos& store = ManejadorDatos::Instance();
        store.noMostrarTutorial(sceneConfig.tutorialScene);
        if (sceneConfig.tutorialScene == TutorialScene::Tutorial_Dressup_ThirdPart) {
            tutorialFinished = true;
            store.noMostrarTutorial();
            if (!lastStep) throw std::runtime_error("the final panel is missing");
            lastStep->MostrarFinalizarTutorial();
        }
    } catch (const std::exception& error) {
        engine::Log::Info(std::string("El error viene de aqui") + error.what());
        engine::Log::Info(std::string("El error viene de aqui") +
                          "TutorialManager::FinishTutorial");
    }
}

void TutorialManager::Update() {
    if (tutorialFinished || steps.empty()) return;
    TutorialStepWrapper& record = steps[static_cast<size_t>(currentStep)];
    if (!record.RequiresTouch) return;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Polls the selected object in each frame and passes on its name; the step decides whether
    // that name counts.
    if (selected) record.HandleTouch(selected->name);
}

void TutorialManager::OnPointerUp(engine::ui::PointerEventData&) {
    if (tutorialFinished || steps.empty()) return;
    TutorialStepWrapper& record = steps[static_cast<size_t>(currentStep)];
    // A mascot step has no particular control to match, so the release is passed on with an empty
    // name.
    if (record.typeStep == TutorialStepType::TutorialStep_TalkingPet) record.HandleTouch("");
}

}  // namespace TUTORIAL
