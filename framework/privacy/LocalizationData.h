#pragma once
// One text choice of a LocalizationString: used when the stored preference
// holds `playerPrefValue`, or (without a preference) on a phone in `lang`.

#include <string>

#include "engine/platform/SystemLanguage.h"

namespace Quorlin::VarnoxFramework {

struct LocalizationData {
    std::string playerPrefValue;
    engine::SystemLanguage lang = engine::SystemLanguage::English;
    std::string textValue;
};

}  // namespace Quorlin::VarnoxFramework
