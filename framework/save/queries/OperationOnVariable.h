#pragma once
// One operation of a QA server batch: which variable (its GUID text), the
// operand or the value to assign, and what to do.

#include <optional>
#include <string>

#include "engine/core/Guid.h"
#include "engine/serial/Describe.h"
#include "framework/save/queries/VarOperations.h"

namespace Quorlin::VarnoxFramework {

struct OperationOnVariable {
    std::string idVariable;
    std::string value;
    VarOperations operation = VarOperations::Assign;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("idVariable", &OperationOnVariable::idVariable),
                                        Field("value", &OperationOnVariable::value),
                                        Field("operation", &OperationOnVariable::operation));
    }

    // None when the text is not a GUID.
    std::optional<engine::Guid> guidVariable() const { return engine::Guid::TryParse(idVariable); }
};

}  // namespace Quorlin::VarnoxFramework
