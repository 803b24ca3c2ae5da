/*
 * Gives the two texts of an image size, its size name and its own name, both read from one row of
 * a shared table.
 */
#include "framework/crosspromo/CrossPromoMedia.h"

#include <array>

namespace QuorlinCrossPromo {

namespace {

struct SizeNames {
    std::string_view value;
    std::string_view size;
};

// The rows follow the enum's numbers, because Find uses the number as the index: Icon = 6 reads
// the seventh row.
constexpr std::array<SizeNames, 7> kNames{{
    {"InterstitialLandscape", "INTERSTITIAL_LANDSCAPE_2048x1536"},
    {"InterstitialPortrait", "INTERSTITIAL_PORTRAIT_1536x2048"},
    {"InlineRectangle", "INLINE_RECTANGLE_600x500"},
    {"Rectangle", "RECTANGLE_800x800"},
    {"Banner", "BANNER_640x100"},
    {"LargeBanner", "LARGE_BANNER_640x200"},
    {"Icon", "ICON_128x128"},
}};

const SizeNames* Find(CrossPromoMedia::ImageSize size) {
    auto index = static_cast<size_t>(size);
    // A negative number cast to size_t turns huge, so this one test rejects both ends.
    return index < kNames.size() ? &kNames[index] : nullptr;
}

}  // namespace

std::string_view CrossPromoMedia::SizeName(ImageSize size) {
    const SizeNames* names = Find(size);
    return names ? names->size : std::string_view{};
}

std::string_view CrossPromoMedia::ValueName(ImageSize size) {
    const SizeNames* names = Find(size);
    return names ? names->value : std::string_view{};
}

}  // namespace QuorlinCrossPromo
