#pragma once
// A copy of a variable definition for the authoring tools, comparable by
// value with any other definition record.

#include <cstddef>

#include "framework/save/queries/NewVariableGenericInfo.h"

namespace Quorlin::VarnoxFramework {

class VariableBase;
class VariableDisk;

class VariableRev : public NewVariableGenericInfo {
public:
    VariableRev() = default;
    // A copy of any definition record's fields.
    explicit VariableRev(const NewVariableGenericInfo& info) : NewVariableGenericInfo(info) {}
    VariableRev(const VariableRev&) = default;
    VariableRev& operator=(const VariableRev&) = default;

    static VariableRev FromDefinition(const VariableBase& definition);

    // Equal when GUID, names, default text, type code and description are.
    bool operator==(const NewVariableGenericInfo& other) const;
    bool operator==(const VariableRev& other) const {
        return *this == static_cast<const NewVariableGenericInfo&>(other);
    }
    size_t GetHashCode() const;
    explicit operator VariableDisk() const;
};

}  // namespace Quorlin::VarnoxFramework

template <>
struct std::hash<Quorlin::VarnoxFramework::VariableRev> {
    size_t operator()(const Quorlin::VarnoxFramework::VariableRev& rev) const noexcept {
        return rev.GetHashCode();
    }
};
