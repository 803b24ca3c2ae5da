#pragma once
// Listing and searching the catalogue's variables by full name
// ("collection:variable"), for the QA console. Main loop only.
//
// The search text is either "collection:part" (one colon, something before
// it), which looks inside the collection named so (any letter case) for
// variables whose names match the part, or a plain text, which takes whole
// collections whose names match it and, elsewhere, variables whose names
// do. Matching ignores letter case; it is "starts with" when
// coincideOnlyAtStart is set and "contains" otherwise. Results keep
// catalogue order.

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quorlin::VarnoxFramework {

class VariableBase;

class VariableQueries {
public:
    // Full name -> lower-case GUID text, in catalogue order; a full name met
    // twice keeps its first GUID. With a type, only variables of that value type.
    static std::vector<std::pair<std::string, std::string>> GetAllVariablesKeys(
        std::optional<std::type_index> type = std::nullopt);

    static std::vector<std::string> GetPersistentVariableMatchWith(
        const std::string& key, bool coincideOnlyAtStart = false,
        std::optional<std::type_index> type = std::nullopt);
};

}  // namespace Quorlin::VarnoxFramework
