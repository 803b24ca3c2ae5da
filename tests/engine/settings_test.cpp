/*
 * Checks how settings are looked up, converted and kept out of the log, against a JSON file in a
 * temporary content root. Settings is reached through static calls, so its overrides, its loaded
 * file and the process environment outlast a single call; the fixture's SetUp and TearDown put
 * them in place and back. A changed file needs a Reload before it is seen, while overrides and
 * environment variables take effect on the next read. The last test does without the fixture and
 * reads the authored file through an application of its own.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/AppFixture.h"

using engine::Settings;

namespace {

// Settings read from a settings.json of the test's own, in a temporary content root.
class SettingsTest : public tofflins::test::AppFixture {
protected:
    // The base comes first, then the root moves, then the file is written, since WriteSettings
    // needs content_. The number 3000000000 is above 2147483647, the largest 32-bit int.
    void SetUp() override {
        AppFixture::SetUp();
        content_ = std::make_unique<tofflins::test::TempDir>();
        engine::Resources::SetRoot(content_->path());
        WriteSettings(R"({
            "ads": {"appKey": "0badc0ffe", "rewarded": {"watchSeconds": 2.5, "fill": true}},
            "platform": {"installedApps": ["com.one", "com.two"]},
            "count": 7, "flag": "yes", "big": 3000000000
        })");
    }
    // Both variables are unset here too, because a failure can leave a test before its own
    // cleanup. The root is reset before Reload, or the temporary file would be loaded again.
    void TearDown() override {
        unsetenv("TOFFLINS_SETTING_ads__appKey");
        unsetenv("TOFFLINS_SETTING_ADS__APPKEY");
        engine::Resources::SetRoot({});
        Settings::Reload();
        AppFixture::TearDown();
    }
    void WriteSettings(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Reload opens the file.
        std::ofstream(content_->path() / "settings.json") << text;
        Settings::Reload();
    }

    std::unique_ptr<tofflins::test::TempDir> content_;
};

TEST_F(SettingsTest, AnOverrideBeatsTheEnvironmentWhichBeatsTheFile) {
    const std::string key = "ads.appKey";
    EXPECT_EQ(Settings::GetString(key), "0badc0ffe");
    setenv("TOFFLINS_SETTING_ADS__APPKEY", "upper", 1);
    // No Reload follows setenv, so the environment has to be consulted at each lookup. A dot in
    // the key becomes two underscores in the variable's name.
    EXPECT_EQ(Settings::GetString(key), "upper");
    setenv("TOFFLINS_SETTING_ads__appKey", "exact", 1);
    EXPECT_EQ(Settings::GetString(key), "exact");
    Settings::Override(key, "override");
    EXPECT_EQ(Settings::GetString(key), "override");
    Settings::ClearOverride(key);
    // Clearing uncovers the next layer, the variable in the key's own spelling, which wins over
    // the upper-case one while both are set.
    EXPECT_EQ(Settings::GetString(key), "exact");
    unsetenv("TOFFLINS_SETTING_ads__appKey");
    unsetenv("TOFFLINS_SETTING_ADS__APPKEY");
    EXPECT_EQ(Settings::GetString(key), "0badc0ffe");
    EXPECT_EQ(Settings::GetString("missing.key", "fallback"), "fallback");
}

TEST_F(SettingsTest, TypedReadsTakeTheirDefaultForUnreadableValues) {
    EXPECT_EQ(Settings::GetInt("count", -1), 7);
    EXPECT_EQ(Settings::GetString("count"), "7");
    EXPECT_DOUBLE_EQ(Settings::GetDouble("ads.rewarded.watchSeconds", 0), 2.5);
    EXPECT_TRUE(Settings::GetBool("ads.rewarded.fill", false));

    EXPECT_EQ(Settings::GetInt("ads.rewarded.watchSeconds", -1), -1);  // not whole
    EXPECT_EQ(Settings::GetInt("big", -1), -1);                        // out of range
    EXPECT_TRUE(Settings::GetBool("flag", true));                      // "yes" is no bool
    // A "yes" read as true and the default would look the same above, so this message is what
    // shows that the text was refused.
    EXPECT_TRUE(logs().ContainsSubstring("Setting flag is not true or false (yes)"));

    // Overrides are text and go through the same conversions: "12" gives 12 and "0" gives false.
    // The key ratio is not in the file, so an override can also supply a new setting.
    Settings::Override("count", "12");
    Settings::Override("ads.rewarded.fill", "0");
    Settings::Override("ratio", "1.25");
    EXPECT_EQ(Settings::GetInt("count"), 12);
    EXPECT_FALSE(Settings::GetBool("ads.rewarded.fill", true));
    EXPECT_DOUBLE_EQ(Settings::GetDouble("ratio"), 1.25);
}

TEST_F(SettingsTest, ListsComeFromJsonArraysOrCommaSeparatedText) {
    using List = std::vector<std::string>;
    EXPECT_EQ(Settings::GetList("platform.installedApps"), (List{"com.one", "com.two"}));
    Settings::Override("platform.installedApps", " com.a , ,com.b,");
    // The text splits at its commas into " com.a ", " ", "com.b" and "". Trimming and dropping the
    // empty pieces leaves two.
    EXPECT_EQ(Settings::GetList("platform.installedApps"), (List{"com.a", "com.b"}));
    EXPECT_TRUE(Settings::GetList("missing").empty());
    EXPECT_FALSE(Settings::Get("ads.rewarded").has_value());  // an object is no value
}

TEST_F(SettingsTest, SecretValuesNeverReachTheLog) {
    EXPECT_TRUE(Settings::IsSecret("ads.appKey"));
    EXPECT_TRUE(Settings::IsSecret("analytics.key"));
    EXPECT_FALSE(Settings::IsSecret("links.website"));
    // A name that merely starts with "key" does not make a setting secret.
    EXPECT_FALSE(Settings::IsSecret("ads.keyboard"));
    Settings::MarkSecret("qa.password");
    EXPECT_TRUE(Settings::IsSecret("qa.password"));

    EXPECT_EQ(Settings::Loggable("ads.appKey"), "(hidden)");
    EXPECT_EQ(Settings::Loggable("count"), "7");
    EXPECT_EQ(Settings::Loggable("missing"), "(unset)");
    EXPECT_EQ(Settings::GetInt("ads.appKey", 5), 5);
    // The inner parentheses belong to the placeholder and the outer ones to the message, which
    // puts the refused value there.
    EXPECT_TRUE(logs().ContainsSubstring("Setting ads.appKey is not a whole number ((hidden))"));
    EXPECT_FALSE(logs().ContainsSubstring("0badc0ffe"));
}

TEST_F(SettingsTest, ABrokenFileIsReportedAndEverySettingTakesItsDefault) {
    for (const char* text : {"{\"ads\": {\"appKey\": ", "[1, 2]", "\xff\xfe"}) {
        // Without clearing, the message from the previous text would satisfy the check for this
        // one. The second text is valid JSON, but its root is an array instead of an object.
        logs().Clear();
        WriteSettings(text);
        EXPECT_EQ(Settings::GetString("ads.appKey", "none"), "none") << text;
        EXPECT_TRUE(logs().ContainsSubstring("every setting takes its default")) << text;
    }
}

TEST_F(SettingsTest, EachNewRunDropsTheOverridesOfTheLastOne) {
    Settings::Override("count", "99");
    EXPECT_EQ(Settings::GetInt("count"), 99);
    Restart();
    // The 7 comes from the fixture's file, so the restart drops the override but keeps the content
    // root.
    EXPECT_EQ(Settings::GetInt("count"), 7);
}

TEST(SettingsFile, TheAuthoredFileReadsAndHoldsAValidApplicationKey) {
    // Declared before the application, so the directory is removed after the application has shut
    // down.
    tofflins::test::TempDir data;
    engine::ApplicationOptions options;
    options.dataDir = data.path();
    options.logToFile = false;
    engine::Application app(options);
    std::string key = Settings::GetString("ads.appKey");
    ASSERT_EQ(key.size(), 9u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Settings::GetString("analytics.dependencyStatus"), "Available");
    // The default is true, so a false result has to come from the file.
    EXPECT_FALSE(Settings::GetBool("platform.openUrlsInBrowser", true));
}

}  // namespace
