/*
 * Computes game time from the clock, a stored snapshot and an offset, and runs queued actions on
 * the main loop. A scheduled action waits in a TimeScheduler, comes back through OnTimeUp into the
 * shared queue, and is run by RunBatch from Update. The queue, offset and configuration are static
 * and shared by all managers, while the schedules belong to one object. Only the queue is locked.
 */
#include "framework/time/NTimeManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "framework/time/MorrinTime.h"

namespace Quorlin::TimeManager {

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The only state the timer threads touch. The flag lets the per-frame check
// skip the lock while nothing is queued.
struct ActionQueue {
    // Guards actions and each write to nothingQueued, so the flag and the list change together.
    std::mutex lock;
    std::vector<TimeAction> actions;
    std::atomic<bool> nothingQueued{true};
};

struct ManagerState {
    TimeSpan overwrittenTime;
    std::optional<TimeConfiguration> config;
    // The last unreadable snapshot texts reported, so a bad key is logged
    // once and not on every read of the time.
    std::string reportedSnapShotTime;
    std::string reportedSnapShotRealTime;
};

ActionQueue& Queue();

ManagerState& State() {
    static ManagerState state;
    // Registered once, on the first call to State. Queue is declared ahead because the reset
    // empties it too.
    static const bool registered = engine::RegisterStaticReset([] {
        state = ManagerState{};
        ActionQueue& queue = Queue();
        std::lock_guard hold(queue.lock);
        queue.actions.clear();
        queue.nothingQueued = true;
    });
    (void)registered;
    return state;
}

ActionQueue& Queue() {
    static ActionQueue queue;
    return queue;
}

// A schedule further ahead than this waits this long: past any real run,
// and well inside what the timers' clock can add.
constexpr int64_t kLongestDelayMs = int64_t{100} * 365 * 24 * 3600 * 1000;

// Expects a positive span and rounds up, so the timer doesn't end before the date: one tick left
// waits 1 ms, and exactly 2 ms stays 2 ms.
std::chrono::milliseconds DelayFor(TimeSpan left) {
    int64_t ms = (left.Ticks() + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond;
    return std::chrono::milliseconds(std::min(ms, kLongestDelayMs));
}

std::optional<DateTime> ReadSnapshotKey(const char* key, std::string& reported) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = engine::PlayerPrefs::GetString(key);
    if (auto parsed = DateTime::TryParse(text)) return parsed;
    // Remembers the last bad text, so a different bad text is logged again.
    if (reported != text) {
        reported = text;
        engine::Log::Error(std::string("\"") + key + "\" holds \"" + text +
                           "\", which is not a date; it is ignored");
    }
    return std::nullopt;
}

}  // namespace

NTimeManager::~NTimeManager() {
    // Timers still counting down call back into this object: stop them first.
    for (auto& [action, schedules] : tasks)
        for (auto& scheduler : schedules) scheduler->Revoke();
}

DateTime NTimeManager::SnapShotTime() {
    return ReadSnapshotKey(kSnapShotDateTimeKey, State().reportedSnapShotTime)
        .value_or(DateTime::MinValue());
}

DateTime NTimeManager::SnapShotRealTime() {
    auto stored = ReadSnapshotKey(kSnapShotRealTimeKey, State().reportedSnapShotRealTime);
    // With no stored clock time the elapsed time comes out as about zero, so a snapshot alone
    // holds game time still.
    return stored ? *stored : MorrinTime::Now();
}

TimeSpan NTimeManager::OverwrittenTime() {
    return State().overwrittenTime;
}

void NTimeManager::OverwriteCurrentTime(TimeSpan offset) {
    State().overwrittenTime = offset;
}

DateTime NTimeManager::CurrentTime() {
    DateTime snapshot = SnapShotTime();
    TimeSpan offset = OverwrittenTime();
    bool hasSnapshot = snapshot != DateTime::MinValue();
    bool hasOffset = offset != TimeSpan::Zero();
    // An offset of zero counts as none. With a snapshot at 10:00 and an offset of 2 hours this
    // stays at 12:00.
    if (hasSnapshot && hasOffset) return snapshot + offset;  // frozen while both hold
    // A snapshot of 10:00 restored at 12:00 reads 10:30 when the clock shows 12:30.
    if (hasSnapshot) return snapshot + (MorrinTime::Now() - SnapShotRealTime());
    if (hasOffset) return MorrinTime::Now() + offset;
    return MorrinTime::Now();
}

