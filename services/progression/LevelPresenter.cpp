/*
 * Connects the level rules in LevelSystem to the screen. AddExperience goes to LevelSystem, whose
 * events come back here to update the number, the bar and the earned-experience animation. A
 * gained level only sets showLevelUp; the reward panel opens when ShowPanelLevelUp is called. Init
 * must run first, since until then there is no LevelSystem and added experience is ignored.
 */
#include "services/progression/LevelPresenter.h"

#include <algorithm>
#include <string>

#include "data/DatabaseManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/audio/AudioManager.h"
#include "services/progression/DailyTasksManager.h"
#include "services/progression/EarnExperiencePresenter.h"
#include "services/progression/LevelRewardPresenter.h"

void LevelPresenter::Init() {
    _levelSystem = std::make_unique<LevelSystem>();
    // The stored state is put on screen directly, before the listeners exist, so loading plays no
    // fill or earned-experience animation.
    MostrarNivel(_levelSystem->GetLevelNumber());
    SetExperienceBarSizeNoAnim(_levelSystem->GetExperienceNormalized());
    _levelSystem->onExperienceChanged.Add(
        [this](float normalized, int added) { OnExperienceChanged(normalized, added); });
    _levelSystem->onLevelChanged.Add([this](int levelNumber) { OnLevelChanged(levelNumber); });
}

void LevelPresenter::AddExperience(int amountExperience) {
    if (_levelSystem) _levelSystem->addExperience(amountExperience);
}

void LevelPresenter::OnExperienceChanged(float normalized, int added) {
    SetExperienceBarSize(normalized);
    if (EarnExperiencePresenter* earned = _earnedExperiencePresenter.get()) {
        earned->AddEarnedExperienceAnim(added);
    }
}

void LevelPresenter::OnLevelChanged(int levelNumber) {
    MostrarNivel(levelNumber);
    // A flag, not a count: two levels gained before the panel is shown open it once.
    showLevelUp = true;
    DatabaseManager::Instance().SumarUnoDailyTaskByIdIfStatements(
        DailyTasksManager::DAILY_TASK_LEVELUP);
}

void LevelPresenter::MostrarNivel(int levelNumber) {
    // Level numbers are stored from 0 and shown from 1, so a stored 4 reads "5".
    if (engine::ui::Text* text = _levelText.get()) text->text = std::to_string(levelNumber + 1);
}

void LevelPresenter::ShowPanelLevelUp() {
    if (!showLevelUp || !_levelSystem) return;
    showLevelUp = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoLevelUp();
    if (LevelRewardPresenter* panel = _levelRewardPresenter.get()) {
        panel->OpenLevelReward(_levelSystem->GetLevelReward());
    } else {
        engine::Log::Error("_levelRewardPresenter es NULL :: Asignar en el inspector");
    }
    // Raised only after the panel has taken its amount: with a stored reward of 20 this panel pays
    // 20 and the next 25. The raise happens even when no panel is set.
    _levelSystem->UpdateRewardAmount();
}

void LevelPresenter::AddActionToCloseRewardPanel(std::function<void()> action) {
    if (LevelRewardPresenter* panel = _levelRewardPresenter.get()) {
        panel->inClosePanelAction.Add(std::move(action));
    }
}

void LevelPresenter::SetActiveLevelPanel(bool active) {
    if (engine::GameObject* panel = _LevelPanel.get()) panel->SetActive(active);
}

void LevelPresenter::SetExperienceBarSize(float normalized) {
    StartCoroutine(Llenar(normalized));
}

void LevelPresenter::SetExperienceBarSizeNoAnim(float normalized) {
    if (engine::ui::Image* bar = _experienceBarImage.get()) bar->SetFillAmount(normalized);
}

// Moves the bar towards the target a little each frame. A target below the current fill is read as
// a level-up: from 0.8 to 0.2 the bar runs to 1, empties and climbs to 0.2, about 0.8 s at the
// default speed.
engine::Routine LevelPresenter::Llenar(float target) {
    // Never aim past a full bar: the fill stops there, so the routine would never end.
    target = std::min(target, 1.0f);
    engine::Ref<engine::ui::Image> barRef = _experienceBarImage;
    auto step = [this, &barRef]() -> float {
        engine::ui::Image* bar = barRef.get();
        // Reporting a full bar ends both loops when the image has gone, as no target is above 1.
        if (!bar) return 1;
        bar->SetFillAmount(bar->fillAmount() +
                           fillSpeed * static_cast<float>(engine::Time::deltaTime));
        return bar->fillAmount();
    };
    engine::ui::Image* bar = barRef.get();
    if (!bar) co_return;
    float current = bar->fillAmount();
    if (current > target) {
        // A level was gained: fill to the end, then start over from empty.
        while (current < 1) {
            current = step();
            co_await engine::NextFrame{};
        }
        if ((bar = barRef.get())) bar->SetFillAmount(0);
        current = 0;
    }
    while (current < target) {
        // The last step may pass the target by up to one frame's worth of fill.
        current = step();
        co_await engine::NextFrame{};
    }
}
