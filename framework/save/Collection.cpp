/*
 * Keeps a group's variables as GUIDs only, and fetches the definitions from SaveManager whenever
 * they are asked for. AddVarID fills three indexes that must stay in step: names to GUIDs, GUIDs
 * in order, and a set for quick membership tests. Equality, hash and order all rest on the name
 * alone.
 */
#include "framework/save/Collection.h"

#include <functional>

#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"

namespace Quorlin::VarnoxFramework {

Collection::Collection(std::string name, const std::vector<VariableBase>& variables)
    : nameCollection(std::move(name)) {
    AddVarsID(variables);
}

// Names and GUIDs are deduplicated separately. Adding ("coins", A), ("gold", A), ("coins", B)
// leaves coins and gold both pointing to A, while Vars holds A, B.
void Collection::AddVarID(const VariableBase& variable) {
    engine::Guid id = variable.IdVariable();
    VarsID.try_emplace(variable.NameVariable(), id);
    if (varsSet_.insert(id).second) Vars.push_back(id);
}

void Collection::AddVarsID(const std::vector<VariableBase>& variables) {
    for (const auto& variable : variables) AddVarID(variable);
}

void Collection::ClearIndexes() {
    VarsID.clear();
    Vars.clear();
    varsSet_.clear();
}

engine::Guid Collection::GetVariableID(const std::string& name) const {
    if (name.empty()) return engine::Guid::Empty();
    auto it = VarsID.find(name);
    return it == VarsID.end() ? engine::Guid::Empty() : it->second;
}

const VariableBase* Collection::GetVariable(const std::string& name) const {
    return SaveManager::GetPersistentVariableBase(GetVariableID(name));
}

// A GUID from another collection gives null, even if the store knows it.
const VariableBase* Collection::GetVariable(const engine::Guid& id) const {
    return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<const VariableBase*> Collection::GetListVariables() const {
    std::vector<const VariableBase*> list;
    list.reserve(Vars.size());
    for (const auto& id : Vars) {
        // GUIDs without a definition are skipped, so the list can be shorter than Vars.
        if (const VariableBase* variable = SaveManager::GetPersistentVariableBase(id)) {
            list.push_back(variable);
        }
    }
    return list;
}

bool Collection::ContainVariable(const VariableBase& variable) const {
    return ContainVariable(variable.IdVariable());
}

bool Collection::IsEditable() const {
    // One variable with another owner is enough to lock the collection; an empty one is editable
    // unless it has this name.
    if (nameCollection == kToDeleteName) return false;
    for (const VariableBase* variable : GetListVariables()) {
        if (variable->Owner() != VarOwner::SaveManagerGUI) return false;
    }
    return true;
}

size_t Collection::GetHashCode() const {
    return std::hash<std::string>{}(nameCollection);
}

int Collection::CompareTo(const Collection& other) const {
    int c = nameCollection.compare(other.nameCollection);
    // compare() promises only a sign, so the result is reduced to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace Quorlin::VarnoxFramework
