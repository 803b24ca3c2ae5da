#pragma once
// Applies QA server batches to saved variables through the store (each write
// marks it dirty, restarts the save countdown and raises the variable's
// change event). Main loop only.
//
// An operation that cannot be applied (unknown variable, an operation the
// type does not take, a value or operand that is not a number, an integer
// result that is not finite or does not fit) is logged and changes
// nothing; the batch goes on with the next one.

#include <string_view>
#include <vector>

#include "framework/save/queries/OperationOnVariable.h"

namespace Quorlin::VarnoxFramework {

class VariableBase;

class VariableOperations {
public:
    // Applies each operation in order.
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& operations);
    // True when the value was changed.
    static bool ApplyOperation(VariableBase& definition, const OperationOnVariable& operation);
    // The batch as JSON; false (logged) when the text is not such a document.
    // A malformed entry is logged and skipped.
    static bool JSONAssimilation(std::string_view json);
};

}  // namespace Quorlin::VarnoxFramework
