#pragma once
// What a scene's tutorial manager knows of its scene: which run it carries,
// the run's text offset, the few scene objects the runs' own effects touch,
// and the fixed sizes that cut the dress-up scene's list into its three parts.

#include "data/neighbours/TutorialScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "services/widgets/ScrollButton.h"
#include "tutorial/tutorial/TutorialActionTrigger.h"

namespace TUTORIAL {

class TutorialSceneConfiguration {
public:
    TutorialScene tutorialScene = TutorialScene::Tutorial_Dressup;
    int StartTextIndex = 0;
    engine::Ref<engine::GameObject> panelPersonajes;
    engine::Ref<ScrollButton> scrollCateoriasDressup;
    engine::Ref<TutorialActionTrigger> tutorialActionTrigger;
    engine::Ref<engine::GameObject> panelModenas;
    engine::Ref<engine::ui::Button> btnGuardar;
    engine::Ref<engine::ui::Button> btnMerge;

    const int dressupF_size = 3;
    const int dressupS_size = 14;
    const int dressupT_size = 9;
    const int dressupS_TIndex = 11;
    const int dressupT_TIndex = 25;

    // Points the hand at the button that opens the merge game.
    void ActiveMergeGame();
    // The coins sound, the coins panel showing "+amount".
    void GiveCoinsAnim(int amount);
};

}  // namespace TUTORIAL
