#pragma once
// Source of new variable GUIDs.

#include <cstdint>

#include "engine/core/Guid.h"

namespace Quorlin::VarnoxFramework {

class IdGenerator {
public:
    static constexpr int64_t baseDateTime = 1000000;

    static engine::Guid Generate();
    // The last decimal digit, with the sign of the value.
    static int32_t lastDigit(int32_t value) { return value % 10; }
};

}  // namespace Quorlin::VarnoxFramework
