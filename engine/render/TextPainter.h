#pragma once
// Turns laid-out text into a picture and puts that picture on the surface.
// The picture is drawn at the scale it was laid out at, so glyphs stay
// sharp; characters past the visible limit are left out without moving the
// others (a typewriter reveal keeps its lines still).

#include <cstdint>
#include <memory>

#include "engine/image/Image.h"
#include "engine/render/Quad.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRequest.h"

namespace engine::render {

class Painter;

// Text as a picture (rows from the top). Its top-left pixel lies at
// (left, top) pixels from the box's top-left corner.
struct TextPicture {
    Image image;
    float left = 0, top = 0;
    float scale = 1;     // pixels per box unit
    uint64_t stamp = 0;  // names the picture for the texture caches
};

class TextPainter {
public:
    static TextPicture Render(const TextRequest& request);
    static TextPicture Paint(const TextLayout& layout, float scale, int maxVisibleCharacters);
    // Draws the picture of text laid out in the local box (lower-left x, y; width, height).
    static void Draw(Painter& painter, const std::shared_ptr<const TextPicture>& picture,
                     const LocalFrame& frame, float x, float y, float width, float height,
                     Color tint);
};

}  // namespace engine::render
