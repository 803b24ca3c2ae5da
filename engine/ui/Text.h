#pragma once
// A label. With rich text on, style tags split the text into runs (see
// RichTextParser); maxVisibleCharacters shows only the first characters of
// the visible text (tags never count), for typewriter effects.
//
// Preferred sizes come from a measurer: the renderer installs one that knows
// the real fonts; until then an estimate of half the font size per character
// (a full size for wide scripts) and 1.2 font sizes per line is used.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT("engine.ui.Text")
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    // Size of the text laid out at most `wrapWidth` wide (no limit when negative).
    using Measurer = std::function<Vector2(const Text& text, float wrapWidth)>;

    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    FontPtr font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool isRightToLeftText = false;
    int maxVisibleCharacters = 99999;

    // Every run of the text (no visible limit).
    std::vector<TextRun> AllRuns() const;
    // The runs as drawn: cut at maxVisibleCharacters.
    std::vector<TextRun> Runs() const;
    // The visible text without tags, cut at maxVisibleCharacters.
    std::string VisibleText() const;
    // Characters of the text without tags (code points), whatever the visible limit.
    int characterCount() const;
    // Lays the text out again now (the measurer and the renderer read it on demand).
    void ForceMeshUpdate() {}

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

    static void SetMeasurer(Measurer measurer);
    static Vector2 EstimateSize(const Text& text, float wrapWidth);

private:
    Vector2 Measure(float wrapWidth) const;
};

}  // namespace engine::ui
