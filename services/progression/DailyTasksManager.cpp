/*
 * Runs one daily-task list against the database: progress, rows, claims, alert and daily reset.
 * Start shows the alert if a task is waiting and begins a repeating reset check, while Update
 * keeps the countdown text current. Game actions reach Advance, which reports a completion so that
 * the alert can be lit. ReloadDailyTaskItems builds the rows, and their buttons lead to
 * ClaimDailyTaskReward, which reads the task again before it pays and then rebuilds the rows.
 * typeDailyTask selects the list for all of this, except where a caller names another.
 */
#include "services/progression/DailyTasksManager.h"

#include "data/DatabaseManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/IdiomaController.h"
#include "services/progression/RowParts.h"
#include "services/progression/UtcMidnightCountdown.h"
#include "services/widgets/ProgressBarAchivements.h"

namespace {

const engine::Color kLockedTint{0.8f, 0.7647059f, 0.8039216f, 1};

// The result points into the caller's vector, so it is valid only while that vector lives
// unchanged; null when the id is absent.
const DailyTask* Find(const std::vector<DailyTask>& tasks, int id) {
    for (const auto& task : tasks)
        if (task.idDailyTask == id) return &task;
    return nullptr;
}

bool Complete(const DailyTask& task) {
    return task.progresoActual >= task.progresoMaximo;
}

// Gives the position in _imgMonedas, so the scene must fill that list in this order; currencies
// other than the first two share position 2.
size_t IconIndex(CoinType coin) {
    switch (coin) {
        case CoinType::StandardCurrency:
            return 0;
        case CoinType::PremiumCurrency:
            return 1;
        default:
            return 2;
    }
}

void PlayClaimEffects() {
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* pressed = events ? events->currentSelectedGameObject() : nullptr;
    if (!pressed) return;
    if (auto* particles = ParticleSystemManager::Instance()) {
        particles->mostrarEstrellaCompra(pressed->transform()->position());
    }
    if (auto* animator = pressed->GetComponent<engine::Animator>()) animator->SetTrigger("isBuy");
}

}  // namespace

void DailyTasksManager::Start() {
    VerifyIfNeedAlert();
    // The first check comes 1 s after Start, then one every 5 s, so a panel left open over
    // midnight is reset without reloading the scene.
    InvokeRepeating("VerificarResetDailyTasks", kFirstResetCheck, kResetCheckEvery,
                    [this] { VerificarResetDailyTasks(); });
}

void DailyTasksManager::Update() {
    if (engine::ui::Text* text = dailyTaskText.get()) {
        // Built again each frame, because the time left changes.
        text->text = IDIOMA::GetTextoTraducido(typeText::MergeGame, kCountdownText) +
                     UtcMidnightCountdown::Text();
    }
}

// True only when this call brings the task to its maximum; a step that falls short also gives
// false, as do an unknown id and a failed write.
bool DailyTasksManager::Advance(int idDailyTask, TypeDailyTask type) {
    // Replaces dailyTasks with the list of the given type, which may differ from the panel's own;
    // the task pointer below refers into it.
    dailyTasks = DatabaseManager::Instance().ObtenerTodosDailyTask(type);
    const DailyTask* task = Find(dailyTasks, idDailyTask);
    if (!task) {
        engine::Log::Warning("DailyTasksManager: the list has no task " +
                             std::to_string(idDailyTask));
        return false;
    }
    // Stops before the write, so progress is not counted past the maximum from here.
    if (task->reclamado || Complete(*task)) return false;
    if (!DatabaseManager::Instance().SumarUnoDailyTaskById(idDailyTask, type)) return false;
    // The task was read before the write, hence the + 1: a stored 2 of 3 gives 3 >= 3, completed;
    // 1 of 3 gives 2 >= 3, not yet.
    return task->progresoActual + 1 >= task->progresoMaximo;
}

void DailyTasksManager::SumarUnoDailyTaskById(int idDailyTask) {
    // The alert is only lit here, so an action that completes nothing leaves it as it was.
    if (Advance(idDailyTask, typeDailyTask)) SetAlert(true);
}

void DailyTasksManager::SumarUnoDailyTaskById(int idDailyTask, TypeDailyTask type) {
    Advance(idDailyTask, type);
}

void DailyTasksManager::SumarUnoDailyTaskByIdDressUp(int idDailyTask) {
    // Goes straight to the database and needs no instance: dailyTasks is not refreshed and no
    // alert is lit.
    DatabaseManager::Instance().SumarUnoDailyTaskByIdByType(idDailyTask, TypeDailyTask::Dressup);
}

