/*
 * Shows the closing panel of the tutorial with its texts, sound and particles, and later closes
 * it. Object references are checked before use, so an unset one just drops its part of the show.
 */
#include "tutorial/tutorial/LastStep.h"

#include "engine/anim/Animator.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/localisation/IDIOMA.h"

namespace TUTORIAL {

void LastStep::MostrarFinalizarTutorial() {
    for (const auto& object : ObjsToHide) {
        if (object) object->SetActive(false);
    }
    if (ParentPanel) ParentPanel->SetActive(true);
    if (Panel) Panel->SetActive(true);
    // The list is filled in from outside, so its length is checked too: entry 0 is the title and
    // entry 1 the body.
    if (PanelText.size() > 0 && PanelText[0])
        PanelText[0]->text = IDIOMA::DATOS_TUTORIAL_MISC(LAST_STEP_TUTORIAL_TITLE);
    if (PanelText.size() > 1 && PanelText[1])
        PanelText[1]->text = IDIOMA::DATOS_TUTORIAL_MISC(LAST_STEP_TUTORIAL_BODY);
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoLevelUp();
    if (ParticleSystemManager* particles = ParticleSystemManager::Instance()) {
        particles->mostrarConfetti();
        particles->mostrarFireworks();
    }
}

void LastStep::FinalizarTutorial() {
    if (Panel) {
        if (auto* animator = Panel->GetComponent<engine::Animator>())
            animator->SetTrigger("isClose");
    }
    // The delay leaves time for the close animation, which switching the panel off at once would
    // cut short.
    Invoke("CerrarPanel", 0.3, [this] {
        if (ParticleSystemManager* particles = ParticleSystemManager::Instance())
            particles->detenerConfetti();
        if (Panel) Panel->SetActive(false);
    });
}

}  // namespace TUTORIAL
