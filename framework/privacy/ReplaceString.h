#pragma once
// A text replacement a LocalizationString applies to its chosen text.

#include <string>

namespace Quorlin::VarnoxFramework {

struct ReplaceString {
    std::string before;
    std::string after;
};

}  // namespace Quorlin::VarnoxFramework
