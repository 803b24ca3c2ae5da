#pragma once
// Text laid out in pixels: words measured with the real faces, broken into
// lines at spaces (and between Chinese or Japanese characters) to fit the
// box, lines aligned in it. Right-to-left paragraphs place their words from
// the right; Arabic and Hebrew words are shaped right to left.
//
// Coordinates: pixels from the box's top-left corner, y down.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextRequest.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

class FontLibrary;

struct TextSegment {
    std::string text;
    TTF_Font* font = nullptr;
    bool rightToLeft = false;
    Color color;
    float x = 0;         // left edge
    float baseline = 0;  // y of the baseline
    float width = 0;
    int firstChar = 0;  // index of its first character in the whole text
    int charCount = 0;
};

class TextLayout {
public:
    static TextLayout Build(const TextRequest& request, FontLibrary& fonts);
    // Sets the face's shaping direction (and script) for a right-to-left stretch of `text`,
    // or back to left to right; set around each measure or draw.
    static void SetDirection(TTF_Font* font, const std::string& text, bool rightToLeft);

    std::vector<TextSegment> segments;
    int lineCount = 0;
    float widest = 0;       // the widest line
    float blockHeight = 0;  // all lines, as laid out
    // The area the drawn pixels can cover, in box pixels.
    float left = 0, top = 0, right = 0, bottom = 0;
    bool fits = true;  // nothing was cut for height or width
};

}  // namespace engine::render