void DailyTasksManager::ReloadDailyTaskItems() {
    // As rows are found by their tag, the row prefab must carry kRowTag to be cleared here.
    for (engine::GameObject* row : engine::GameObject::FindGameObjectsWithTag(kRowTag)) {
        engine::Object::Destroy(row);
    }
    dailyTasks = DatabaseManager::Instance().ObtenerTodosDailyTask(typeDailyTask);
    // The position goes along with the task because the description is looked up by it; the order
    // of the stored list must match the order of the texts.
    for (size_t i = 0; i < dailyTasks.size(); ++i) AddRow(dailyTasks[i], static_cast<int>(i));
}

void DailyTasksManager::AddRow(const DailyTask& task, int position) {
    engine::GameObject* grid = dailyTaskGrid.get();
    engine::GameObject* row =
        grid ? engine::Prefabs::Instantiate(dailyTaskItemPrefab, grid->transform()) : nullptr;
    // Reached without a grid and also when the prefab yields no object; only this row is left out.
    if (!row) {
        engine::Log::Error("dailyTaskGrid es NULL :: Asignar en el inspector");
        return;
    }
    row->transform()->SetPosition(grid->transform()->position());
    RowParts parts = RowParts::Of(row);
    if (parts.title) parts.title->text.clear();
    if (parts.description) parts.description->text = Description(position);
    if (parts.claim) {
        // Unfinished and already claimed tasks look the same: greyed, with no listener.
        if (!Complete(task) || task.reclamado) {
            parts.claim->SetInteractable(false);
            if (parts.claimImage) parts.claimImage->color = kLockedTint;
        } else {
            parts.claim->onClick.AddListener(Lifetime(),
                                             [this, task] { ClaimDailyTaskReward(task); });
        }
    }
    size_t icon = IconIndex(task.tipoMoneda);
    // With fewer pictures than currencies the icon keeps the prefab's sprite instead of reading
    // past the list.
    if (parts.currencyIcon && icon < _imgMonedas.size())
        parts.currencyIcon->sprite = _imgMonedas[icon];
    if (parts.reward) parts.reward->text = std::to_string(task.recompenzaDCC);
    if (parts.bar) {
        parts.bar->SetProgresoMaximo(task.progresoMaximo);
        parts.bar->SetProgresoActual(task.progresoActual);
    }
}

// Descriptions follow the list positions, not the task ids.
std::string DailyTasksManager::Description(int position) const {
    // The controller's texts come first; the static lookup serves scenes without a controller.
    if (IdiomaController* idioma = IdiomaController::instance()) {
        return idioma->GetStringsDailyTaskDesc(typeDailyTask, position);
    }
    typeText group = typeDailyTask == TypeDailyTask::Merge ? typeText::DailyTaskDescp
                                                           : typeText::DailyTaskDescpDressup;
    return IDIOMA::GetTextoTraducido(group, position);
}

void DailyTasksManager::ClaimDailyTaskReward(const DailyTask& task) {
    // Read again: a row pressed twice before it is rebuilt pays once.
    auto tasks = DatabaseManager::Instance().ObtenerTodosDailyTask(typeDailyTask);
    const DailyTask* stored = Find(tasks, task.idDailyTask);
    // From here on the stored task is used, not the row's copy, so amount and currency are those
    // in the database now.
    if (!stored || stored->reclamado || !Complete(*stored)) return;
    CurrencyManager* currency = CurrencyManager::Instance();
    if (!currency) {
        engine::Log::Error(
            "DailyTasksManager: no CurrencyManager in the scene; the task stays to claim");
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    currency->AddCoins(stored->recompenzaDCC, stored->tipoMoneda);
    // Must come before the reload below, which reads the list again and locks the row by this
    // mark.
    DatabaseManager::Instance().ReclamarDailyTask(stored->idDailyTask, typeDailyTask);
    // Each paid claim also counts towards the achievement counter named by kClaimCounter.
    DatabaseManager::Instance().SumarUnoBitacoraLogroPorId(kClaimCounter);
    ReloadDailyTaskItems();
    PlayClaimEffects();
    SetAlert(false);
}

void DailyTasksManager::VerificarResetDailyTasks() {
    auto lastClaim = DatabaseManager::Instance().ObtenerFechaReclamadoDailyTask(typeDailyTask);
    // With no claim on record there is no day to compare, so the list keeps its progress over
    // midnight.
    if (!lastClaim) return;
    // Compares with the start of today in UTC: a claim at 23:50 yesterday is earlier and resets
    // the list, one at 00:10 today is not.
    if (*lastClaim < engine::DateTime::UtcNow().Date()) {
        DatabaseManager::Instance().RestablecerDailyTasks(typeDailyTask);
    }
}

void DailyTasksManager::VerifyIfNeedAlert() {
    // Only lights the alert; with no completed task it leaves the scene's setting alone.
    if (DatabaseManager::Instance().IsAtLeastOneTaskCompleted(typeDailyTask)) SetAlert(true);
}

void DailyTasksManager::SetAlert(bool shown) {
    if (engine::GameObject* alert = alert_img.get()) alert->SetActive(shown);
}
