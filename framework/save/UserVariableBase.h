#pragma once
// One stored value of the save document: the variable's GUID text and its
// value text (none is allowed and reads as the variable's default).

#include <optional>
#include <string>

#include "engine/core/Guid.h"
#include "engine/serial/Describe.h"

namespace Quorlin::VarnoxFramework {

class UserVariableBase {
public:
    UserVariableBase() = default;
    UserVariableBase(std::string idVariable, std::optional<std::string> value);

    // The GUID, or none when the stored text doesn't parse.
    std::optional<engine::Guid> TryIdVariable() const;
    // The GUID, the empty one when the stored text doesn't parse.
    engine::Guid IdVariable() const;
    void IdVariable(const engine::Guid& id);

    int CompareTo(const UserVariableBase& other) const;

    std::string idVariable;
    std::optional<std::string> value;

    // The document element: "value" first, then "IdVariable".
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("value", &UserVariableBase::value),
                                        Field("IdVariable", &UserVariableBase::idVariable));
    }
};

}  // namespace Quorlin::VarnoxFramework
