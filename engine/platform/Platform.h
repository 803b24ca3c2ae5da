#pragma once
// The phone's own services, as a desktop does them: the system language, links
// opened in the browser, the installed-apps query, the engine's tracking and
// reporting switches, the editor flag and the local clock's offset. Device
// identity is in DeviceInfo.
//
// Links: OpenURL takes http and https addresses only and records every one it
// accepts (OpenedUrls). It hands them to the browser only when the front end
// asked for it (SetSystemBrowserEnabled, or the setting
// "platform.openUrlsInBrowser"), so tests and headless runs never start one.
// Each new Application starts with the defaults again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class Platform {
public:
    // The setting "platform.language" when set (a member name such as
    // "Spanish", a code or a locale text), else LC_ALL, LC_MESSAGES or LANG.
    static engine::SystemLanguage SystemLanguage();
    // Its two-letter code: "es" for "es_ES.UTF-8", "en" when no locale is set.
    static std::string SystemLanguageCode();
    // The locale text the language is read from.
    static std::string SystemLocale();

    // False (logged) for anything but an http or https address.
    static bool OpenURL(std::string_view url);
    static std::vector<std::string> OpenedUrls();
    static void ClearOpenedUrls();
    // Receives every accepted address in place of the browser; empty restores it.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpenerForTests(UrlOpener opener);
    static void SetSystemBrowserEnabled(bool enabled);

    // From the setting list "platform.installedApps"; anything else is not installed.
    static bool IsAppInstalled(std::string_view packageId);

    static void SetLimitedTracking(bool limited);
    static bool LimitedTracking();
    static void SetEngineAnalyticsEnabled(bool enabled);
    static bool EngineAnalyticsEnabled();
    static void SetDeviceStatsEnabled(bool enabled);
    static bool DeviceStatsEnabled();
    static void SetPerformanceReportingEnabled(bool enabled);
    static bool PerformanceReportingEnabled();

    // This is never the engine's editor unless the setting "platform.isEditor" says so.
    static bool IsEditor();
    // Local time minus UTC on the wall clock in force.
    static TimeSpan UtcOffset();
};

}  // namespace engine
