#pragma once
// The daily-task panel of one of the two lists: advances tasks when the game
// reports an action, lights an alert while a completed task waits, pays a
// claimed task's reward, and resets the list at the first check after the
// UTC midnight that follows a claim. One per scene.

#include <string>
#include <vector>

#include "data/records/DailyTask.h"
#include "data/records/TypeDailyTask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/core/Singleton.h"

class DailyTasksManager : public Quorlin::VarnoxFramework::Singleton<DailyTasksManager> {
    ENGINE_COMPONENT("DailyTasksManager")
public:
    // Task ids of the dress-up list.
    static constexpr int DAILY_TASK_GUARDAR = 1;
    static constexpr int DAILY_TASK_BUY_ITEMS = 2;
    static constexpr int DAILY_TASK_PONER_ESCENA = 3;
    static constexpr int DAILY_TASK_JUGAR_GAMEPLAY = 4;
    static constexpr int DAILY_TASK_DRESSUP_MERGE = 5;
    static constexpr int DAILY_TASK_LEVELUP = 6;
    // Of the merge list.
    static constexpr int DAILY_TASK_LOGING = 4;

    static constexpr const char* kRowTag = "DailyTaskItem";
    static constexpr const char* kClaimCounter = "ActividadesDiariasCompletadas";
    static constexpr int kCountdownText = 13;  // of the merge-game texts
    static constexpr double kFirstResetCheck = 1;
    static constexpr double kResetCheckEvery = 5;

    // Set by the scene.
    TypeDailyTask typeDailyTask = TypeDailyTask::Dressup;
    engine::Ref<engine::GameObject> dailyTaskGrid;
    std::string dailyTaskItemPrefab;
    engine::Ref<engine::ui::Text> dailyTaskText;
    engine::Ref<engine::GameObject> alert_img;
    std::vector<engine::ui::SpritePtr> _imgMonedas;  // 0 hearts, 1 stars, 2 cat coins

    std::vector<DailyTask> dailyTasks;  // as last read

    // Adds one to the first task of that id in this panel's list, unless it is
    // claimed or complete; lights the alert when this completes it.
    void SumarUnoDailyTaskById(int idDailyTask);
    // The same on the given list, without the alert.
    void SumarUnoDailyTaskById(int idDailyTask, TypeDailyTask type);
    // Advances a dress-up task where no panel is at hand.
    static void SumarUnoDailyTaskByIdDressUp(int idDailyTask);

    void ReloadDailyTaskItems();
    void ClaimDailyTaskReward(const DailyTask& task);
    void VerificarResetDailyTasks();
    void VerifyIfNeedAlert();

protected:
    void Start() override;
    void Update() override;

private:
    // Whether the task was advanced.
    bool Advance(int idDailyTask, TypeDailyTask type);
    void AddRow(const DailyTask& task, int position);
    std::string Description(int position) const;
    void SetAlert(bool shown);
};
