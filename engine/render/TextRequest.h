#pragma once
// What to lay out: styled runs in a box, with the label's settings. Sizes are
// in the units the box is given in; `scale` turns them into pixels.

#include <climits>
#include <string>
#include <vector>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace engine::render {

struct TextRequest {
    std::vector<ui::TextRun> runs;
    std::string fontPath;  // empty: the default faces
    float width = 0;       // the box; wrapping and alignment work in it
    float height = 0;
    float scale = 1;  // pixels per unit
    bool wrap = true;
    bool truncate = true;  // lines that don't fit the box's height are left out
    float lineSpacing = 1;
    ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
    bool rightToLeft = false;
    int maxVisibleCharacters = INT_MAX;
    // Best fit: the largest base size in [bestFitMin, bestFitMax] whose text fits the box.
    bool bestFit = false;
    int bestFitMin = 10, bestFitMax = 40;
    float baseSize = 14;  // the label's own size, which best fit replaces
};

}  // namespace engine::render
