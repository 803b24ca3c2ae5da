#pragma once
// A 16-byte identifier. Bytes are kept in the order the text shows them
// (8-4-4-4-12, most significant first), so ordering compares them as the text
// would. Text is lower-case; parsing ignores case and surrounding white space.
//
// Forms: "D" 00000000-0000-0000-0000-000000000000 (the default), "N" 32 digits,
// "B" {D}, "P" (D), "X" {0x00000000,0x0000,0x0000,{0x00,...}}.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // A random (version 4) GUID from its own device-seeded stream, so fixing the
    // game's random seed never makes GUIDs repeat.
    static Guid NewGuid();
    // Any of the D, N, B, P forms (X too).
    static std::optional<Guid> TryParse(std::string_view text);
    // Only the given form ("D", "N", "B", "P" or "X").
    static std::optional<Guid> TryParseExact(std::string_view text, std::string_view format);

    const Bytes& GetBytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    std::string ToString() const;
    // Unknown formats are logged and give the D form.
    std::string ToString(std::string_view format) const;

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes_{};
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    size_t operator()(const engine::Guid& g) const noexcept {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (uint8_t b : g.GetBytes()) h = (h ^ b) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};
