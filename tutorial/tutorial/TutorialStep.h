#pragma once
// One step of a tutorial run: points at a control, shows a text, a picture or
// the talking mascot, may lock other controls (tapping them only warns), and
// runs its completion callbacks when done. Routines of a step run on the
// tutorial manager's object.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "tutorial/tutorial/CallbackList.h"
#include "tutorial/tutorial/TutorialStepType.h"

namespace TUTORIAL {

class TutorialCursor;

class TutorialStep : public std::enable_shared_from_this<TutorialStep> {
public:
    static constexpr int COMPLETE_PREVIOUS_STEP = 0;

    TutorialStep(engine::GameObject* area, int index);
    virtual ~TutorialStep() = default;

    bool requiresTouch = false;
    engine::Ref<engine::GameObject> areaToSelect;
    CallbackList OnCompletingStep;
    engine::Ref<TutorialCursor> cursor;
    int index = 0;
    std::string text;
    std::vector<engine::Ref<engine::GameObject>> buttonsToDesactive;

    virtual void StartStep() = 0;
    virtual void FinishStep() = 0;
    virtual void SetProgressionMethod(TypeOfSelection selection);
    virtual void HandleTouch(const std::string& touchedName);

    void NotifyOfStepCompleted();
    void ShowText();
    TypeOfSelection GetTypeOfSelection(engine::GameObject* object);
    static void DesactiveButtons(const std::vector<engine::Ref<engine::GameObject>>& objects);
    static void ActiveButtons(const std::vector<engine::Ref<engine::GameObject>>& objects);
    static void WarningMessage();

    // Locks the listed buttons (one a frame: tapping them only warns) on the
    // manager's object; unlocking gives back the click actions of every button
    // locked so far and stops a lock still going through the list.
    void StartLock();
    void StartUnlock();
    size_t lockedCount() const { return btnsToRecover.size(); }

    // The component the tutorial's routines run on: the scene's manager.
    static engine::Component* RoutineHost();

protected:
    // A click hook on the target button, removed again by RemoveClickHook.
    void AddClickHook(std::function<void()> hook);
    void RemoveClickHook();

private:
    struct LockedButton {
        engine::Ref<engine::ui::Button> button;
        std::unique_ptr<engine::ui::UiEvent<>> clickActions;
        engine::ListenerId warning = 0;
    };

    engine::Routine Lock(std::shared_ptr<TutorialStep> self, int generation);

    std::vector<LockedButton> btnsToRecover;
    int lockGeneration_ = 0;
    engine::Ref<engine::ui::Button> hookedButton_;
    engine::ListenerId hookId_ = 0;
};

}  // namespace TUTORIAL
