#pragma once
// PNG files to and from RGBA pictures (libpng). Any PNG colour type and bit
// depth decodes to RGBA 8-bit.

#include <string>
#include <string_view>

#include "engine/image/CodecResult.h"
#include "engine/image/Image.h"

namespace engine {

class PngCodec {
public:
    static CodecResult<Image> Decode(std::string_view bytes, const DecodeLimits& limits = {});
    static CodecResult<std::string> Encode(const Image& image);
};

}  // namespace engine
