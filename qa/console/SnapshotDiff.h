#pragma once
// The differences between two saves, grouped by collection, as the compact
// JSON the snapshots tab copies to the clipboard ("[]" for identical saves).

#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Describe.h"

namespace VarnoxFramework::Cheats {

struct varList {
    std::string idVar;
    std::string name;
    // None is written as null: a value one side lacks, and the override that
    // a comparison never sets.
    std::optional<std::string> val1;
    std::optional<std::string> val2;
    std::optional<std::string> overValue;
    bool included = true;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("idVar", &varList::idVar), Field("name", &varList::name),
            Field("val1", &varList::val1), Field("val2", &varList::val2),
            Field("overValue", &varList::overValue), Field("included", &varList::included));
    }
};

struct snapComparison {
    std::string collection;
    std::vector<varList> variables;
    bool GroupIncluded() const;
};

class SnapshotDiff {
public:
    // State1 and State2 are save documents; a document that can't be read
    // counts as holding no values.
    static std::vector<snapComparison> Compare(const std::string& state1,
                                               const std::string& state2);
    static std::string ToJson(const std::vector<snapComparison>& groups);
};

}  // namespace VarnoxFramework::Cheats
