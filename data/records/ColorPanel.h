/*
 * Pairs a float colour with a type number and describes both as record fields.
 */
#pragma once
// A custom colour saved by the editor's colour picker.

#include <cstdint>
#include <string_view>

#include "data/records/RecordField.h"
#include "engine/core/Math.h"

class ColorPanel {
public:
    // A default panel starts with all four channels at 0.
    engine::Color color{0, 0, 0, 0};
    int32_t tipoColor = 0;  // 0 normal, 1 skin

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("color", &ColorPanel::color, "Color", 0),
            RecordField("tipoColor", &ColorPanel::tipoColor, "TipoColor", 1));
    }

    ColorPanel() = default;
    // Neither argument is checked, so a tipoColor other than 0 or 1 is stored as given.
    ColorPanel(engine::Color color, int32_t tipoColor) : color(color), tipoColor(tipoColor) {}

    bool operator==(const ColorPanel&) const = default;
};
