/*
 * Answers questions about the desktop the game runs on and passes web links on. The switches, the
 * recorded links and the test opener live in one mutex-guarded State, which a registered static
 * reset puts back to its defaults. Language, installed apps and the editor flag are read from
 * Settings or the environment at each call, so nothing here caches them. A link goes through
 * UrlLauncher's check, is recorded, and then reaches the test opener, the browser or nothing.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/WallClock.h"
#include "engine/platform/SystemLanguages.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/settings/Settings.h"

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> openedUrls;
    Platform::UrlOpener opener;
    bool browserEnabled = false;
    bool limitedTracking = false;
    bool engineAnalytics = true;
    bool deviceStats = true;
    bool performanceReporting = true;
};

// Declared ahead because TheState registers it, while its body in turn needs TheState.
void ResetState();

State& TheState() {
    static State state;
    // Registers the reset once, on first use; state that was never touched has nothing to reset.
    static bool registered = RegisterStaticReset(ResetState);
    (void)registered;
    return state;
}

// These values repeat the initialisers in State, so a changed default has to be changed in both
// places.
void ResetState() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.openedUrls.clear();
    s.opener = nullptr;
    s.browserEnabled = false;
    s.limitedTracking = false;
    s.engineAnalytics = true;
    s.deviceStats = true;
    s.performanceReporting = true;
}

void SetFlag(bool State::*flag, bool value, const char* what) {
    State& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        s.*flag = value;
    }
    // Logged after the block ends, so the mutex is held only for the store.
    Log::Info(std::string(what) + (value ? " on" : " off"));
}

bool GetFlag(bool State::*flag) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.*flag;
}

std::string EnvironmentLocale() {
    // The first variable with a non-empty value wins, in POSIX order: LC_ALL="" with
    // LANG="es_ES.UTF-8" gives the LANG text.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

std::string Platform::SystemLocale() {
    std::string configured = Settings::GetString("platform.language");
    return configured.empty() ? EnvironmentLocale() : configured;
}

engine::SystemLanguage Platform::SystemLanguage() {
    std::string locale = SystemLocale();
    // Member names are tried first because FromLocale does not know them: "Spanish" would yield
    // the language part "spanish", which is in no table row, and so Unknown.
    if (auto named = SystemLanguages::FromName(locale)) return *named;
    return SystemLanguages::FromLocale(locale);
}

std::string Platform::SystemLanguageCode() {
    std::string locale = SystemLocale();
    if (auto named = SystemLanguages::FromName(locale)) {
        std::string code(SystemLanguages::Code(*named));
        // The name "Unknown" has an empty code, which becomes "en" here.
        return code.empty() ? "en" : code;
    }
    std::string part = SystemLanguages::LanguagePart(locale);
    if (part.empty() || part == "c" || part == "posix") return "en";
    // A language missing from the table keeps its own part: "cy_GB" gives "cy" here, while
    // SystemLanguage() gives Unknown.
    return part;
}

bool Platform::OpenURL(std::string_view url) {
    if (!UrlLauncher::IsOpenable(url)) {
        Log::Warning("Not opening a link that is not a plain http or https address: " +
                     UrlLauncher::ForLog(url));
        return false;
    }
    std::string address(url);
    UrlOpener opener;
    bool browser = false;
    {
        State& s = TheState();
        std::lock_guard lock(s.mutex);
        s.openedUrls.push_back(address);
        // Copied out so the opener runs without the mutex; one that called OpenedUrls() under the
        // lock would deadlock.
        opener = s.opener;
        browser = s.browserEnabled;
    }
    Log::Info("Opening link " + UrlLauncher::ForLog(address));
    if (opener) return opener(address);
    if (browser || Settings::GetBool("platform.openUrlsInBrowser", false))
        return UrlLauncher::OpenInBrowser(address);
    // With neither an opener nor the browser enabled, the link is only recorded and still counts
    // as opened.
    return true;
}

std::vector<std::string> Platform::OpenedUrls() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.openedUrls;
}

void Platform::ClearOpenedUrls() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.openedUrls.clear();
}

void Platform::SetUrlOpenerForTests(UrlOpener opener) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.opener = std::move(opener);
}

void Platform::SetSystemBrowserEnabled(bool enabled) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.browserEnabled = enabled;
}

bool Platform::IsAppInstalled(std::string_view packageId) {
    if (packageId.empty()) return false;
    auto installed = Settings::GetList("platform.installedApps");
    return std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

void Platform::SetLimitedTracking(bool limited) {
    SetFlag(&State::limitedTracking, limited, "Limited user tracking");
}
bool Platform::LimitedTracking() {
    return GetFlag(&State::limitedTracking);
}

void Platform::SetEngineAnalyticsEnabled(bool enabled) {
    SetFlag(&State::engineAnalytics, enabled, "Engine analytics");
}
bool Platform::EngineAnalyticsEnabled() {
    return GetFlag(&State::engineAnalytics);
}

void Platform::SetDeviceStatsEnabled(bool enabled) {
    SetFlag(&State::deviceStats, enabled, "Device statistics");
}
bool Platform::DeviceStatsEnabled() {
    return GetFlag(&State::deviceStats);
}

void Platform::SetPerformanceReportingEnabled(bool enabled) {
    SetFlag(&State::performanceReporting, enabled, "Performance reporting");
}
bool Platform::PerformanceReportingEnabled() {
    return GetFlag(&State::performanceReporting);
}

bool Platform::IsEditor() {
    return Settings::GetBool("platform.isEditor", false);
}

TimeSpan Platform::UtcOffset() {
    return TimeSpan(WallClock::Current()->LocalOffsetTicks());
}

}  // namespace engine
