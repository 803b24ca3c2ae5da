/*
 * Runs one dialog in two modes, date or time, set by whichever open call came last. Opening stores
 * the starting values and that mode's callback, drops the other mode's callback and shows the
 * dialog; each spinner press then changes one value and redraws them all. Confirming hands the
 * values to the stored callback, while cancelling drops both callbacks.
 */
#include "qa/console/DateTimePicker.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/scene/GameObject.h"

namespace VarnoxFramework::Cheats {

namespace {

int Wrap(int value, int low, int high) {
    int span = high - low + 1;
    return low + ((value - low) % span + span) % span;
}

}  // namespace

void DateTimePicker::Start() {
    for (int i = 0; i < 3; ++i) {
        if (spinners[i].up)
            spinners[i].up->onClick.AddListener(Lifetime(), [this, i] { Step(i, 1); });
        if (spinners[i].down)
            spinners[i].down->onClick.AddListener(Lifetime(), [this, i] { Step(i, -1); });
    }
    if (ok) ok->onClick.AddListener(Lifetime(), [this] { Pick(); });
    if (cancel) cancel->onClick.AddListener(Lifetime(), [this] { Cancel(); });
}

void DateTimePicker::OpenDate(int year, int month, int day,
                              std::function<void(int, int, int)> picked) {
    date_ = true;
    onDate_ = std::move(picked);
    onTime_ = nullptr;
    values_[0] = std::clamp(year, 1, 9999);
    values_[1] = std::clamp(month, 1, 12);
    // Only the lower bound is set here, as the upper one depends on year and month; Show() applies
    // it through Bring().
    values_[2] = std::max(day, 1);
    Show();
}

void DateTimePicker::OpenTime(int hour, int minute, std::function<void(int, int)> picked) {
    date_ = false;
    onTime_ = std::move(picked);
    onDate_ = nullptr;
    values_[0] = std::clamp(hour, 0, 23);
    values_[1] = std::clamp(minute, 0, 59);
    values_[2] = 0;
    Show();
}

// The day stays within its month.
void DateTimePicker::Bring() {
    // A year or month step can shorten the month: day 31 in January becomes 30 on a step from
    // March to April, and stays 30 in May, since the stored value itself is cut.
    if (date_)
        values_[2] =
            std::clamp(values_[2], 1, engine::DateTime::DaysInMonth(values_[0], values_[1]));
    for (int i = 0; i < 3; ++i) {
        if (!spinners[i].value) continue;
        std::string text = std::to_string(values_[i]);
        if (!date_ && i == 1 && text.size() < 2) text = "0" + text;  // minutes read as on a clock
        spinners[i].value->text = text;
    }
}

void DateTimePicker::Show() {
    static const char* const kDate[] = {"Year", "Month", "Day"};
    static const char* const kTime[] = {"Hour", "Minute", ""};
    if (title) title->text = date_ ? "Pick a date" : "Pick a time";
    for (int i = 0; i < 3; ++i) {
        if (spinners[i].caption) spinners[i].caption->text = date_ ? kDate[i] : kTime[i];
        if (spinners[i].root) spinners[i].root->SetActive(date_ || i < 2);
    }
    Bring();
    gameObject()->SetActive(true);
}

void DateTimePicker::Step(int spinner, int by) {
    // Time mode has two spinners, so index 2 is refused there even though Start() binds its
    // buttons too.
    if (spinner < 0 || spinner > (date_ ? 2 : 1)) return;
    int& v = values_[spinner];
    if (date_) {
        if (spinner == 0) v = std::clamp(v + by, 1, 9999);
        if (spinner == 1) v = Wrap(v + by, 1, 12);
        if (spinner == 2)
            v = Wrap(v + by, 1, engine::DateTime::DaysInMonth(values_[0], values_[1]));
    } else {
        v = spinner == 0 ? Wrap(v + by, 0, 23) : Wrap(v + by, 0, 59);
    }
    Bring();
}

void DateTimePicker::Pick() {
    // Closing comes before the callback, so a callback that opens the picker again leaves it
    // shown.
    gameObject()->SetActive(false);
    // Taken first: the call may open the picker again.
    auto date = std::move(onDate_);
    auto time = std::move(onTime_);
    if (date_ && date) date(values_[0], values_[1], values_[2]);
    if (!date_ && time) time(values_[0], values_[1]);
}

void DateTimePicker::Cancel() {
    onDate_ = nullptr;
    onTime_ = nullptr;
    gameObject()->SetActive(false);
}

bool DateTimePicker::IsOpen() const {
    return gameObject()->activeSelf();
}

}  // namespace VarnoxFramework::Cheats
