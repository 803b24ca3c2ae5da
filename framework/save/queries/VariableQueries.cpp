/*
 * Walks the catalogue's collections and their variables to list full names, either all of them
 * with their GUIDs or those that match a search text. GetPersistentVariableMatchWith lower-cases
 * the text and picks SearchInCollection or SearchPlain by its shape; both gather their results
 * through AddVariables, which applies the type and name filters. With no catalogue, both public
 * methods return an empty list.
 */
#include "framework/save/queries/VariableQueries.h"

#include <unordered_set>

#include "engine/core/Regex.h"
#include "engine/core/TextCase.h"
#include "framework/save/Collection.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"

namespace Quorlin::VarnoxFramework {

namespace {

using engine::TextCase;
using TypeFilter = std::optional<std::type_index>;

// Null when there is no catalogue. Otherwise the pointer leads into the catalogue itself, so it is
// for use within the call and not for keeping.
const std::vector<Collection>* CatalogueCollections() {
    SaveController* catalogue = SaveManager::SaveScritableFile();
    return catalogue ? &catalogue->Collections.Collections : nullptr;
}

bool PassesType(const VariableBase& variable, const TypeFilter& type) {
    return !type || variable.DataType() == type;
}

// Both texts already lower-cased.
bool Matches(const std::string& text, const std::string& searched, bool atStart) {
    return atStart ? text.starts_with(searched) : text.find(searched) != std::string::npos;
}

// A null namePart switches the name filter off and takes each variable that passes the type.
// Otherwise namePart must already be lower-case, since only the variable's name is lowered here.
void AddVariables(const Collection& collection, const TypeFilter& type, const std::string* namePart,
                  bool atStart, std::vector<std::string>& found) {
    for (const VariableBase* variable : collection.GetListVariables()) {
        if (!PassesType(*variable, type)) continue;
        if (namePart &&
            !Matches(TextCase::ToLowerInvariant(variable->NameVariable()), *namePart, atStart)) {
            continue;
        }
        found.push_back(variable->FullPath());
    }
}

void SearchPlain(const std::vector<Collection>& collections, const std::string& key, bool atStart,
                 const TypeFilter& type, std::vector<std::string>& found) {
    for (const Collection& collection : collections) {
        // A collection that matches is taken whole, so its variables need not match themselves:
        // "pla" lists all of "Player", but only variables such as "Replay" from a collection named
        // "Stats" unless atStart is set.
        bool whole = Matches(TextCase::ToLowerInvariant(collection.NameCollection()), key, atStart);
        AddVariables(collection, type, whole ? nullptr : &key, atStart, found);
    }
}

void SearchInCollection(const std::vector<Collection>& collections, const std::string& name,
                        const std::string& part, bool atStart, const TypeFilter& type,
                        std::vector<std::string>& found) {
    // Goes on after the first hit, so collections whose names differ only in letter case are all
    // searched. The name must be equal, not just contained, and must come in lower-case.
    for (const Collection& collection : collections) {
        if (TextCase::ToLowerInvariant(collection.NameCollection()) != name) continue;
        // An empty part, as in "player:", lists the whole collection.
        AddVariables(collection, type, part.empty() ? nullptr : &part, atStart, found);
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> VariableQueries::GetAllVariablesKeys(
    std::optional<std::type_index> type) {
    std::vector<std::pair<std::string, std::string>> keys;
    const std::vector<Collection>* collections = CatalogueCollections();
    if (!collections) return keys;
    std::unordered_set<std::string> seen;
    for (const Collection& collection : *collections) {
        for (const VariableBase* variable : collection.GetListVariables()) {
            if (!PassesType(*variable, type)) continue;
            std::string fullName = variable->FullPath();
            // The set gets its own copy of the name, so moving fullName into the result afterwards
            // is fine.
            if (seen.insert(fullName).second) {
                keys.emplace_back(std::move(fullName), variable->IdVariable().ToString());
            }
        }
    }
    return keys;
}

std::vector<std::string> VariableQueries::GetPersistentVariableMatchWith(
    const std::string& key, bool coincideOnlyAtStart, std::optional<std::type_index> type) {
    // RE2: the text is typed by a tester, and matching stays linear in it.
    static const engine::Regex kCollectionAndPart("^([^:]+):([^:]*)$");
    std::vector<std::string> found;
    const std::vector<Collection>* collections = CatalogueCollections();
    if (!collections) return found;
    auto parts = kCollectionAndPart.Match(key);
    // A key with a second colon or nothing before the first, such as "a:b:c" or ":hp", doesn't fit
    // the pattern and is searched as plain text, colons included.
    if (!parts) {
        SearchPlain(*collections, TextCase::ToLowerInvariant(key), coincideOnlyAtStart, type,
                    found);
    } else {
        SearchInCollection(*collections, TextCase::ToLowerInvariant((*parts)[1]),
                           TextCase::ToLowerInvariant((*parts)[2]), coincideOnlyAtStart, type,
                           found);
    }
    return found;
}

}  // namespace Quorlin::VarnoxFramework
