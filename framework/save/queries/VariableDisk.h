/*
 * Holds a variable definition in serialisable form, with equality and a hash over its contents so
 * that it can serve as a key in unordered containers. AssignValues overwrites all six fields at
 * once, and the explicit conversion produces the VariableRev form with a parsed GUID. Changing a
 * field while the object is a key in such a container would break lookups.
 */
#pragma once
// A variable definition as an authored data asset: every field as text but
// the type code.

#include <cstddef>
#include <string>

#include "engine/core/Guid.h"
#include "engine/serial/Describe.h"
#include "framework/save/PersistentTypeData.h"

namespace Quorlin::VarnoxFramework {

// A forward declaration is enough while the conversion is only declared here; its definition needs
// the full type.
class VariableRev;

class VariableDisk {
public:
    static constexpr const char* kFullName = "Quorlin.VarnoxFramework.VariableDisk";

    std::string idVariable;
    std::string variableName;
    std::string defaultValue;
    TypeData typeData = TypeData::Null;
    std::string collectionName;
    std::string description;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("idVariable", &VariableDisk::idVariable),
                                        Field("variableName", &VariableDisk::variableName),
                                        Field("defaultValue", &VariableDisk::defaultValue),
                                        Field("typeData", &VariableDisk::typeData),
                                        Field("collectionName", &VariableDisk::collectionName),
                                        Field("description", &VariableDisk::description));
    }

    void AssignValues(const engine::Guid& id, std::string name, std::string defaultText,
                      TypeData type, std::string collection, std::string descriptionText);

    // Compares every member, so a new field joins equality by itself but must be added by hand to
    // Fields() and GetHashCode().
    bool operator==(const VariableDisk&) const = default;
    size_t GetHashCode() const;
    // A GUID text that does not parse gives the empty GUID.
    explicit operator VariableRev() const;
};

}  // namespace Quorlin::VarnoxFramework

// Lets std::unordered_map and std::unordered_set use the type without naming a hasher.
template <>
struct std::hash<Quorlin::VarnoxFramework::VariableDisk> {
    size_t operator()(const Quorlin::VarnoxFramework::VariableDisk& disk) const noexcept {
        return disk.GetHashCode();
    }
};
