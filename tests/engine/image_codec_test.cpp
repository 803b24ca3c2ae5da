// PNG, JPG and GIF coding: round trips, and bad bytes refused without harm.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/image/GifEncoder.h"
#include "engine/image/JpgCodec.h"
#include "engine/image/PngCodec.h"

namespace {

using engine::Image;
using engine::Pixel;

// Four coloured quadrants with a transparent corner pixel: enough to catch
// swapped channels, flipped rows and lost alpha.
Image Quadrants(int width = 32, int height = 24) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool right = x >= width / 2, bottom = y >= height / 2;
            Pixel p = !right && !bottom  ? Pixel{255, 0, 0, 255}
                      : right && !bottom ? Pixel{0, 255, 0, 255}
                      : !right           ? Pixel{0, 0, 255, 255}
                                         : Pixel{255, 255, 255, 255};
            image.SetPixel(x, y, p);
        }
    // The pixel keeps a colour although its alpha is 0, so a codec that blanks or premultiplies
    // transparent pixels fails the PNG round trip.
    image.SetPixel(0, 0, {10, 20, 30, 0});
    return image;
}

// Coordinates fit a byte up to a size of 256. The x ^ y channel adds fine detail, which makes the
// compressed picture data long.
Image Texture(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.SetPixel(x, y, {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255});
    return image;
}

// Colours may differ by the tolerance but alpha must be equal. The byte operands are promoted to
// int, so the differences can be negative and do not wrap.
bool Near(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && a.a == b.a;
}

TEST(PngCodecTest, RoundTripKeepsEveryPixel) {
    Image original = Quadrants();
    auto encoded = engine::PngCodec::Encode(original);
    ASSERT_TRUE(encoded) << encoded.error();
    auto decoded = engine::PngCodec::Decode(encoded.value());
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value().width(), 32);
    EXPECT_EQ(decoded.value().height(), 24);
    // PNG is lossless, so the comparison is exact and takes in the transparent corner.
    EXPECT_EQ(decoded.value().pixels(), original.pixels());
}

TEST(JpgCodecTest, RoundTripKeepsSizeAndColoursOpaque) {
    Image original = Quadrants();
    auto encoded = engine::JpgCodec::Encode(original, 95);
    ASSERT_TRUE(encoded) << encoded.error();
    auto decoded = engine::JpgCodec::Decode(encoded.value());
    ASSERT_TRUE(decoded) << decoded.error();
    const Image& image = decoded.value();
    ASSERT_EQ(image.width(), 32);
    ASSERT_EQ(image.height(), 24);
    // Away from edges, where compression blurs least.
    EXPECT_TRUE(Near(image.GetPixel(4, 4), {255, 0, 0, 255}, 12));
    // A quadrant is 16 by 12 pixels and the sample points lie at least 8 pixels from the inner
    // borders.
    EXPECT_TRUE(Near(image.GetPixel(28, 4), {0, 255, 0, 255}, 12));
    EXPECT_TRUE(Near(image.GetPixel(4, 20), {0, 0, 255, 255}, 12));
    EXPECT_TRUE(Near(image.GetPixel(28, 20), {255, 255, 255, 255}, 12));
    // This pixel had alpha 0 in the original; JPG stores no alpha, so it comes back opaque.
    EXPECT_EQ(image.GetPixel(0, 0).a, 255);
    // Lower quality, smaller file.
    EXPECT_LT(engine::JpgCodec::Encode(Quadrants(), 20).value().size(), encoded.value().size());
}

