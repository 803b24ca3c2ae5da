/*
 * Carries out two scene effects on request. ActiveMergeGame points the cursor at btnMerge, hides
 * the mascot panel and hides the cursor again on the click. GiveCoinsAnim only plays sounds and
 * fills the panel; adding the coins is left to the caller.
 */
#include "tutorial/tutorial/TutorialSceneConfiguration.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/audio/AudioManager.h"
#include "tutorial/tutorial/TalkingPetController.h"
#include "tutorial/tutorial/TutorialCursor.h"

namespace TUTORIAL {

void TutorialSceneConfiguration::ActiveMergeGame() {
    TutorialCursor* cursor = TutorialCursor::Instance();
    if (cursor && btnMerge) {
        cursor->ActiveCursor();
        cursor->SetNextButton(engine::ui::RectTransform::Of(btnMerge->gameObject()), false);
        cursor->EnableRayCastOnChildren(true);
    }
    if (TalkingPetController* pet = TalkingPetController::Instance()) pet->DesactiveTalkingPet();
    if (btnMerge) {
        btnMerge->onClick.AddListener([] {
            if (TutorialCursor* c = TutorialCursor::InstanceOrNull()) c->DesactiveCursor();
        });
    }
}

void TutorialSceneConfiguration::GiveCoinsAnim(int amount) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->sonidoCoins();
        audio->sonidoLevelUp();
    }
    // The sounds have already played by now, so a scene without the panel still gets them. An
    // amount of 300 is shown as "+300".
    if (!panelModenas) return;
    panelModenas->SetActive(true);
    if (auto* label = panelModenas->GetComponentInChildren<engine::ui::Text>()) {
        label->text = "+" + std::to_string(amount);
    }
}

}  // namespace TUTORIAL
