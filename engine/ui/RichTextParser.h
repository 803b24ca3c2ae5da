#pragma once
// Splits label text at its style tags: <b>, <i>, <color=#RRGGBB[AA]|name>,
// <size=N|N%|+N|-N>, <br>, and the effect and layout tags a rich label
// understands (<wave>, <u>, <link=...>, ...), which are kept on the runs for
// the renderer. Anything else that looks like a tag, a malformed value or a
// lone "<", stays as text; a closing tag with nothing open is dropped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine::ui {

class RichTextParser {
public:
    struct Style {
        Color color;
        float size = 14;
        bool bold = false;
        bool italic = false;
    };

    static std::vector<TextRun> Parse(std::string_view text, const Style& base);
    // The text without its tags.
    static std::string StripTags(std::string_view text);
    // The first `count` code points of the runs' text.
    static std::vector<TextRun> Truncate(const std::vector<TextRun>& runs, size_t count);
    // Adds a custom effect tag name (lower case) that labels hide and keep on their runs.
    static void RegisterEffectTag(std::string name);
    static bool IsEffectTag(std::string_view name);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; false when malformed.
    static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace engine::ui
