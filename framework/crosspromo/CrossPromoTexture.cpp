/*
 * Turns a picture file into a sprite: the bytes are read whole, decoded, flipped and moved into a
 * new texture. A failure at reading or decoding ends in a null sprite, without a log line from
 * here.
 */
#include "framework/crosspromo/CrossPromoTexture.h"

#include <string_view>

#include "engine/image/JpgCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"

namespace QuorlinCrossPromo {

namespace {

std::optional<engine::Image> Decode(std::string_view bytes) {
    constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    constexpr std::string_view kJpg = "\xFF\xD8\xFF";
    // The leading bytes choose the decoder, so a PNG stored under a .jpg name still loads. A
    // decoder that fails falls through to the nullopt below.
    if (bytes.starts_with(kPng)) {
        auto decoded = engine::PngCodec::Decode(bytes);
        if (decoded) return std::move(decoded).value();
    } else if (bytes.starts_with(kJpg)) {
        auto decoded = engine::JpgCodec::Decode(bytes);
        if (decoded) return std::move(decoded).value();
    }
    return std::nullopt;
}

}  // namespace

engine::ui::SpritePtr CrossPromoTexture::LoadSprite(const std::filesystem::path& path) {
    auto bytes = engine::Files::ReadAll(path);
    if (!bytes) return nullptr;
    auto image = Decode(*bytes);
    if (!image || image->empty()) return nullptr;
    image->FlipVertical();  // textures keep their rows from the bottom
    auto texture =
        engine::ui::Texture2D::Create(path.filename().string(), image->width(), image->height());
    // Only the pixel buffer is moved out; the width and height are still read from the image
    // afterwards.
    texture->rgba() = std::move(image->pixels());
    auto size = engine::ui::Rect(0, 0, static_cast<float>(image->width()),
                                 static_cast<float>(image->height()));
    return engine::ui::Sprite::Create(texture, size);
}

}  // namespace QuorlinCrossPromo
