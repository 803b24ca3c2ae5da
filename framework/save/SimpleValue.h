#pragma once
// A value of one of the six simple saved-variable types. The alternatives are
// in type-code order, so index() is the code of the value's type.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/DateTime.h"

namespace Quorlin::VarnoxFramework {

using SimpleValue = std::variant<int32_t, float, std::string, bool, engine::DateTime, double>;

}  // namespace Quorlin::VarnoxFramework
