/*
 * Passes three booleans on to game objects that may be absent. Each setter looks up its receiver
 * when called and drops the value if there is none, so a flag set too early is not kept here.
 */
#include "tutorial/tutorial/TutorialGameFlags.h"

#include "data/neighbours/ControlJuego.h"
#include "games/bubbles/GiftManager.h"
#include "services/audio/OtrosPanelesActivosHolder.h"

namespace TUTORIAL {

void TutorialGameFlags::SetTutorialSecondPart(bool value) {
    if (ControlJuegoBase* editor = ControlJuegoBase::Registered())
        editor->SetTutorialSecondPart(value);
}

void TutorialGameFlags::SetOtherPanelsActive(bool value) {
    if (OtrosPanelesActivosHolder* game = OtrosPanelesActivosHolder::Current())
        game->SetOtrosPanelesActivos(value);
}

void TutorialGameFlags::SetGiftTutorial(bool value) {
    if (games::GiftManager* gifts = games::GiftManager::Current()) gifts->SetTutorial(value);
}

}  // namespace TUTORIAL
