/*
 * Forwards the manager's result notifications to the section's callback and switches the section
 * by its game object's active state.
 */
#include "qa/console/CheatsUISection.h"

#include "engine/scene/GameObject.h"
#include "qa/cheats/CheatsManager.h"

namespace VarnoxFramework::Cheats {

void CheatsUISection::Awake() {
    CheatsManager::OnResultNotifyCheatSystem().Add(
        Lifetime(), [this](const std::string& result) { NotifyResult(result); });
}

void CheatsUISection::NotifyResult(const std::string& result) {
    // Results that arrive before a callback is set are dropped.
    if (onResultChanged) onResultChanged(result);
}

void CheatsUISection::Enable() {
    gameObject()->SetActive(true);
}

void CheatsUISection::Disable() {
    gameObject()->SetActive(false);
}

}  // namespace VarnoxFramework::Cheats
