#pragma once
// What the QA server can do to a saved variable. The numbers are the
// server's; Floor is really the v-th root, and the server relies on that.

#include <cstdint>
#include <string>

namespace Quorlin::VarnoxFramework {

enum class VarOperations : int32_t {
    Reset = -1,
    Assign = 0,
    Negation = 1,
    Addition = 2,
    Subtraction = 3,
    Multiplication = 4,
    Division = 5,
    Modulus = 6,
    Exponentiation = 7,
    Floor = 8,
};

// The member name ("Addition"); the number for a code outside the enum.
std::string VarOperationName(VarOperations operation);

}  // namespace Quorlin::VarnoxFramework
