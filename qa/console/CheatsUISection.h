#pragma once
// One tab of the QA console. The tab reports results through
// `onResultChanged` (the console shows them) and hears the QA manager's
// result notifications.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace VarnoxFramework::Cheats {

class CheatsUISection : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.CheatsUISection")

    // The tab's entry in the console's dropdown.
    std::string sectionName;
    std::function<void(const std::string&)> onResultChanged;

    void NotifyResult(const std::string& result);
    virtual void Enable();
    virtual void Disable();

protected:
    void Awake() override;
};

}  // namespace VarnoxFramework::Cheats
