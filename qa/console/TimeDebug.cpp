/*
 * Shows the game time with its QA offset in two labels and lets a tester set that offset in hours.
 * FixedUpdate pulls the text afresh from NTimeManager, so OverwriteHours only has to change the
 * offset there. The toggle hides or shows just the DateTimeUI label.
 */
#include "qa/console/TimeDebug.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "framework/time/NTimeManager.h"

namespace VarnoxFramework::Cheats {

using Quorlin::TimeManager::NTimeManager;

std::string TimeDebug::Text() {
    engine::TimeSpan offset = NTimeManager::OverwrittenTime();
    return NTimeManager::CurrentTime().ToString("yyyy/MM/dd HH:mm:ss") + " (" +
           (offset.Hours() >= 1 ? "+" : "") + offset.ToString() + ")";
}

void TimeDebug::OnEnable() {
    if (!checkTimer || !DateTimeUI) return;
    // The toggle takes its state from the label, silently, so that syncing it doesn't raise a
    // change.
    checkTimer->SetIsOnWithoutNotify(DateTimeUI->gameObject()->activeSelf());
    checkTimer->onValueChanged.AddListener(Lifetime(), [this](bool on) { ShowTimer(on); });
}

void TimeDebug::ShowTimer(bool value) {
    if (DateTimeUI) DateTimeUI->gameObject()->SetActive(value);
}

void TimeDebug::FixedUpdate() {
    std::string text = Text();
    if (DateTimeUI) DateTimeUI->text = text;
    if (DateTime) DateTime->text = text;
}

void TimeDebug::OverwriteHours() {
    std::string text = OverwritenHours ? OverwritenHours->text() : "";
    engine::Log::Info(text);
    auto hours = engine::NumberText::ParseInt32(text);
    // Text that isn't a whole number leaves the current offset in place.
    if (!hours) return;
    engine::Log::Info(std::to_string(*hours));
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromHours(*hours));
}

}  // namespace VarnoxFramework::Cheats
