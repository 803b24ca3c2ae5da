#pragma once
// The scene's entry point to the player's level: adds experience, shows the
// level number and an experience bar that fills smoothly (wrapping round
// after a level-up), and holds a gained level until the scene shows its
// reward panel (ShowPanelLevelUp). One per scene.

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"
#include "services/progression/LevelSystem.h"

class EarnExperiencePresenter;
class LevelRewardPresenter;

class LevelPresenter : public Quorlin::VarnoxFramework::Singleton<LevelPresenter> {
    ENGINE_COMPONENT("LevelPresenter")
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _LevelPanel;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Image> _experienceBarImage;
    engine::Ref<EarnExperiencePresenter> _earnedExperiencePresenter;
    engine::Ref<LevelRewardPresenter> _levelRewardPresenter;

    // Share of the bar filled per second.
    float fillSpeed = 0.5f;

    void Init() override;

    void AddExperience(int amountExperience);
    // Opens the reward panel when a level-up waits to be shown.
    void ShowPanelLevelUp();
    bool ShowLevelUp() const { return showLevelUp; }
    // Runs `action` after every later close of the reward panel.
    void AddActionToCloseRewardPanel(std::function<void()> action);
    void SetActiveLevelPanel(bool active);
    void SetExperienceBarSize(float normalized);
    void SetExperienceBarSizeNoAnim(float normalized);

    LevelSystem* levelSystem() const { return _levelSystem.get(); }

private:
    void OnExperienceChanged(float normalized, int added);
    void OnLevelChanged(int levelNumber);
    void MostrarNivel(int levelNumber);
    engine::Routine Llenar(float target);

    std::unique_ptr<LevelSystem> _levelSystem;
    bool showLevelUp = false;
};
