/*
 * Drives the time manager and the configuration from a scene, showing results in the label or the
 * log. SetTimer schedules an action five seconds ahead and stores its date; Start reads that date
 * back and schedules the action again, and OnTimeUp deletes it. Scheduling goes through one cached
 * action, so OnDestroy can withdraw it.
 */
#include "framework/time/TimeTest.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Varnox.h"
#include "framework/time/NTimeManager.h"

namespace Quorlin::TimeManager {

namespace {

using engine::PlayerPrefs;

NTimeManager* Manager() {
    NTimeManager* manager = VarnoxFramework::Varnox::TimeManager();
    if (!manager) engine::Log::Warning("TimeTest: there is no time manager");
    return manager;
}

std::string PeriodName(int blockIndex) {
    return DayPeriodName(NTimeManager::Config().GetPeriobByBlockIndex(blockIndex));
}

}  // namespace

TimeAction TimeTest::TimeUpAction() {
    // Made once, because a second TimeAction built from the same lambda would have another
    // identity and RemoveActiveTask would not match it.
    if (!timeUp_) {
        timeUp_ = TimeAction([this, alive = Lifetime()] {
            // A copy of the action may outlive this component, so the lifetime token is checked
            // before `this` is touched.
            if (!alive.expired()) OnTimeUp();
        });
    }
    return timeUp_;
}

void TimeTest::Start() {
    if (!PlayerPrefs::HasKey(kTestKey)) return;
    std::string text = PlayerPrefs::GetString(kTestKey);
    auto when = engine::DateTime::TryParse(text);
    if (!when) {
        engine::Log::Warning(std::string("TimeTest: \"") + kTestKey + "\" holds \"" + text +
                             "\", which is not a date");
        return;
    }
    if (NTimeManager* manager = Manager()) manager->ScheduleNewTask(TimeUpAction(), *when);
}

void TimeTest::OnDestroy() {
    if (!timeUp_) return;
    // Asks for the manager directly, so a missing one causes no warning here. The preference
    // stays, which lets the next Start schedule the timer again.
    if (NTimeManager* manager = VarnoxFramework::Varnox::TimeManager()) {
        manager->RemoveActiveTask(timeUp_);
    }
}

void TimeTest::SetTimer() {
    engine::DateTime when = engine::DateTime::Now().AddSeconds(5);
    if (NTimeManager* manager = Manager()) manager->ScheduleNewTask(TimeUpAction(), when);
    PlayerPrefs::SetString(kTestKey, when.ToString());
}

void TimeTest::OnTimeUp() {
    Show("Time Up");
    // Otherwise the next Start would schedule a finished timer again.
    PlayerPrefs::DeleteKey(kTestKey);
}

void TimeTest::GetPeriodNameByBlock(int blockIndex) {
    Show(PeriodName(blockIndex));
}

void TimeTest::GetTotalDays() {
    if (NTimeManager* manager = Manager()) {
        Show(engine::NumberText::FormatInt(manager->DayLenght()));
    }
}

void TimeTest::GetArrangedInfo() {
    for (const TimeManagementUI& block : NTimeManager::Config().GetArrangedTimeDay()) {
        engine::Log::Info(DayPeriodName(block.ownerPeriod));
    }
}

void TimeTest::GetCurrentBlock() {
    int block = NTimeManager::Config().GetCurrentTimePeriod(NTimeManager::CurrentTime());
    engine::Log::Info("Curernt Block : " + engine::NumberText::FormatInt(block));
    engine::Log::Info("Curren Period Name : " + PeriodName(block));
}

void TimeTest::Show(const std::string& text) {
    if (feedback) *feedback = text;
}

}  // namespace Quorlin::TimeManager
