/*
 * Opens links whose addresses are kept in the settings. Each control passes its setting key to
 * OpenSetting and ignores the result; other components call OpenSetting directly.
 */
#include "services/scenes/ManejadorURL.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"

bool ManejadorURL::OpenSetting(const char* setting) {
    std::string address = engine::Settings::GetString(setting);
    // An unset link ends here with a warning that names the key, so the platform is not asked to
    // open an empty address.
    if (address.empty()) {
        engine::Log::Warning(std::string("The link ") + setting + " is not set");
        return false;
    }
    return engine::Platform::OpenURL(address);
}

void ManejadorURL::openPolicy() {
    OpenSetting(kPrivacyPolicySetting);
}

void ManejadorURL::openPolicy2() {
    OpenSetting(kStorePageSetting);
}

void ManejadorURL::openStore() {
    OpenSetting(kStorePageSetting);
}

void ManejadorURL::openGamePlaystore() {
    OpenSetting(kStorePageSetting);
}

void ManejadorURL::openfbpage() {
    OpenSetting(kFacebookSetting);
}

void ManejadorURL::openIgpage() {
    OpenSetting(kInstagramSetting);
}
