#pragma once
// A handle to a physics body: a slot in the physics world's table and the
// generation the slot had when the body was made. Once the body is destroyed
// the slot's generation moves on, so an old handle reads as gone even after
// the slot is reused.

#include <cstdint>

namespace engine::physics {

struct BodyHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live body

    bool operator==(const BodyHandle&) const = default;
};

}  // namespace engine::physics
