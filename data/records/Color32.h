#pragma once
// A colour as four 8-bit channels, the form the board stores.

#include <cstdint>
#include <string_view>

#include "data/records/RecordField.h"

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("r", &Color32::r, "r", 0), RecordField("g", &Color32::g, "g", 1),
            RecordField("b", &Color32::b, "b", 2), RecordField("a", &Color32::a, "a", 3));
    }
};
