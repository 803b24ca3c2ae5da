#pragma once
// Popup names as the screen-tracking preferences record them.

#include <string>
#include <string_view>

namespace Quorlin::VarnoxFramework {

// The object name with every "(Clone)" removed.
std::string ScreenName(std::string_view objectName);

}  // namespace Quorlin::VarnoxFramework
