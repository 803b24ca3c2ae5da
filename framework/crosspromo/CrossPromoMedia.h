#pragma once
// One picture of a promoted app: its file name (under the app's media folder
// and under the media address), the size it is made for, and whether
// placements may show it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Describe.h"

namespace QuorlinCrossPromo {

struct CrossPromoMedia {
    enum class ImageSize {
        InterstitialLandscape = 0,
        InterstitialPortrait = 1,
        InlineRectangle = 2,
        Rectangle = 3,
        Banner = 4,
        LargeBanner = 5,
        Icon = 6,
    };

    std::string filename;
    std::string imageSize;  // a size name, such as "ICON_128x128"
    bool enabled = false;

    // The text a media record's `imageSize` must equal, case included.
    static std::string_view SizeName(ImageSize size);
    // The value's own name ("InterstitialPortrait"), as logs show it.
    static std::string_view ValueName(ImageSize size);

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("filename", &CrossPromoMedia::filename),
                                        Field("imageSize", &CrossPromoMedia::imageSize),
                                        Field("enabled", &CrossPromoMedia::enabled));
    }
};

}  // namespace QuorlinCrossPromo
