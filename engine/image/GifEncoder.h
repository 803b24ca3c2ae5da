#pragma once
// Animated GIFs from a sequence of same-sized pictures (giflib). Colours go
// to one fixed 252-colour palette (6 red x 7 green x 6 blue levels): quick,
// steady from frame to frame, and good enough for short clips. Alpha is
// dropped.

#include <string>
#include <vector>

#include "engine/image/CodecResult.h"
#include "engine/image/Image.h"

namespace engine {

class GifEncoder {
public:
    // `frameSeconds` per frame (GIF keeps hundredths, at least one);
    // `loops` 0 repeats for ever.
    static CodecResult<std::string> Encode(const std::vector<Image>& frames, double frameSeconds,
                                           int loops = 0);
    // The palette index a colour is written with.
    static int PaletteIndex(uint8_t r, uint8_t g, uint8_t b);
};

}  // namespace engine
