#pragma once
// Shows experience earned: a few experience icons fly to the level panel,
// one every 0.1 s, then the panel plays "Receive" and "+N" shows for
// _secondsAnim seconds.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class EarnExperiencePresenter : public engine::Component {
    ENGINE_COMPONENT("EarnExperiencePresenter")
public:
    // Set by the scene.
    engine::Ref<engine::ui::Text> _EarnedExperienceText;
    engine::Ref<engine::GameObject> _experiencePanel;
    engine::Ref<engine::GameObject> _originalPostion;
    std::string experienceIconPrefab;  // a flying icon carrying a MonedaController
    float _secondsAnim = 1.5f;
    float waitBtwnUpdates = 0.1f;

    void AddEarnedExperienceAnim(int experience);
    // One icon per 10 points, halved while more than 10 (50 -> 5, 150 -> 7, 9 -> 0).
    static int normalizeExperiencePoints(int experience);

protected:
    void Awake() override;

private:
    engine::Routine Mostrar(int experience);

    engine::Ref<engine::Animator> panelAnimator;
};
