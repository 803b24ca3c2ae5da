/*
 * Reads a legacy save into OldSave, then walks its collections and variables by name. The mapping,
 * which has the same shape, turns each pair of names into a GUID, and the value is written to the
 * store under it. Entries that can't be matched are skipped one by one and don't make the parse
 * fail.
 */
#include "framework/save/OldSaveParser.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "framework/save/SaveController.h"

namespace Quorlin::VarnoxFramework {

namespace {

// Name -> position; the first of a name wins.
std::unordered_map<std::string, size_t> FirstPositions(const std::vector<std::string>& keys) {
    std::unordered_map<std::string, size_t> positions;
    // try_emplace ignores a repeat: keys a, b, a give a = 0 and b = 1.
    for (size_t i = 0; i < keys.size(); ++i) positions.try_emplace(keys[i], i);
    return positions;
}

}  // namespace

bool OldSaveParser::OnParse(const std::string& legacyText, const OldSave& mapping,
                            SaveController& store) {
    auto legacy = engine::serial::FromJsonText<OldSave>(legacyText, {.caseInsensitiveNames = true});
    engine::Log::Info("JSON:" + legacyText);
    if (!legacy) {
        engine::Log::Error("The old save can't be read; it is kept for the next start");
        return false;
    }
    engine::Log::Info(std::string("Save: ") + OldSave::kFullName);
    // Reached only after the whole text has been read, so a bad save never leaves the store half
    // filled. True is returned even if some variables found no target.
    TakeOver(*legacy, mapping, store);
    return true;
}

void OldSaveParser::TakeOver(const OldSave& legacy, const OldSave& mapping, SaveController& store) {
    const OldSave::Database& target = mapping.DataBase;
    auto targetCollections = FirstPositions(target.m_keys);
    const auto& collections = legacy.DataBase;
    // Keys and values are parallel lists matched by position; the shorter one sets the limit.
    for (size_t c = 0; c < collections.m_keys.size() && c < collections.m_values.size(); ++c) {
        const std::string& collectionName = collections.m_keys[c];
        const OldSave::Collection& variables = collections.m_values[c].Collection;
        auto found = targetCollections.find(collectionName);
        // A collection name that the mapping lists without a value at its position counts as
        // unmapped.
        const OldSave::Collection* mapped =
            found != targetCollections.end() && found->second < target.m_values.size()
                ? &target.m_values[found->second].Collection
                : nullptr;
        auto targetVariables =
            mapped ? FirstPositions(mapped->m_keys) : std::unordered_map<std::string, size_t>{};
        // The variables of an unmapped collection are still walked, so that each one is logged by
        // name.
        for (size_t v = 0; v < variables.m_keys.size(); ++v) {
            const std::string& variableName = variables.m_keys[v];
            if (!mapped) {
                LogMissing("The Collection ", collectionName, variableName);
                continue;
            }
            auto entry = targetVariables.find(variableName);
            if (entry == targetVariables.end()) {
                LogMissing("The Variable ", collectionName, variableName);
                continue;
            }
            // A key with no value at its position, on either side, is passed over without a log
            // line.
            if (v >= variables.m_values.size() || entry->second >= mapped->m_values.size())
                continue;
            const auto& value = variables.m_values[v].defaultData;
            auto id = engine::Guid::TryParse(mapped->m_values[entry->second].idData.value_or(""));
            // The store is written only for a GUID it has a definition for. If the legacy save
            // repeats a name, the later value overwrites the earlier one.
            if (value && id && store.ExistVariable(*id)) store.SetVariableValue(*id, *value);
        }
    }
}

void OldSaveParser::LogMissing(const char* what, const std::string& collection,
                               const std::string& variable) {
    engine::Log::Info(std::string(what) + "\"" + collection + ":" + variable +
                      "\" don't exist in NewCollection File (Or not parse Guid assigned)");
}

}  // namespace Quorlin::VarnoxFramework
