/*
 * Turns a label's string and style fields into styled runs and answers layout's questions about
 * its size. AllRuns is the source for the rest: Runs cuts its result for drawing, while the
 * character count and the size estimate use it whole, so the estimate doesn't shift as a
 * typewriter effect reveals characters. Sizes go through one measurer shared by all labels, with
 * EstimateSize standing in while none is set.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
Text::Measurer& CurrentMeasurer() {
    static Text::Measurer measurer;
    return measurer;
}

bool IsWide(char32_t c) {
    return c >= 0x2E80 && c < 0xFF60;
}
}  // namespace

void Text::SetMeasurer(Measurer measurer) {
    CurrentMeasurer() = std::move(measurer);
}

std::vector<TextRun> Text::AllRuns() const {
    RichTextParser::Style base;
    base.color = color;
    base.size = static_cast<float>(fontSize);
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (!supportRichText) {
        TextRun run{text, base.bold, base.italic, base.color, base.size, {}};
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{run};
    }
    return RichTextParser::Parse(text, base);
}

std::vector<TextRun> Text::Runs() const {
    // A negative limit becomes 0 first; cast straight to size_t it would turn into a huge count
    // and show everything.
    return RichTextParser::Truncate(AllRuns(),
                                    static_cast<size_t>(std::max(maxVisibleCharacters, 0)));
}

std::string Text::VisibleText() const {
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

int Text::characterCount() const {
    size_t n = 0;
    for (const TextRun& run : AllRuns()) n += Utf8::Length(run.text);
    return static_cast<int>(n);
}

Vector2 Text::EstimateSize(const Text& label, float wrapWidth) {
    // At size 14 and spacing 1 a line is 16.8 high and a narrow character 7 wide. With a wrap
    // width of 20, "abcd" breaks after "ab", since a third character would reach 21, and measures
    // 14 by 33.6. Empty text still counts as one line.
    float lineHeight = label.fontSize * 1.2f * label.lineSpacing;
    float widest = 0, x = 0;
    int lines = 1;
    for (const TextRun& run : label.AllRuns()) {
        for (char32_t c : Utf8::Decode(run.text)) {
            if (c == '\n') {
                widest = std::max(widest, x);
                x = 0;
                ++lines;
                continue;
            }
            float w = run.size * (IsWide(c) ? 1.0f : 0.5f);
            // The test on x keeps a character wider than the limit from opening an empty line
            // before itself. Breaks fall between characters, not words.
            if (wrapWidth >= 0 && x > 0 && x + w > wrapWidth) {
                widest = std::max(widest, x);
                x = 0;
                ++lines;
            }
            x += w;
        }
    }
    widest = std::max(widest, x);
    return {widest, lines * lineHeight};
}

Vector2 Text::Measure(float wrapWidth) const {
    const Measurer& m = CurrentMeasurer();
    return m ? m(*this, wrapWidth) : EstimateSize(*this, wrapWidth);
}

float Text::preferredWidth() const {
    return Measure(-1).x;
}

float Text::preferredHeight() const {
    bool wraps = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Only wrapping text depends on the rect's width, so that width has to be settled before the
    // height is asked for.
    return Measure(wraps && gameObject() ? rectTransform()->rect().width : -1.0f).y;
}

}  // namespace engine::ui
