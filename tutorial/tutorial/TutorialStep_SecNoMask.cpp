/*
 * Points at a target while touches still pass through the overlay, with a list of objects hidden
 * for the duration. FinishStep shows those objects again and turns the cursor's raycasts back on.
 */
#include "tutorial/tutorial/TutorialStep_SecNoMask.h"

#include "engine/ui/RectTransform.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialText.h"

namespace TUTORIAL {

// The list goes into buttonsToHandle, not the base's buttonsToDesactive, because these objects are
// hidden rather than locked.
TutorialStep_SecNoMask::TutorialStep_SecNoMask(
    engine::GameObject* area, int stepIndex, std::vector<engine::Ref<engine::GameObject>> toHandle)
    : TutorialStep(area, stepIndex), buttonsToHandle(std::move(toHandle)) {}

void TutorialStep_SecNoMask::StartStep() {
    if (cursor) {
        cursor->ActiveCursor();
        cursor->SetNextButton(
            areaToSelect ? engine::ui::RectTransform::Of(areaToSelect.get()) : nullptr, false);
        cursor->EnableRayCastOnChildren(false);
    }
    DesactiveButtons(buttonsToHandle);
    ShowText();
    SetProgressionMethod(typeOfSelection);
}

void TutorialStep_SecNoMask::FinishStep() {
    RemoveClickHook();
    if (TutorialText* texts = TutorialText::Instance()) texts->HideTextBox();
    ActiveButtons(buttonsToHandle);
    if (cursor) cursor->EnableRayCastOnChildren(true);
}

}  // namespace TUTORIAL
