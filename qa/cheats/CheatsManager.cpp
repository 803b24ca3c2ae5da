#include "qa/cheats/CheatsManager.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VarnoxFramework::Cheats {

namespace {
constexpr const char* kQaMenuKey = "QA_MENU";
constexpr const char* kCheatCounterKey = "CEMS";
}  // namespace

void CheatsManager::Init() {
    ++initCalls_;
    RefreshConsoleButton();
    if (setUp_) return;
    setUp_ = true;
    if (engine::PlayerPrefs::HasKey(kCheatCounterKey))
        cheatUseCounter_ = engine::PlayerPrefs::GetInt(kCheatCounterKey);
}

void CheatsManager::RefreshConsoleButton() {
    // A tester's device is marked by "QA_MENU" holding its own identifier.
    std::string marked = engine::PlayerPrefs::GetString(kQaMenuKey);
    std::string device = engine::DeviceInfo::Id();
    consoleButtonVisible_ = !marked.empty() && marked == device;
}

}  // namespace VarnoxFramework::Cheats
