/*
 * Finds which values of a second save differ from a first one and writes them out by collection.
 * Compare reads both documents, walks the second in its own order and looks each id up in the
 * first; the save catalogue supplies names, collections and defaults. ToJson then writes the
 * groups in the order Compare found them.
 */
#include "qa/console/SnapshotDiff.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"

namespace VarnoxFramework::Cheats {

using Quorlin::VarnoxFramework::SaveDocument;
using Quorlin::VarnoxFramework::SaveManager;
using Quorlin::VarnoxFramework::UserVariableBase;

// False for a group without variables. Compare creates a group only together with its first
// variable and marks that one included, so its groups start out included.
bool snapComparison::GroupIncluded() const {
    return std::any_of(variables.begin(), variables.end(),
                       [](const varList& v) { return v.included; });
}

namespace {

std::vector<UserVariableBase> Values(const std::string& document) {
    std::string error;
    auto values = SaveDocument::Read(document, &error);
    if (!values) {
        engine::Log::Error("A save to compare can't be read (" + error + ")");
        return {};
    }
    return *values;
}

}  // namespace

std::vector<snapComparison> SnapshotDiff::Compare(const std::string& state1,
                                                  const std::string& state2) {
    auto first = Values(state1);
    auto second = Values(state2);
    std::vector<snapComparison> groups;
    auto add = [&](const UserVariableBase& entry, std::optional<std::string> val1) {
        auto id = entry.TryIdVariable();
        const auto* definition = id ? SaveManager::GetPersistentVariableBase(*id) : nullptr;
        if (!definition) return;  // not in the catalogue: nothing to name it by
        std::string collection = definition->NameCollection();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const snapComparison& g) {
            return g.collection == collection;
        });
        // The push may move the vector's storage and invalidates the end iterator held in group,
        // so group is taken again before use.
        if (group == groups.end()) {
            groups.push_back({collection, {}});
            group = groups.end() - 1;
        }
        group->variables.push_back(
            {entry.idVariable, definition->NameVariable(), std::move(val1), entry.value, {}, true});
    };
    for (const UserVariableBase& entry : second) {
        auto found = std::find_if(first.begin(), first.end(), [&](const UserVariableBase& e) {
            return e.idVariable == entry.idVariable;
        });
        if (found != first.end()) {
            // These are optionals: two nulls are equal, while a null against a text is a
            // difference.
            if (found->value != entry.value) add(entry, found->value);
            continue;
        }
        auto id = entry.TryIdVariable();
        const auto* definition = id ? SaveManager::GetPersistentVariableBase(*id) : nullptr;
        // An id missing from the first save is taken to have had its default. With a default of
        // "0", a second value of "0" is left out and "5" is listed as "0" against "5"; a null is
        // listed too.
        std::string defaultText = definition ? definition->DefaultValue() : "";
        if (!entry.value || defaultText != *entry.value) add(entry, defaultText);
    }
    return groups;
}

// GroupIncluded is computed and not stored, so each group is put together by hand while its
// variables use their field description.
std::string SnapshotDiff::ToJson(const std::vector<snapComparison>& groups) {
    engine::serial::Json json = engine::serial::Json::array();
    for (const auto& group : groups) {
        engine::serial::Json item = engine::serial::Json::object();
        item["collection"] = group.collection;
        item["variables"] = engine::serial::ToJson(group.variables);
        item["GroupIncluded"] = group.GroupIncluded();
        json.push_back(std::move(item));
    }
    return engine::serial::Dump(json);
}

}  // namespace VarnoxFramework::Cheats
