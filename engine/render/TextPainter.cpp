/*
 * Paints laid-out text into an image and hands that image to a painter as a textured quad. Render
 * builds the layout and passes it to Paint, which sizes the image from the layout's bounds and
 * stamps each visible segment into it. Draw runs separately on the finished picture, turning its
 * pixel offsets back into box units through the scale it was painted at.
 */
#include "engine/render/TextPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Blend.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Painter.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/Utf8.h"

namespace engine::render {

namespace {

// Limits each side of the picture; glyph pixels past the limit are skipped in Stamp.
constexpr int kMaxPictureSide = 4096;

int Channel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Draws one segment's glyphs (white coverage from SDL2_ttf) in its colour.
void Stamp(Image& image, const TextSegment& segment, const std::string& text, float dx, float dy) {
    // The direction is a setting of the face, which other segments may use too, so it goes back to
    // left to right straight after rendering, even when that failed.
    if (segment.rightToLeft) TextLayout::SetDirection(segment.font, text, true);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(segment.font, text.c_str(), {255, 255, 255, 255});
    if (segment.rightToLeft) TextLayout::SetDirection(segment.font, text, false);
    if (!glyphs) return;
    // The loop below reads 32-bit pixels with coverage in the top byte. Any other format is
    // converted into a second surface, which then has to be freed separately.
    SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? glyphs
                            : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        // A segment shown in part (typewriter) keeps its place; right-to-left text grows leftwards.
        float left = segment.rightToLeft ? segment.x + segment.width - argb->w : segment.x;
        int ox = static_cast<int>(std::lround(left - dx));
        int oy =
            static_cast<int>(std::lround(segment.baseline - TTF_FontAscent(segment.font) - dy));
        int r = Channel(segment.color.r), g = Channel(segment.color.g),
            b = Channel(segment.color.b);
        int a = Channel(segment.color.a);
        for (int y = 0; y < argb->h; ++y) {
            int ty = oy + y;
            if (ty < 0 || ty >= image.height()) continue;
            auto* src = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
            uint8_t* row = image.Row(ty);
            for (int x = 0; x < argb->w; ++x) {
                int tx = ox + x;
                int coverage = static_cast<int>(src[x] >> 24);
                if (tx < 0 || tx >= image.width() || coverage == 0) continue;
                // Coverage is multiplied by the segment's alpha, so translucent text keeps its
                // soft edges.
                BlendOver(row + static_cast<size_t>(tx) * 4, r, g, b, Div255(coverage * a));
            }
        }
    }
    if (argb != glyphs) SDL_FreeSurface(argb);
    SDL_FreeSurface(glyphs);
}

}  // namespace

TextPicture TextPainter::Render(const TextRequest& request) {
    TextLayout layout = TextLayout::Build(request, FontLibrary::Shared());
    return Paint(layout, request.scale, request.maxVisibleCharacters);
}

TextPicture TextPainter::Paint(const TextLayout& layout, float scale, int maxVisibleCharacters) {
    TextPicture picture;
    picture.scale = scale;
    // Each painting gets its own stamp, so a texture cached for an earlier picture is not taken
    // for this one.
    picture.stamp = ui::Texture2D::NextStamp();
    // With nothing to show the image stays empty, and Draw skips it.
    if (layout.segments.empty() || maxVisibleCharacters <= 0) return picture;
    int tallest = 0;
    for (const TextSegment& p : layout.segments)
        tallest = std::max(tallest, TTF_FontHeight(p.font));
    // A tallest face of 24 pixels gives ceil(7.2) + 2 = 10 pixels on each side.
    float pad = std::ceil(tallest * 0.3f) + 2;  // room for overhanging glyphs
    // Rounded down to a whole pixel and often negative: a layout starting at 0 with a pad of 10
    // puts the picture's left at -10.
    picture.left = std::floor(layout.left - pad);
    picture.top = std::floor(layout.top - pad);
    int w = static_cast<int>(std::ceil(layout.right + pad - picture.left));
    int h = static_cast<int>(std::ceil(layout.bottom + pad - picture.top));
    picture.image = Image(std::min(w, kMaxPictureSide), std::min(h, kMaxPictureSide));
    for (const TextSegment& p : layout.segments) {
        if (p.firstChar >= maxVisibleCharacters) continue;
        // With a limit of 7, a segment of 4 characters starting at 5 shows its first 2.
        int shown = std::min(p.charCount, maxVisibleCharacters - p.firstChar);
        std::string text =
            shown == p.charCount ? p.text : ui::Utf8::Prefix(p.text, static_cast<size_t>(shown));
        Stamp(picture.image, p, text, picture.left, picture.top);
    }
    return picture;
}

void TextPainter::Draw(Painter& painter, const std::shared_ptr<const TextPicture>& shared,
                       const LocalFrame& frame, float x, float y, float /*width*/, float height,
                       Color tint) {
    if (!shared) return;
    const TextPicture& picture = *shared;
    if (picture.image.empty() || picture.scale <= 0) return;
    float w = picture.image.width() / picture.scale, h = picture.image.height() / picture.scale;
    float localLeft = x + picture.left / picture.scale;
    // The box's y runs up while the picture's top runs down. With y 0, height 100, top -10, scale
    // 2 and an image 60 high, h is 30 and the bottom lands at 100 + 5 - 30 = 75.
    float localBottom = y + height - picture.top / picture.scale - h;
    Quad quad = frame.QuadOf(localLeft, localBottom, w, h);
    TexturePatch patch;
    patch.rgba = picture.image.pixels().data();
    patch.width = picture.image.width();
    patch.height = picture.image.height();
    patch.rowsFromTop = true;
    patch.x0 = 0;
    patch.y0 = 0;
    patch.x1 = static_cast<float>(patch.width);
    patch.y1 = static_cast<float>(patch.height);
    patch.stamp = picture.stamp;
    // Shares ownership of the picture, because the patch holds only a bare pointer to its pixels.
    patch.keep = shared;
    // Upright and at its own scale: copy pixel for pixel, on whole pixels, rather than blur.
    bool upright = std::abs(frame.ex.y) < 1e-4f && std::abs(frame.ey.x) < 1e-4f && frame.ex.x > 0 &&
                   frame.ey.y < 0;
    patch.smooth = !(upright && std::abs(frame.PixelsPerUnit() - picture.scale) < 0.01f);
    if (!patch.smooth) {
        // The quad's top-left corner on a pixel corner.
        Vector2 topLeft = quad.origin + quad.v;
        quad.u = {static_cast<float>(patch.width), 0};
        quad.v = {0, -static_cast<float>(patch.height)};
        // The origin is the lower-left corner and v points up the screen. A top-left of (10.4,
        // 20.6) on a picture 30 high rounds to (10, 21), so the origin becomes (10, 51).
        quad.origin = Vector2{std::round(topLeft.x), std::round(topLeft.y)} - quad.v;
    }
    painter.Draw(quad, patch, tint);
}

}  // namespace engine::render
