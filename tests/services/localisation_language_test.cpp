/*
 * Checks how the core chooses, stores and announces its language: by index, by code, from stored
 * preferences at start and from older language names. Each test asks for the core through
 * Instance(), and the start cases write their preferences before that call because the choice is
 * made there. The listener list and the code table are class-wide, so one test restarts the run to
 * show that they don't carry over.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "services/localisation/Localization.h"
#include "tests/services/localisation_fixture.h"

namespace tofflins::test {
namespace {

using engine::PlayerPrefs;
using Lexiwell::Localization;

class LocalisationLanguageTest : public LocalisationFixture {};

// One selection has to move everything together: index, stored code, text, font, material and a
// single Localize call.
TEST_F(LocalisationLanguageTest, SelectingStoresTheCodeAndRefreshesOnce) {
    Localization* core = Localization::Instance();
    ASSERT_NE(core, nullptr);
    int refreshes = 0;
    core->Localize.Add([&] { ++refreshes; });

    core->SelectLanguage(2);
    EXPECT_EQ(core->SelectedLanguage(), 2);
    EXPECT_EQ(PlayerPrefs::GetString(Localization::preferenceKey), "ar");
    EXPECT_EQ(core->Get("GREETING"), "مرحبا");
    EXPECT_EQ(core->CurrentFont->name, "WideSans");
    EXPECT_EQ(core->CurrentFontMaterial->GetMaterial(1)->name, "WideSans Outline");
    EXPECT_EQ(refreshes, 1);

    // A marker takes the place of the stored code. If selecting the current language again did any
    // work, it would write "ar" over the marker or raise the count to 2.
    PlayerPrefs::SetString(Localization::preferenceKey, "untouched");
    core->SelectLanguage(2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(PlayerPrefs::GetString(Localization::preferenceKey), "untouched");
}

TEST_F(LocalisationLanguageTest, UnsupportedLanguagesAreRefused) {
    Localization* core = Localization::Instance();
    ASSERT_NE(core, nullptr);
    // Arabic exists in the content but is now left out of the list, so index 2 is refused for that
    // reason alone.
    core->SupportedLanguages({0, 1});

    // The setter logs a warning and keeps the current language.
    core->SelectedLanguage(2);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "2 is not a supported language."));
    EXPECT_EQ(core->SelectedLanguage(), 0);

    // Starting from 1 makes the result clear: 0 can only come from the fallback, since a plain
    // refusal would have left 1.
    core->SelectLanguage(1);
    core->SelectLanguage(2);  // the index form falls back instead
    EXPECT_EQ(core->SelectedLanguage(), 0);

    // With the list empty again an index still has to exist in the content, and 7 lies beyond 0 to
    // 2.
    core->SupportedLanguages({});
    core->SelectedLanguage(7);
    EXPECT_TRUE(logs().Contains("7 is not a supported language."));
    EXPECT_EQ(core->SelectedLanguage(), 0);
}

TEST_F(LocalisationLanguageTest, SelectingByCodeTellsItsListeners) {
    Localization* core = Localization::Instance();
    ASSERT_NE(core, nullptr);
    int told = 0;
    Localization::OnLanguageChanged.Add([&] { ++told; });

    // An unknown code changes nothing and tells no listener.
    core->SelectLanguage(std::string_view("xx"));
    EXPECT_EQ(told, 0);
    core->SelectLanguage(std::string_view("es"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(core->SelectedLanguage(), 1);
    EXPECT_EQ(core->GetLanguageIndex("ar"), 2);
    // An unknown code gives 0, the same answer as English, so the index alone can't show whether a
    // code is known.
    EXPECT_EQ(core->GetLanguageIndex("xx"), 0);
    EXPECT_EQ(core->SelectedLanguageDirection(), Lexiwell::LanguageDirection::LeftToRight);
    EXPECT_EQ(core->GetLanguageDirection(2), Lexiwell::LanguageDirection::RightToLeft);
}

// The core and its class-wide values belong to one run, whether or not the core was read in it.
TEST_F(LocalisationLanguageTest, ANewRunDropsTheListenersOfTheLastOne) {
    // This first half never asks for the core before restarting, and the second half does, so the
    // reset is checked on both paths.
    int told = 0;
    Localization::OnLanguageChanged.Add([&] { ++told; });
    Restart();
    Localization::OnLanguageChanged.Invoke();
    EXPECT_EQ(told, 0);

    Localization* core = Localization::Instance();
    ASSERT_NE(core, nullptr);
    Restart();
    EXPECT_NE(Localization::Instance(), nullptr);
    // The code table is filled again for the new run.
    EXPECT_EQ(Localization::languagesCodes.count("ar"), 1u);
}

struct StartCase {
    const char* legacyName;  // "currentLanguage", or none
    const char* storedCode;  // "Lexiwell.SelectedLanguage", or none
    int expected;
};

class LocalisationStartTest : public LocalisationFixture,
                              public ::testing::WithParamInterface<StartCase> {};

// The preferences must be in place before Instance(), which reads them to pick the start language.
TEST_P(LocalisationStartTest, TheStartLanguageComesFromTheStoredChoice) {
    const StartCase& c = GetParam();
    if (c.legacyName) {
        PlayerPrefs::SetString(Localization::legacyLanguageKey, c.legacyName);
        PlayerPrefs::SetString(Localization::legacySavedLanguageKey, "1");
    }
    if (c.storedCode) PlayerPrefs::SetString(Localization::preferenceKey, c.storedCode);

    Localization* core = Localization::Instance();

    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->SelectedLanguage(), c.expected);
    // Both legacy keys have to be gone in every case, even when the old name was unknown or the
    // keys were never set.
    EXPECT_FALSE(PlayerPrefs::HasKey(Localization::legacyLanguageKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(Localization::legacySavedLanguageKey));
}

// "Spanish" becomes "es" and so index 1. In the second case Arabic gives 2 although "es" is
// stored. A name or code that matches no language ends at 0.
INSTANTIATE_TEST_SUITE_P(Cases, LocalisationStartTest,
                         ::testing::Values(StartCase{"Spanish", nullptr, 1},
                                           StartCase{"Arabic", "es", 2},  // the legacy key wins
                                           StartCase{nullptr, "ar", 2},
                                           StartCase{"Klingon", nullptr, 0},
                                           StartCase{nullptr, "xx", 0}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the index serves: Case0 to Case4.
                             return "Case" + std::to_string(info.index);
                         });

// Hebrew maps to the older code "iw", not "he". Hindi gives "en", the same as a name that isn't a
// language.
TEST_F(LocalisationLanguageTest, OldLanguageNamesBecomeCodes) {
    EXPECT_EQ(Localization::ConvertOldLanguage("Spanish"), "es");
    EXPECT_EQ(Localization::ConvertOldLanguage("Hebrew"), "iw");
    EXPECT_EQ(Localization::ConvertOldLanguage("ChineseTraditional"), "zh-Hant");
    EXPECT_EQ(Localization::ConvertOldLanguage("Hindi"), "en");
    EXPECT_EQ(Localization::ConvertOldLanguage("not a language"), "en");
}

}  // namespace
}  // namespace tofflins::test
