/*
 * Looks an operation's name up in a table that must stay in code order.
 */
#include "framework/save/queries/VarOperations.h"

#include <array>

#include "engine/core/NumberText.h"

namespace Quorlin::VarnoxFramework {

std::string VarOperationName(VarOperations operation) {
    static constexpr std::array<const char*, 10> kNames = {
        "Reset",          "Assign",   "Negation", "Addition",       "Subtraction",
        "Multiplication", "Division", "Modulus",  "Exponentiation", "Floor"};
    int32_t code = static_cast<int32_t>(operation);
    // Codes start at -1, so the index is shifted by one: Addition, code 2, reads kNames[3].
    if (code >= -1 && code <= 8) return kNames[code + 1];
    return engine::NumberText::FormatInt(code);
}

}  // namespace Quorlin::VarnoxFramework