DateTime NTimeManager::Today() {
    DateTime snapshot = SnapShotTime();
    TimeSpan offset = OverwrittenTime();
    bool hasSnapshot = snapshot != DateTime::MinValue();
    // Only whole days of the offset move the date: 30 hours adds one day, whatever the time of
    // day.
    TimeSpan offsetDays(offset.Days(), 0, 0, 0);
    if (hasSnapshot && offset != TimeSpan::Zero()) return snapshot.Date() + offsetDays;
    DateTime today = MorrinTime::Now().Date();
    // Counts the midnights passed on the clock: a snapshot of 5 May restored on 10 May gives 7 May
    // on 12 May.
    if (hasSnapshot) return snapshot.Date() + (today - SnapShotRealTime().Date());
    return today + offsetDays;
}

const TimeConfiguration& NTimeManager::Config() {
    ManagerState& state = State();
    // The defaults are kept as well, so a missing asset is not looked for again until a static
    // reset. That reset replaces the object, so don't hold on to the reference.
    if (!state.config)
        state.config = TimeConfiguration::Load(assetPath).value_or(TimeConfiguration{});
    return *state.config;
}

int NTimeManager::DayLenght() const {
    return Config().dayLenght();
}

void NTimeManager::ExecuteInUpdate(TimeAction action) {
    if (!action) return;
    // Called only to have the static reset registered before anything is queued, so that the reset
    // also clears this action.
    State();
    ActionQueue& queue = Queue();
    std::lock_guard hold(queue.lock);
    queue.actions.push_back(std::move(action));
    queue.nothingQueued = false;
}

void NTimeManager::OnTimeUp(TimeAction action) {
    ExecuteInUpdate(std::move(action));
}

void NTimeManager::ScheduleNewTask(TimeAction action, DateTime dateOfExecution) {
    if (!action) return;
    TimeSpan left = dateOfExecution - CurrentTime();
    if (left <= TimeSpan::Zero()) {
        // Runs in the caller, outside RunBatch's SafeCall, so a failure here is the caller's to
        // deal with.
        action();
        return;
    }
    DropFinishedTasks();
    auto scheduler = std::make_unique<TimeScheduler>();
    // The wait is fixed now: a later change of offset or snapshot doesn't shorten or lengthen it.
    // The scheduler gets this object as its handler, hence the Revoke calls before it goes away.
    scheduler->Execute(action, this, DelayFor(left));
    tasks[action].push_back(std::move(scheduler));
}

// One action can hold several schedules, and all of them go. An action with none is ignored.
void NTimeManager::RemoveActiveTask(const TimeAction& action) {
    auto found = tasks.find(action);
    if (found == tasks.end()) return;
    for (auto& scheduler : found->second) scheduler->Revoke();
    tasks.erase(found);
}

size_t NTimeManager::PendingTasks() const {
    size_t pending = 0;
    for (const auto& [action, schedules] : tasks)
        for (const auto& scheduler : schedules) pending += scheduler->Pending() ? 1 : 0;
    return pending;
}

void NTimeManager::Update() {
    // Reads the flag without the lock. An action queued just after the check waits for the next
    // frame.
    if (Queue().nothingQueued) return;
    RunBatch();
    DropFinishedTasks();
}

void NTimeManager::RunBatch() {
    actionCopiedQueueUpdateFunc.clear();
    {
        // The lock is released before the actions run, because an action may call ExecuteInUpdate,
        // which takes the same non-recursive mutex and would deadlock. What it queues runs on the
        // next frame.
        ActionQueue& queue = Queue();
        std::lock_guard hold(queue.lock);
        std::move(queue.actions.begin(), queue.actions.end(),
                  std::back_inserter(actionCopiedQueueUpdateFunc));
        queue.actions.clear();
        queue.nothingQueued = true;
    }
    // One failing action is logged; the rest of the batch still runs.
    for (const TimeAction& action : actionCopiedQueueUpdateFunc) {
        engine::World::SafeCall(this, "ExecuteInUpdate", [&action] { action(); });
    }
    actionCopiedQueueUpdateFunc.clear();
}

void NTimeManager::DropFinishedTasks() {
    for (auto it = tasks.begin(); it != tasks.end();) {
        std::erase_if(it->second, [](const auto& scheduler) { return !scheduler->Pending(); });
        // erase returns the next entry, so the iterator is advanced only when the entry stays.
        it = it->second.empty() ? tasks.erase(it) : std::next(it);
    }
}

void NTimeManager::OnDestroy() {
    for (auto& [action, schedules] : tasks)
        for (auto& scheduler : schedules) scheduler->Revoke();
    // Leaves the destructor nothing to revoke; its own loop covers an object destroyed without
    // this call. Actions already in the static queue are not removed.
    tasks.clear();
}

}  // namespace Quorlin::TimeManager
