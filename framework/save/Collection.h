#pragma once
// One named group of variable definitions. The catalogue authors the name and
// description; the indexes (name -> GUID, GUIDs in catalogue order) are built
// when the store starts.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/serial/Describe.h"

namespace Quorlin::VarnoxFramework {

class VariableBase;

class Collection {
public:
    static constexpr const char* kToDeleteName = "ToDelete";

    Collection() = default;
    // Adds the definitions in list order; a repeated name keeps the first.
    Collection(std::string name, const std::vector<VariableBase>& variables);

    std::string nameCollection;
    std::string description;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("nameCollection", &Collection::nameCollection),
                                        Field("description", &Collection::description));
    }

    void AddVarID(const VariableBase& variable);
    void AddVarsID(const std::vector<VariableBase>& variables);
    void ClearIndexes();

    // The empty GUID for an empty name or a name not in the collection.
    engine::Guid GetVariableID(const std::string& name) const;
    const VariableBase* GetVariable(const std::string& name) const;
    const VariableBase* GetVariable(const engine::Guid& id) const;
    std::vector<const VariableBase*> GetListVariables() const;
    std::vector<const VariableBase*> GetVariables() const { return GetListVariables(); }

    bool ContainVariable(const engine::Guid& id) const { return varsSet_.contains(id); }
    bool ContainVariable(const std::string& name) const { return VarsID.contains(name); }
    bool ContainVariable(const VariableBase& variable) const;

    bool IsEditable() const;

    const std::string& NameCollection() const { return nameCollection; }
    const std::string& Description() const { return description; }

    bool operator==(const Collection& other) const {
        return nameCollection == other.nameCollection;
    }
    size_t GetHashCode() const;
    int CompareTo(const Collection& other) const;

    // Run-time indexes.
    std::unordered_map<std::string, engine::Guid> VarsID;
    std::vector<engine::Guid> Vars;

private:
    std::unordered_set<engine::Guid> varsSet_;
};

}  // namespace Quorlin::VarnoxFramework
