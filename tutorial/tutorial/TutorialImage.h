/*
 * Shows a picture by switching the panel on and then assigning the sprite. Hiding only switches
 * the panel off, so the last sprite stays assigned. Either reference may be missing, and the other
 * part still runs.
 */
#pragma once
// The tutorial's picture panel.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/core/Singleton.h"

namespace TUTORIAL {

class TutorialImage : public Quorlin::VarnoxFramework::Singleton<TutorialImage> {
    ENGINE_COMPONENT("TUTORIAL.TutorialImage")
public:
    engine::Ref<engine::GameObject> panelTutorialImg;
    engine::Ref<engine::ui::Image> tutorialImg;

    void ShowImage(engine::ui::SpritePtr picture) {
        if (panelTutorialImg) panelTutorialImg->SetActive(true);
        if (tutorialImg) tutorialImg->sprite = std::move(picture);
    }
    void HideImage() {
        if (panelTutorialImg) panelTutorialImg->SetActive(false);
    }
};

}  // namespace TUTORIAL
