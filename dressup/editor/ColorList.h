#pragma once
// The palettes of the random outfit, as 8-bit colours.

#include <array>

#include "data/records/Color32.h"

class ColorList {
public:
    static const std::array<Color32, 6>& coloresPiel();
    static const std::array<Color32, 6>& coloresOjos();
    static const std::array<Color32, 14>& coloresCompletos();
};
