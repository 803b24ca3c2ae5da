/*
 * Checks what the game learns from and asks of the desktop: its language, links opened in the
 * browser, installed apps, reporting flags and the UTC offset. The tests steer Platform from
 * outside, through environment variables, Settings overrides and the fixture's wall clock, then
 * compare its answers and its log. Language tests hold a LocaleEnvironment, so the machine's own
 * locale neither affects them nor is changed by them. Links are tried first as records only, then
 * through a replaced opener, and last with a real process started from the PATH.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/platform/SystemLanguages.h"
#include "engine/settings/Settings.h"
#include "tests/support/AppFixture.h"

using engine::Platform;
using engine::SystemLanguage;

namespace {

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    // Clears the variables after saving them, since an LC_ALL set on the machine would outrank the
    // LANG a test sets. An unset variable is saved as nullopt, which keeps it apart from one set
    // to an empty string.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // Goes by index, as saved_ was filled in the order of kNames. A variable that was unset is
    // unset again rather than left empty.
    ~LocaleEnvironment() {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // Only the names in kNames are put back at the end, so a test should set no others through
    // here.
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

class PlatformTest : public tofflins::test::AppFixture {};

TEST_F(PlatformTest, SystemLanguageFollowsTheLangVariable) {
    struct Case {
        const char* lang;
        SystemLanguage language;
        const char* code;
    };
    // An encoding after the dot or a modifier after the @ does not change the language. The region
    // matters for Chinese: CN is simplified, TW traditional, and a bare zh stays plain Chinese.
    // The code keeps the locale's own letters even where the language is a broader one (nb, sr) or
    // Unknown (sw). C, POSIX and an empty value count as English.
    const Case cases[] = {
        {"es_ES.UTF-8", SystemLanguage::Spanish, "es"},
        {"es_MX", SystemLanguage::Spanish, "es"},
        {"en_US.UTF-8", SystemLanguage::English, "en"},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese, "pt"},
        {"ar_EG.UTF-8", SystemLanguage::Arabic, "ar"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh"},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional, "zh"},
        {"zh", SystemLanguage::Chinese, "zh"},
        {"ru_RU.KOI8-R", SystemLanguage::Russian, "ru"},
        {"ja_JP.eucJP", SystemLanguage::Japanese, "ja"},
        {"sr_RS@latin", SystemLanguage::SerboCroatian, "sr"},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian, "nb"},
        {"sw_KE", SystemLanguage::Unknown, "sw"},
        {"C.UTF-8", SystemLanguage::English, "en"},
        {"POSIX", SystemLanguage::English, "en"},
        {"", SystemLanguage::English, "en"},
    };
    LocaleEnvironment env;
    for (const auto& c : cases) {
        env.Set("LANG", c.lang);
        EXPECT_EQ(Platform::SystemLanguage(), c.language) << c.lang;
        EXPECT_EQ(Platform::SystemLanguageCode(), c.code) << c.lang;
    }
}

// Each step leaves the weaker sources set, so every change of answer shows that the new source
// wins over all those before it.
TEST_F(PlatformTest, LcAllThenLcMessagesOverrideLangAndTheSettingOverridesAll) {
    LocaleEnvironment env;
    env.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), SystemLanguage::French);
    env.Set("LC_MESSAGES", "de_DE.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), SystemLanguage::German);
    env.Set("LC_ALL", "es_ES.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), SystemLanguage::Spanish);
    // The setting takes a language's member name as well as a locale such as pt_PT, and the code
    // follows from it: Japanese gives ja.
    engine::Settings::Override("platform.language", "Japanese");
    EXPECT_EQ(Platform::SystemLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(Platform::SystemLanguageCode(), "ja");
    engine::Settings::Override("platform.language", "pt_PT");
    EXPECT_EQ(Platform::SystemLanguage(), SystemLanguage::Portuguese);
}

TEST(SystemLanguages, EveryMemberNameReadsBack) {
    for (SystemLanguage language : engine::SystemLanguages::All()) {
        auto name = engine::SystemLanguages::Name(language);
        EXPECT_EQ(engine::SystemLanguages::FromName(name), language) << name;
    }
    // Names are matched with their case, so the lower-case form is no member.
    EXPECT_FALSE(engine::SystemLanguages::FromName("spanish").has_value());
}

TEST_F(PlatformTest, OpenUrlTakesOnlyPlainHttpAndHttpsAddressesAndRecordsThem) {
    // Besides other schemes and bare words, the list has addresses with no host (even with a port
    // or a path), and ones with a space, a line break or the delete character in them.
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://files.example/a",
        "xdg-open",
        "--help",
        "http://",
        "https:///path",
        "https://:80/",
        " https://tofflins.example/",
        "https://tofflins.example/a b",
        "https://tofflins.example/\n--version",
        "https://tofflins.example/\x7f",
    };
    for (const char* url : refused) EXPECT_FALSE(Platform::OpenURL(url)) << url;
    // A refused link leaves no record, so the list counts accepted links only.
    EXPECT_TRUE(Platform::OpenedUrls().empty());
    EXPECT_TRUE(logs().ContainsSubstring("Not opening a link"));

    // No browser is started in a test: accepted links are only recorded.
    EXPECT_TRUE(Platform::OpenURL("https://tofflins.example/privacy"));
    // The scheme is matched whatever its case, and the address is recorded exactly as given, not
    // normalised.
    EXPECT_TRUE(Platform::OpenURL("HTTP://Store.Example/details?id=com.one&x=%20"));
    EXPECT_EQ(Platform::OpenedUrls(),
              (std::vector<std::string>{"https://tofflins.example/privacy",
                                        "HTTP://Store.Example/details?id=com.one&x=%20"}));

    // With an opener set, OpenURL returns the opener's own answer. The link is recorded even
    // though it failed, which makes three with the two above.
    std::vector<std::string> handed;
    Platform::SetUrlOpenerForTests([&](const std::string& url) {
        handed.push_back(url);
        return false;
    });
    EXPECT_FALSE(Platform::OpenURL("https://user@tofflins.example:8080/a#b"));
    EXPECT_EQ(handed, std::vector<std::string>{"https://user@tofflins.example:8080/a#b"});
    EXPECT_EQ(Platform::OpenedUrls().size(), 3u);
}

TEST_F(PlatformTest, TheBrowserGetsTheAddressAsOneArgumentWithNoShellBetween) {
    // A stand-in xdg-open first on the PATH writes down the argument it got.
    tofflins::test::TempDir bin;
    auto seen = bin.path() / "argument";
    {
        std::ofstream script(bin.path() / "xdg-open");
        // The script writes the first argument and the argument count to a .part file and then
        // renames it, so the wait below cannot find a half-written one.
        script << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > \"" << seen.string() << ".part\"\n"
               << "mv \"" << seen.string() << ".part\" \"" << seen.string() << "\"\n";
    }
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    std::string savedPath = oldPath ? oldPath : "";
    // The old PATH stays behind the new folder, because the script itself still needs to find mv.
    setenv("PATH", (bin.path().string() + ":" + savedPath).c_str(), 1);

    // A shell would run or split on the $( ), backticks, semicolon, quotes and pipe here, so the
    // text arrives unchanged only if none is involved.
    const std::string url = "https://tofflins.example/?a=$(id)&b=`id`;c='x'|d";
    engine::Settings::Override("platform.openUrlsInBrowser", "true");
    EXPECT_TRUE(Platform::OpenURL(url));
    // The script runs as a process of its own, so its file may come after OpenURL has returned;
    // waits up to 500 times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", savedPath.c_str(), 1);

    std::ifstream in(seen);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The ending "|1" is the script's argument count.
    EXPECT_EQ(got, url + "|1");
}

TEST_F(PlatformTest, InstalledAppsComeFromTheSettingList) {
    // The space after the comma is not part of the name, and names match whole: com.example is
    // only the beginning of a listed one.
    engine::Settings::Override("platform.installedApps", "com.tofflins.other, com.example.app");
    EXPECT_TRUE(Platform::IsAppInstalled("com.tofflins.other"));
    EXPECT_TRUE(Platform::IsAppInstalled("com.example.app"));
    EXPECT_FALSE(Platform::IsAppInstalled("com.example"));
    EXPECT_FALSE(Platform::IsAppInstalled(""));
}

TEST_F(PlatformTest, TrackingAndReportingFlagsAreLoggedAndStartAfreshEachRun) {
    EXPECT_FALSE(Platform::LimitedTracking());
    EXPECT_TRUE(Platform::EngineAnalyticsEnabled());
    EXPECT_TRUE(Platform::DeviceStatsEnabled());
    EXPECT_TRUE(Platform::PerformanceReportingEnabled());
    Platform::SetLimitedTracking(true);
    Platform::SetEngineAnalyticsEnabled(false);
    Platform::SetDeviceStatsEnabled(false);
    Platform::SetPerformanceReportingEnabled(false);
    EXPECT_TRUE(Platform::LimitedTracking());
    EXPECT_FALSE(Platform::EngineAnalyticsEnabled());
    EXPECT_FALSE(Platform::DeviceStatsEnabled());
    EXPECT_FALSE(Platform::PerformanceReportingEnabled());
    EXPECT_TRUE(logs().Contains("Limited user tracking on"));
    EXPECT_TRUE(logs().Contains("Engine analytics off"));
    // A restart brings the flags back to their defaults, so choices made in one run must be
    // applied again in the next.
    Restart();
    EXPECT_FALSE(Platform::LimitedTracking());
    EXPECT_TRUE(Platform::EngineAnalyticsEnabled());
}

TEST_F(PlatformTest, NeverTheEditorAndTheUtcOffsetIsTheWallClocks) {
    EXPECT_FALSE(Platform::IsEditor());
    EXPECT_EQ(Platform::UtcOffset(), engine::TimeSpan::Zero());
    // Both parts carry the sign: minus 3 hours and minus 30 minutes make an offset of -210
    // minutes.
    wall().SetLocalOffset(engine::TimeSpan(-3, -30, 0));
    EXPECT_EQ(Platform::UtcOffset(), engine::TimeSpan(-3, -30, 0));
}

}  // namespace
