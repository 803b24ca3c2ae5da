/*
 * Drives the QA controls for game time: each button sets or clears the offset held by
 * NTimeManager, or reloads the active scene. Awake ties the buttons to their handlers, and Start
 * begins from a zero offset. The handlers don't touch the labels, because Update rewrites both on
 * its next run from the real clock and from NTimeManager, which holds the state they share.
 */
#include "qa/console/TimeCheatsUISection.h"

#include "engine/app/SceneManager.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Scene.h"
#include "framework/time/MorrinTime.h"
#include "framework/time/NTimeManager.h"

namespace VarnoxFramework::Cheats {

using Quorlin::TimeManager::MorrinTime;
using Quorlin::TimeManager::NTimeManager;

namespace {

// Empty reads as 0; none for a text that is not a whole number.
std::optional<int> FieldNumber(const engine::Ref<engine::ui::InputField>& field) {
    // A field that isn't assigned reads as empty too, so it counts as 0.
    std::string text = field ? field->text() : "";
    if (text.empty()) return 0;
    return engine::NumberText::ParseInt32(text);
}

}  // namespace

void TimeCheatsUISection::Awake() {
    CheatsUISection::Awake();
    auto bind = [this](engine::Ref<engine::ui::Button>& button,
                       void (TimeCheatsUISection::*call)()) {
        if (button) button->onClick.AddListener(Lifetime(), [this, call] { (this->*call)(); });
    };
    bind(overwriteTimeButton, &TimeCheatsUISection::OnOverwriteHoursButtonClick);
    bind(resetTimeButton, &TimeCheatsUISection::OnResetTimeButtonClick);
    bind(reloadSceneButton, &TimeCheatsUISection::OnReloadSceneButtonClick);
}

void TimeCheatsUISection::Start() {
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan());
}

void TimeCheatsUISection::Update() {
    if (currentTimeText)
        currentTimeText->text = "Current: " + MorrinTime::Now().ToString("dd/MM/yyyy hh:mm tt");
    if (overwrittenTimeText)
        overwrittenTimeText->text =
            "Overwritten: " + NTimeManager::CurrentTime().ToString("dd/MM/yyyy hh:mm tt");
}

void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
    auto days = FieldNumber(daysInputField);
    auto hours = FieldNumber(hoursInputField);
    // One unreadable field cancels the whole action: the old offset stays and no result message
    // appears.
    if (!days || !hours) return;
    // Days and hours add up to one offset: 1 and 6 give 1 * 24.0 + 6 = 30 hours. The 24.0 makes
    // the sum a double, so a large day count can't overflow an int. Two empty fields give zero,
    // the same as a reset.
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromHours(*days * 24.0 + *hours));
    NotifyResult("Time Overwritten");
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
    NTimeManager::OverwriteCurrentTime(engine::TimeSpan());
    NotifyResult("Time Reset");
}

void TimeCheatsUISection::OnReloadSceneButtonClick() {
    // The scene reloads first, so the message tells what happened.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene(active->buildIndex());
    NotifyResult("Scene Reloaded");
}

}  // namespace VarnoxFramework::Cheats
