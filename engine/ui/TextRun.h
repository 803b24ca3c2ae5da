#pragma once
// A stretch of label text in one style, as the rich-text tags left it.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color;
    float size = 0;                    // font size in canvas units
    std::vector<std::string> effects;  // other open tags, outermost first ("wave", "link=x")
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine::ui
