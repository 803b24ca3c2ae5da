/*
 * Reads go through the converter that Set stored beside each value for its exact type. A type
 * without a text form gives an empty string, not none.
 */
#include "framework/save/GlobalVars.h"

namespace Quorlin::VarnoxFramework {

std::optional<std::string> GlobalVars::GetString(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second.toText(it->second.value);
}

std::optional<std::type_index> GlobalVars::GetType(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return std::type_index(it->second.value.type());
}

}  // namespace Quorlin::VarnoxFramework
