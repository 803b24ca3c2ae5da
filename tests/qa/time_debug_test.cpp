// The game-time overlay's text and its hours field.

#include <gtest/gtest.h>

#include "framework/time/NTimeManager.h"
#include "qa/console/TimeDebug.h"
#include "tests/support/AppFixture.h"

namespace {

using Quorlin::TimeManager::NTimeManager;
using VarnoxFramework::Cheats::TimeDebug;

class TimeDebugTest : public tofflins::test::AppFixture {};

TEST_F(TimeDebugTest, TheOffsetShowsWithAPlusFromAnHourOfItsDay) {
    struct Case {
        double hours;
        const char* shown;
    };
    // Thirty hours are one day and six hours, so the hours part is above zero and the plus
    // appears. Twenty-four hours leave an hours part of zero and get no plus, and a negative
    // offset brings its own minus sign.
    for (Case c : {Case{30, "(+1.06:00:00)"}, Case{24, "(1.00:00:00)"}, Case{-18, "(-18:00:00)"},
                   Case{0, "(00:00:00)"}}) {
        NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromHours(c.hours));
        std::string text = TimeDebug::Text();
        EXPECT_EQ(text.substr(text.find('(')), c.shown) << c.hours;
        // The date in front of the first space must be that of the shifted clock, so the offset
        // moves the shown day too.
        EXPECT_EQ(text.substr(0, text.find(' ')),
                  NTimeManager::CurrentTime().ToString("yyyy/MM/dd"));
    }
}

TEST_F(TimeDebugTest, TheHoursFieldSetsTheOffsetOnlyForAWholeNumber) {
    engine::GameObject* object = engine::GameObject::Create("TimeDebug");
    auto* overlay = object->AddComponent<TimeDebug>();
    // No prefab fills this reference here, so the field is created and assigned by hand before the
    // overlay reads it.
    overlay->OverwritenHours =
        engine::GameObject::Create("Hours")->AddComponent<engine::ui::InputField>();
    overlay->OverwritenHours->SetText("5");
    overlay->OverwriteHours();
    EXPECT_EQ(NTimeManager::OverwrittenTime(), engine::TimeSpan::FromHours(5));
    // Text that isn't a whole number leaves the last offset alone: it stays at five hours and
    // doesn't fall back to zero.
    overlay->OverwritenHours->SetText("five");
    overlay->OverwriteHours();
    EXPECT_EQ(NTimeManager::OverwrittenTime(), engine::TimeSpan::FromHours(5));
}

}  // namespace
