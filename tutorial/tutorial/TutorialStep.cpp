/*
 * Holds what tutorial steps share: completing on a click, placing the text and locking other
 * buttons. A click hook on the target leads to NotifyOfStepCompleted, which finishes the step and
 * then raises OnCompletingStep. Locking runs as a coroutine on the tutorial manager, one button
 * per frame, and lockGeneration_ tells a suspended lock that it has been overtaken. Steps must be
 * owned by a shared_ptr, since the hooks and coroutines rely on shared_from_this and
 * weak_from_this.
 */
#include "tutorial/tutorial/TutorialStep.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/audio/AudioManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/widgets/UIControllerPanelWarning.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialManager.h"
#include "tutorial/tutorial/TutorialText.h"

namespace TUTORIAL {

TutorialStep::TutorialStep(engine::GameObject* area, int stepIndex)
    : areaToSelect(area), index(stepIndex) {
    cursor = TutorialCursor::Instance();
    if (TutorialText* texts = TutorialText::Instance()) text = texts->GetTextById(index);
}

engine::Component* TutorialStep::RoutineHost() {
    return TutorialManager::InstanceOrNull();
}

void TutorialStep::SetProgressionMethod(TypeOfSelection) {
    if (!areaToSelect || !areaToSelect->GetComponent<engine::ui::Button>()) return;
    // Drops an earlier hook first, so calling this twice does not make one click complete the step
    // twice.
    RemoveClickHook();
    // The button holds only a weak reference, so its listener does not keep the step alive and
    // does nothing once the step is gone.
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    AddClickHook([weak] {
        if (auto step = weak.lock()) step->NotifyOfStepCompleted();
    });
}

void TutorialStep::HandleTouch(const std::string&) {}

void TutorialStep::NotifyOfStepCompleted() {
    // A handler of OnCompletingStep may release the last other owner; this reference keeps the
    // step alive until the call returns.
    auto keepAlive = shared_from_this();
    FinishStep();
    OnCompletingStep.Invoke();
}

// The text box goes high when the target lies in the bottom quarter of the
// screen, low otherwise, so it never covers what the player is asked to tap.
void TutorialStep::ShowText() {
    TutorialText* texts = TutorialText::Instance();
    if (!texts) return;
    auto* rect = areaToSelect ? engine::ui::RectTransform::Of(areaToSelect.get()) : nullptr;
    if (!rect) {
        texts->ShowText(index);
        return;
    }
    const engine::Camera* camera = nullptr;
    // Walks up from the target to the nearest canvas, whose camera is needed to turn world corners
    // into screen pixels. Without a canvas the camera stays null.
    for (engine::Transform* t = rect->transform(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<engine::ui::Canvas>()) {
            camera = canvas->eventCamera();
            break;
        }
    }
    auto corners = rect->GetWorldCorners();
    engine::Vector2 centre =
        engine::ui::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) / 2);
    // Opposite corners average to the centre. On a screen 800 pixels high the border is at 200, so
    // a centre at 150 passes true and one at 200 passes false.
    texts->ChangePosMyText(centre.y < 0.25f * static_cast<float>(engine::Screen::height()), index);
}

TypeOfSelection TutorialStep::GetTypeOfSelection(engine::GameObject* object) {
    if (object && object->GetComponent<engine::ui::Button>()) return TypeOfSelection::Button;
    // Besides returning the kind, this marks the step as needing touch, since there is no button
    // whose click could complete it.
    requiresTouch = true;
    return TypeOfSelection::Area;
}

void TutorialStep::DesactiveButtons(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects) {
        if (object) object->SetActive(false);
    }
}

void TutorialStep::ActiveButtons(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects) {
        if (object) object->SetActive(true);
    }
}

void TutorialStep::WarningMessage() {
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoBurbujaErronea();
    if (auto* warning = UIControllerPanelWarning::Instance()) {
        warning->abrirWarningPanel(IDIOMA::DATOS_TUTORIAL_MISC(COMPLETE_PREVIOUS_STEP));
    }
}

void TutorialStep::AddClickHook(std::function<void()> hook) {
    auto* button = areaToSelect ? areaToSelect->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    hookedButton_ = button;
    hookId_ = button->onClick.AddListener(std::move(hook));
}

void TutorialStep::RemoveClickHook() {
    // An id of 0 stands for no hook, so calling this without one is harmless.
    if (hookedButton_ && hookId_ != 0) hookedButton_->onClick.RemoveListener(hookId_);
    hookedButton_.reset();
    hookId_ = 0;
}

void TutorialStep::StartLock() {
    engine::Component* host = RoutineHost();
    if (!host) return;
    // Raising the generation makes any older Lock still waiting stop at its next check. The shared
    // pointer keeps the step alive while the coroutine is suspended.
    host->StartCoroutine(Lock(shared_from_this(), ++lockGeneration_));
}

engine::Routine TutorialStep::Lock(std::shared_ptr<TutorialStep> self, int generation) {
    engine::Log::Info("are we desactivating the buttons?" + std::to_string(index));
    for (const auto& object : buttonsToDesactive) {
        if (generation != lockGeneration_) co_return;  // unlocked meanwhile
        auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) continue;
        LockedButton locked;
        locked.button = button;
        locked.clickActions = std::make_unique<engine::ui::UiEvent<>>();
        // The button keeps its place and looks; only its click actions are put aside.
        button->onClick.Swap(*locked.clickActions);
        // Stored before the wait, so that an unlock during that frame finds the actions and can
        // put them back.
        btnsToRecover.push_back(std::move(locked));
        co_await engine::NextFrame{};
        // Must come before back() is used: StartUnlock raises the generation and empties the list,
        // so there may be no last entry.
        if (generation != lockGeneration_) co_return;
        if (btnsToRecover.back().button) {
            btnsToRecover.back().warning =
                btnsToRecover.back().button->onClick.AddListener(&TutorialStep::WarningMessage);
        }
    }
}

void TutorialStep::StartUnlock() {
    // Raised first so that a suspended Lock adds no more entries or warnings after the buttons
    // have been restored.
    ++lockGeneration_;
    for (LockedButton& locked : btnsToRecover) {
        if (!locked.button) continue;
        // The warning is removed before the swap because its id belongs to the event now on the
        // button, not to the original actions. It is still 0 if the unlock came in the frame
        // before the warning was added.
        if (locked.warning != 0) locked.button->onClick.RemoveListener(locked.warning);
        locked.button->onClick.Swap(*locked.clickActions);
    }
    btnsToRecover.clear();
}

}  // namespace TUTORIAL
