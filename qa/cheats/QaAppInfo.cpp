/*
 * Answers questions about the build from the GameVersion text resource and the settings, read at
 * each call; nothing is cached here.
 */
#include "qa/cheats/QaAppInfo.h"

#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"

namespace VarnoxFramework::Cheats {

std::string QaAppInfo::Version() {
    // A missing resource gives an empty version, and line breaks or spaces at the end of the text
    // are dropped.
    std::string version = engine::Resources::LoadText("GameVersion").value_or("");
    while (!version.empty() &&
           (version.back() == '\n' || version.back() == '\r' || version.back() == ' '))
        version.pop_back();
    return version;
}

std::string QaAppInfo::BundleName() {
    return engine::Settings::GetString(kBundleNameSetting, "com.quorlin.tofflins");
}

std::string QaAppInfo::ProductName() {
    return engine::Settings::GetString(kProductNameSetting, "Tofflins");
}

std::string QaAppInfo::Domain() {
    // Strips every trailing slash, so a path that starts with one can be appended.
    std::string domain = engine::Settings::GetString(kQaAddressSetting);
    while (!domain.empty() && domain.back() == '/') domain.pop_back();
    return domain;
}

std::string QaAppInfo::MailDomain() {
    return engine::Settings::GetString(kMailDomainSetting);
}

std::string QaAppInfo::OpenCheatsCode() {
    return engine::Settings::GetString(kOpenCheatsCodeSetting);
}

}  // namespace VarnoxFramework::Cheats
