/*
 * Computes a name's CRC-32 byte by byte, using a table built at compile time.
 */
#include "engine/anim/StateHash.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Eight rounds, one per bit, give the effect of a whole byte.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kTable = MakeTable();
}  // namespace

// Bytes are hashed as they are, so upper and lower case give different ids.
int StateHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : name) crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine
