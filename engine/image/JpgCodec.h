#pragma once
// JPG files to and from pictures (libjpeg-turbo). Encoding drops alpha;
// decoding gives opaque RGBA. A file cut short is refused rather than
// decoded with a grey tail.

#include <string>
#include <string_view>

#include "engine/image/CodecResult.h"
#include "engine/image/Image.h"

namespace engine {

class JpgCodec {
public:
    static constexpr int kDefaultQuality = 75;

    static CodecResult<Image> Decode(std::string_view bytes, const DecodeLimits& limits = {});
    // `quality` 1..100 (clamped).
    static CodecResult<std::string> Encode(const Image& image, int quality = kDefaultQuality);
};

}  // namespace engine
