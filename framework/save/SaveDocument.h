#pragma once
// The stored text of the value list: a compact JSON array of
// {"value": text or null, "IdVariable": GUID text} in list order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/UserVariableBase.h"

namespace Quorlin::VarnoxFramework {

class SaveDocument {
  public:
    static std::string Write(const std::vector<UserVariableBase>& values);

    // None when the text is not such a document (not JSON, not an array, an
    // element that is no object or a member that is no text). Member names
    // match ignoring case; a missing member reads as none. JSON null is an
    // empty list. GUID texts that parse come back in their lower-case form;
    // others are kept as they are.
    static std::optional<std::vector<UserVariableBase>> Read(std::string_view text,
                                                             std::string* error = nullptr);
};

}  // namespace Quorlin::VarnoxFramework
