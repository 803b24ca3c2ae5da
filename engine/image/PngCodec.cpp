/*
 * Converts between PNG bytes and RGBA pictures with libpng's simplified in-memory interface.
 * Decode reads the header, checks the size and then decodes into a buffer that the Image takes
 * over. Encode runs the writer twice, first to learn the size and then to fill a string.
 */
#include "engine/image/PngCodec.h"

#include <png.h>

#include <vector>

namespace engine {

namespace {

// Frees what libpng holds for the image whatever way we leave.
struct PngImage {
    // libpng expects the structure zeroed apart from the version, which the constructor sets.
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    std::string Message() const { return std::string("PNG: ") + image.message; }
};

}  // namespace

CodecResult<Image> PngCodec::Decode(std::string_view bytes, const DecodeLimits& limits) {
    if (bytes.empty()) return CodecResult<Image>::Fail("PNG: no data");
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return CodecResult<Image>::Fail(png.Message());
    // Known from the header alone, so the limits are checked before the pixel buffer is allocated.
    png_uint_32 width = png.image.width, height = png.image.height;
    if (width == 0 || height == 0 || width > static_cast<png_uint_32>(limits.maxWidth) ||
        height > static_cast<png_uint_32>(limits.maxHeight))
        return CodecResult<Image>::Fail("PNG: picture of " + std::to_string(width) + "x" +
                                        std::to_string(height) + " is too large");
    // Replaces the file's own format and makes libpng convert to it. PNG_IMAGE_SIZE depends on the
    // format, so this has to come first.
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png.image));
    // A row stride of 0 means tightly packed rows, the layout Image::FromRgba checks for.
    if (!png_image_finish_read(&png.image, nullptr, pixels.data(), 0, nullptr))
        return CodecResult<Image>::Fail(png.Message());
    auto image =
        Image::FromRgba(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
    if (!image) return CodecResult<Image>::Fail("PNG: unexpected pixel layout");
    return CodecResult<Image>::Ok(std::move(*image));
}

CodecResult<std::string> PngCodec::Encode(const Image& image) {
    if (image.empty()) return CodecResult<std::string>::Fail("PNG: empty picture");
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width());
    png.image.height = static_cast<png_uint_32>(image.height());
    png.image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output memory libpng only works out the size needed and puts it in `size`.
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, image.pixels().data(), 0,
                                   nullptr))
        return CodecResult<std::string>::Fail(png.Message());
    std::string out(size, '\0');
    // Here `size` goes in as the room available and comes back as the bytes written, to which the
    // string is then trimmed.
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, image.pixels().data(), 0,
                                   nullptr))
        return CodecResult<std::string>::Fail(png.Message());
    out.resize(size);
    return CodecResult<std::string>::Ok(std::move(out));
}

}  // namespace engine
