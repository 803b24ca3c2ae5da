/*
 * Drives the analytics service through the app fixture and checks the two places an event ends up:
 * the file at FilePath(), read back as one JSON object per line, and the in-memory list from
 * Captured(). Both are fed only while collection is switched on, and a run starts with it off, so
 * a test that expects events must call SetCollectionEnabled(true) first. Initialize is a separate
 * path: its answer arrives through a callback once a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/serial/Json.h"
#include "engine/settings/Settings.h"
#include "tests/support/AppFixture.h"

using engine::AnalyticsService;
using engine::AnalyticsStatus;

namespace {

class AnalyticsServiceTest : public tofflins::test::AppFixture {
protected:
    // Each line is parsed by itself, so an event that spilled over two lines fails here. A bad
    // line is reported and left out, and a missing file gives an empty list.
    std::vector<engine::serial::Json> FileLines() {
        std::vector<engine::serial::Json> lines;
        std::ifstream file(AnalyticsService::FilePath());
        for (std::string line; std::getline(file, line);) {
            auto json = engine::serial::Parse(line);
            EXPECT_TRUE(json.has_value()) << line;
            if (json) lines.push_back(*json);
        }
        return lines;
    }
};

TEST_F(AnalyticsServiceTest, EventsAreWrittenOnlyWhileCollectionIsOn) {
    AnalyticsService::LogEvent("BeforeConsent");
    // The file itself must be absent, not just empty: nothing may be created before consent.
    EXPECT_FALSE(std::filesystem::exists(AnalyticsService::FilePath()));

    AnalyticsService::SetCollectionEnabled(true);
    AnalyticsService::LogEvent("AppStart");
    AnalyticsService::LogEvent("Item_Worn", {{"Item_ID", "12"}, {"itmCategory", "Hats"}});
    AnalyticsService::SetCollectionEnabled(false);
    AnalyticsService::LogEvent("WhileOff", {{"a", "b"}});
    AnalyticsService::SetCollectionEnabled(true);
    // One hour, 2 minutes, 3 seconds and 456 ms past the fixture's start of 2024-01-01T00:00:00,
    // which gives the 01:02:03.456 checked below.
    AdvanceDate(engine::TimeSpan(0, 1, 2, 3, 456));
    AnalyticsService::LogEvent("AdWatched", {{"placement", "Coins"}});

    auto lines = FileLines();
    // Five events were logged; the one before consent and the one while off leave nothing behind
    // and are not written later.
    ASSERT_EQ(lines.size(), 3u);
    // Comparing the whole text also fixes the key order and the empty params object of an event
    // without parameters.
    EXPECT_EQ(engine::serial::Dump(lines[0]),
              R"({"time":"2024-01-01T00:00:00.000Z","name":"AppStart","params":{}})");
    EXPECT_EQ(engine::serial::Dump(lines[1]["params"]), R"({"Item_ID":"12","itmCategory":"Hats"})");
    EXPECT_EQ(lines[2]["time"], "2024-01-01T01:02:03.456Z");
    EXPECT_EQ(lines[2]["name"], "AdWatched");

    auto captured = AnalyticsService::Captured();
    ASSERT_EQ(captured.size(), 3u);
    EXPECT_EQ(captured[1].params,
              (engine::AnalyticsParameters{{"Item_ID", "12"}, {"itmCategory", "Hats"}}));
    AnalyticsService::ClearCaptured();
    EXPECT_TRUE(AnalyticsService::Captured().empty());
}

// A long session's events don't pile up in memory: only the last ones are kept there.
TEST_F(AnalyticsServiceTest, OnlyTheLatestEventsAreKeptInMemory) {
    AnalyticsService::SetCollectionEnabled(true);
    constexpr size_t kMore = 5;
    // Events 0 to 4 are pushed out, so the oldest one kept has n = 5 and the newest n =
    // kCapturedEvents + 4.
    for (size_t i = 0; i < AnalyticsService::kCapturedEvents + kMore; ++i)
        AnalyticsService::LogEvent("Tick", {{"n", std::to_string(i)}});
    auto captured = AnalyticsService::Captured();
    ASSERT_EQ(captured.size(), AnalyticsService::kCapturedEvents);
    EXPECT_EQ(captured.front().params, (engine::AnalyticsParameters{{"n", std::to_string(kMore)}}));
    EXPECT_EQ(captured.back().params,
              (engine::AnalyticsParameters{
                  {"n", std::to_string(AnalyticsService::kCapturedEvents + kMore - 1)}}));
}

TEST_F(AnalyticsServiceTest, AwkwardTextStillMakesOneValidLinePerEvent) {
    AnalyticsService::SetCollectionEnabled(true);
    // A raw line break would split the record, and the bytes FF FE are not valid UTF-8. For those
    // bytes the test asks only that the line still parses.
    AnalyticsService::LogEvent("Odd\n\"name\"", {{"quote\"", "line\nbreak"}, {"bad", "\xff\xfe"}});
    // An event with an empty name is dropped with a log entry, hence one line and not two.
    AnalyticsService::LogEvent("");
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "Odd\n\"name\"");
    EXPECT_EQ(lines[0]["params"]["quote\""], "line\nbreak");
    EXPECT_TRUE(logs().ContainsSubstring("without a name was dropped"));
}

TEST_F(AnalyticsServiceTest, TheStartUpCheckAnswersOnTheNextFrame) {
    std::vector<AnalyticsStatus> answers;
    AnalyticsService::Initialize([&](AnalyticsStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(AnalyticsService::DefaultApp().has_value());
    StepFrames(1);
    EXPECT_EQ(answers, std::vector<AnalyticsStatus>{AnalyticsStatus::Available});
    EXPECT_TRUE(AnalyticsService::IsReady());
    EXPECT_TRUE(AnalyticsService::DefaultApp().has_value());
    EXPECT_FALSE(AnalyticsService::CollectionEnabled());  // the game switches it on
}

TEST_F(AnalyticsServiceTest, AFailedStartUpCheckIsLoggedWithItsStatus) {
    engine::Settings::Override("analytics.dependencyStatus", "UpdateRequired");
    std::vector<AnalyticsStatus> answers;
    AnalyticsService::Initialize([&](AnalyticsStatus s) { answers.push_back(s); });
    StepFrames(1);
    EXPECT_EQ(answers, std::vector<AnalyticsStatus>{AnalyticsStatus::UpdateRequired});
    EXPECT_FALSE(AnalyticsService::IsReady());
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "Analytics service unavailable: UpdateRequired"));

    // Text that names no status counts as Failed. The vector still holds the first answer, so the
    // check looks at the last one.
    engine::Settings::Override("analytics.dependencyStatus", "Sideways");
    AnalyticsService::Initialize([&](AnalyticsStatus s) { answers.push_back(s); });
    StepFrames(1);
    EXPECT_EQ(answers.back(), AnalyticsStatus::Failed);
}

TEST_F(AnalyticsServiceTest, EachRunStartsWithCollectionOff) {
    AnalyticsService::SetCollectionEnabled(true);
    AnalyticsService::LogEvent("First");
    Restart();
    EXPECT_FALSE(AnalyticsService::CollectionEnabled());
    EXPECT_TRUE(AnalyticsService::Captured().empty());
    AnalyticsService::LogEvent("Dropped");
    // The file outlives the restart while the in-memory list does not: "First" is still there and
    // "Dropped" was not added.
    EXPECT_EQ(FileLines().size(), 1u);
}

}  // namespace
