#pragma once
// A link control: opens its address (a setting of the control) in the
// browser. Only http and https addresses are opened.

#include <string>

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class GoToWebsite : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.GoToWebsite")

    void Go_to_website(const std::string& address);
};

}  // namespace Quorlin::VarnoxFramework