TEST(ImageCodecTest, BadBytesGiveAnErrorForEveryDecoder) {
    const std::string png = engine::PngCodec::Encode(Quadrants()).value();
    const std::string jpg = engine::JpgCodec::Encode(Quadrants(), 90).value();
    // Large enough that a cut lands in the picture data, past the tables.
    const std::string bigJpg = engine::JpgCodec::Encode(Texture(256), 90).value();
    std::string pngHugeHeader = png;  // width field of the IHDR chunk set to 2^31-1
    // The width starts at byte 16, after the 8-byte signature and the 4-byte length and 4-byte
    // type of the chunk. A decoder that allocated from this header unchecked would ask for a huge
    // buffer.
    pngHugeHeader.replace(16, 4, std::string("\x7F\xFF\xFF\xFF", 4));
    // The cases cover empty input, plain text, a run of one byte, files cut short, a false size,
    // and a PNG signature with JPG data behind it.
    const std::string cases[] = {
        "",
        "not a picture at all",
        std::string(1000, '\xFF'),
        png.substr(0, png.size() / 2),
        jpg.substr(0, jpg.size() / 2),
        bigJpg.substr(0, bigJpg.size() * 3 / 4),
        pngHugeHeader,
        png.substr(0, 8) + jpg,
    };
    // Each input goes to both decoders, which must refuse it with a message that is not empty.
    for (const std::string& bytes : cases) {
        auto asPng = engine::PngCodec::Decode(bytes);
        auto asJpg = engine::JpgCodec::Decode(bytes);
        bool isWholeJpg = bytes == jpg;
        EXPECT_FALSE(asPng) << bytes.size();
        EXPECT_FALSE(asPng.error().empty());
        if (!isWholeJpg) {
            EXPECT_FALSE(asJpg) << bytes.size();
            EXPECT_FALSE(asJpg.error().empty());
        }
    }
}

TEST(ImageCodecTest, PicturesBeyondTheLimitsAreRefused) {
    const std::string png = engine::PngCodec::Encode(Quadrants(32, 24)).value();
    const std::string jpg = engine::JpgCodec::Encode(Quadrants(32, 24)).value();
    // PNG bytes of this same picture decode under the default limits in the round trip above, so
    // here it is the limits that cause the refusal.
    engine::DecodeLimits small{16, 16};
    EXPECT_FALSE(engine::PngCodec::Decode(png, small));
    EXPECT_FALSE(engine::JpgCodec::Decode(jpg, small));
    // A default Image has no pixels, so there is nothing to encode.
    EXPECT_FALSE(engine::PngCodec::Encode(Image()));
    EXPECT_FALSE(engine::JpgCodec::Encode(Image()));
}

// Read callback for giflib. UserData points to a string_view of the bytes not yet read; each call
// copies from its front and shortens it, so the next call carries on from there. Near the end it
// returns fewer bytes than asked for, and 0 once the view is empty, which giflib takes as a failed
// read.
int ReadFromString(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<std::string_view*>(gif->UserData);
    int n = std::min<int>(length, static_cast<int>(source->size()));
    std::copy_n(source->data(), n, out);
    source->remove_prefix(n);
    return n;
}

TEST(GifEncoderTest, FramesDecodeWithTheirDelayAndNearestPaletteColours) {
    Image red(8, 4), blue(8, 4);
    red.Fill({255, 0, 0, 255});
    // Blue is 250 on purpose: it is not a palette colour, and the check below expects the nearest
    // one, 255.
    blue.Fill({0, 0, 250, 255});
    auto encoded = engine::GifEncoder::Encode({red, blue, red}, 0.1);
    ASSERT_TRUE(encoded) << encoded.error();

    // The view points into the encoded string, and giflib keeps the address of the view itself, so
    // both must live until the file is closed.
    std::string_view source = encoded.value();
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadFromString, &error);
    ASSERT_NE(gif, nullptr);
    // Slurp reads the whole file, which fills the ImageCount and SavedImages used below.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 3);
    EXPECT_EQ(gif->SWidth, 8);
    EXPECT_EQ(gif->SHeight, 4);
    GraphicsControlBlock control;
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 1, &control), GIF_OK);
    // GIF counts delays in hundredths of a second, so 0.1 s becomes 10.
    EXPECT_EQ(control.DelayTime, 10);
    // The raster holds palette indexes, not colours, so the first pixel of the second frame is
    // looked up in the shared colour map.
    GifColorType second = gif->SColorMap->Colors[gif->SavedImages[1].RasterBits[0]];
    EXPECT_EQ(second.Red, 0);
    EXPECT_EQ(second.Green, 0);
    EXPECT_EQ(second.Blue, 255);
    DGifCloseFile(gif, &error);

    // An empty list of frames is refused, and so is a frame whose size differs from the first, 4
    // by 4 against 8 by 4.
    EXPECT_FALSE(engine::GifEncoder::Encode({}, 0.1));
    EXPECT_FALSE(engine::GifEncoder::Encode({red, Image(4, 4)}, 0.1));
}

}  // namespace
