/*
 * Encodes equal-sized RGBA pictures as one animated GIF held in a string. Encode checks its input
 * first, then has giflib write the screen descriptor with the shared palette, the loop extension
 * and the frames in order, while WriteToString collects the bytes. PaletteIndex computes an index
 * by arithmetic instead of searching the palette, so its formula and the layout filled in by
 * MakePalette have to change together.
 */
#include "engine/image/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {

constexpr int kRedLevels = 6, kGreenLevels = 7, kBlueLevels = 6;

// Adding 127 before the division rounds to the nearest level: with 6 levels, 128 gives (640 + 127)
// / 255 = 3.
int Level(uint8_t value, int levels) {
    return (value * (levels - 1) + 127) / 255;
}

// Spreads the levels evenly so that the first is 0 and the last 255; level 3 of 6 becomes (765 +
// 2) / 5 = 153.
GifByteType LevelValue(int level, int levels) {
    return static_cast<GifByteType>((level * 255 + (levels - 1) / 2) / (levels - 1));
}

// UserData is the string Encode passed to EGifOpen. giflib takes a return value other than
// `length` as a failed write.
int WriteToString(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// A GIF colour table has a power-of-two size, so 256 entries are made for 252 colours and the last
// four stay black. The pointer is null when the allocation fails.
std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> MakePalette() {
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    if (map) {
        for (int i = 0; i < 256; ++i) map->Colors[i] = {0, 0, 0};
        for (int r = 0; r < kRedLevels; ++r)
            for (int g = 0; g < kGreenLevels; ++g)
                for (int b = 0; b < kBlueLevels; ++b)
                    map->Colors[(r * kGreenLevels + g) * kBlueLevels + b] = {
                        LevelValue(r, kRedLevels), LevelValue(g, kGreenLevels),
                        LevelValue(b, kBlueLevels)};
    }
    return {map, GifFreeMapObject};
}

bool PutLoopExtension(GifFileType* gif, int loops) {
    static const char kNetscape[] = "NETSCAPE2.0";
    // A sub-block id of 1, then the loop count with its low byte first: 300 is written as 0x2C,
    // 0x01. Encode has already clamped the count to 16 bits.
    GifByteType count[3] = {1, static_cast<GifByteType>(loops & 0xFF),
                            static_cast<GifByteType>((loops >> 8) & 0xFF)};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kNetscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, count) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, const Image& frame, int delay) {
    // The graphics control extension applies to the image that follows it, so it has to be written
    // before the image descriptor.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK) return false;
    // No local colour map is given, so the frame uses the palette of the screen descriptor.
    if (EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, nullptr) != GIF_OK)
        return false;
    std::vector<GifPixelType> line(frame.width());
    for (int y = 0; y < frame.height(); ++y) {
        const uint8_t* row = frame.Row(y);
        for (int x = 0; x < frame.width(); ++x, row += 4)
            line[x] = static_cast<GifPixelType>(GifEncoder::PaletteIndex(row[0], row[1], row[2]));
        if (EGifPutLine(gif, line.data(), frame.width()) != GIF_OK) return false;
    }
    return true;
}

// Closes the file if there is one and turns `code` into the error text. The close reports into its
// own variable, so the first error is the one returned.
CodecResult<std::string> Failure(GifFileType* gif, int code) {
    int closeError = 0;
    if (gif) EGifCloseFile(gif, &closeError);
    const char* text = GifErrorString(code);
    return CodecResult<std::string>::Fail(std::string("GIF: ") + (text ? text : "write failed"));
}

}  // namespace

int GifEncoder::PaletteIndex(uint8_t r, uint8_t g, uint8_t b) {
    // Red is the slowest-changing digit and blue the fastest. Grey 128 has level 3 in each
    // channel: (3 * 7 + 3) * 6 + 3 = 147.
    return (Level(r, kRedLevels) * kGreenLevels + Level(g, kGreenLevels)) * kBlueLevels +
           Level(b, kBlueLevels);
}

CodecResult<std::string> GifEncoder::Encode(const std::vector<Image>& frames, double frameSeconds,
                                            int loops) {
    if (frames.empty() || frames.front().empty())
        return CodecResult<std::string>::Fail("GIF: no frames");
    const int width = frames.front().width(), height = frames.front().height();
    // GIF stores picture sides as 16-bit numbers.
    if (width > 0xFFFF || height > 0xFFFF) return CodecResult<std::string>::Fail("GIF: too large");
    for (const Image& frame : frames)
        if (frame.width() != width || frame.height() != height)
            return CodecResult<std::string>::Fail("GIF: frames differ in size");
    // 0.033 seconds becomes 3 hundredths. NaN and infinity are replaced here because clamping
    // would not make NaN fit for the cast to int.
    double hundredths = std::isfinite(frameSeconds) ? std::round(frameSeconds * 100.0) : 1.0;
    int delay = static_cast<int>(std::clamp(hundredths, 1.0, 65535.0));

    auto palette = MakePalette();
    if (!palette) return CodecResult<std::string>::Fail("GIF: out of memory");
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToString, &error);
    if (!gif) return Failure(nullptr, error);
    // Selects GIF89a, the version that has extension blocks.
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, width, height, 8, 0, palette.get()) != GIF_OK ||
        !PutLoopExtension(gif, std::clamp(loops, 0, 0xFFFF)))
        return Failure(gif, gif->Error);
    for (const Image& frame : frames)
        if (!PutFrame(gif, frame, delay)) return Failure(gif, gif->Error);
    // Closing writes the end marker, so `out` is a complete file only after this succeeds.
    if (EGifCloseFile(gif, &error) != GIF_OK) return Failure(nullptr, error);
    return CodecResult<std::string>::Ok(std::move(out));
}

}  // namespace engine
