/*
 * Turns styled text runs into positioned segments. Tokenizer cuts the runs into measured words,
 * spaces and newlines, BreakLines gathers these into lines no wider than the box, and Place stacks
 * and aligns the lines and emits what is to be drawn. BuildAt runs these steps for one size factor
 * and settles whether the result fits; TextLayout::Build calls it once, or repeatedly in a binary
 * search when best fit is on. Fonts carry a direction setting that measuring changes for
 * right-to-left text and then puts back.
 */
#include "engine/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Utf8.h"

namespace engine::render {

namespace {

using ui::Utf8;

// A stretch of one word with the same font, direction and colour, so it can be measured and drawn
// in one go.
struct Segment {
    std::string text;
    TTF_Font* font = nullptr;
    bool rtl = false;
    Color color;
    float width = 0;
    // Counted in code points over all runs, spaces and newlines included, not in bytes.
    int firstChar = 0;
    int chars = 0;
};

// The unit of line breaking. A change of colour or font inside a word starts a new segment, not a
// new word, so it gives no place to break.
struct Word {
    enum class Kind { Text, Space, Newline };
    Kind kind = Kind::Text;
    std::vector<Segment> segments;
    float width = 0;
    TTF_Font* font = nullptr;  // a newline's face, for the height of an empty line
};

struct Line {
    std::vector<Word> words;
    // Set by the newline that ends or precedes the line; MetricsOf uses it when no segment gives a
    // height.
    TTF_Font* font = nullptr;
    // Stays false while the line holds only spaces, so that a word after leading spaces doesn't
    // wrap and leave a blank line behind.
    bool hasText = false;
};

bool IsRtl(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// Characters a line may break between (Chinese, Japanese, Korean).
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c < 0xA4D0) || (c >= 0xAC00 && c < 0xD7A4) ||
           (c >= 0xF900 && c < 0xFB00) || (c >= 0xFF00 && c < 0xFF60) ||
           (c >= 0x20000 && c < 0x30000);
}

// The ideographic space 0x3000 also lies in IsWide's range, so each one becomes a space word of
// its own. A no-break space is not listed here and stays inside its word.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// The first right-to-left letter decides. The test needs no lower bound of its own, because IsRtl
// has already ruled out anything below 0x0590.
bool IsHebrew(const std::string& text) {
    for (char32_t c : Utf8::Decode(text))
        if (IsRtl(c)) return c <= 0x05FF || (c >= 0xFB1D && c <= 0xFB4F);
    return false;
}

float MeasureText(TTF_Font* font, const std::string& text, bool rtl) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    // Shaping depends on the direction, so the width is taken with the one used for this text; the
    // font is then set back to left-to-right for its next user.
    if (rtl) TextLayout::SetDirection(font, text, true);
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    if (rtl) TextLayout::SetDirection(font, text, false);
    return static_cast<float>(w);
}

void Measure(Word& word) {
    word.width = 0;
    for (Segment& p : word.segments) {
        p.width = MeasureText(p.font, p.text, p.rtl);
        word.width += p.width;
    }
}

class Tokenizer {
public:
    Tokenizer(const TextRequest& request, FontLibrary& fonts, float sizeFactor)
        : request_(request), fonts_(fonts), sizeFactor_(sizeFactor) {}

    // Good for one call per Tokenizer, since it moves the word list out. Widths are measured last,
    // when the segments are complete.
    std::vector<Word> Run() {
        int index = 0;
        for (const ui::TextRun& run : request_.runs) {
            FontFace face{request_.fontPath, run.bold, run.italic};
            // Rounded to whole pixels and kept at 1 or more: size 12 with factor 0.5 and scale 1.5
            // gives 9.
            int px = static_cast<int>(std::lround(run.size * sizeFactor_ * request_.scale));
            px = std::max(px, 1);
            for (char32_t c : Utf8::Decode(run.text)) Add(c, face, px, run.color, index++);
        }
        Flush();
        for (Word& w : words_) Measure(w);
        return std::move(words_);
    }

private:
    void Add(char32_t c, const FontFace& face, int px, Color color, int index) {
        // The font is asked for per character, so one word can mix fonts; Append then splits it
        // into segments.
        TTF_Font* font = fonts_.FontFor(face, c, px);
        if (c == '\n') {
            Flush();
            Word nl;
            nl.kind = Word::Kind::Newline;
            nl.font = font;
            words_.push_back(std::move(nl));
            return;
        }
        Word::Kind kind = IsSpace(c) ? Word::Kind::Space : Word::Kind::Text;
        // A wide character is flushed before and after, making it a word by itself, which is what
        // lets a line break on either side of it.
        if (current_.kind != kind || IsWide(c)) Flush();
        current_.kind = kind;
        Append(c, font, color, index);
        if (IsWide(c)) Flush();
    }

    void Append(char32_t c, TTF_Font* font, Color color, int index) {
        bool rtl = IsRtl(c);
        std::vector<Segment>& segments = current_.segments;
        if (segments.empty() || segments.back().font != font || segments.back().rtl != rtl ||
            !(segments.back().color == color))
            segments.push_back({{}, font, rtl, color, 0, index, 0});
        segments.back().text += Utf8::Encode(c);
        ++segments.back().chars;
    }

    // Does nothing to the list when no word is pending, so it can be called at every possible
    // boundary.
    void Flush() {
        if (!current_.segments.empty()) words_.push_back(std::move(current_));
        current_ = Word{};
    }

    const TextRequest& request_;
    FontLibrary& fonts_;
    float sizeFactor_;
    std::vector<Word> words_;
    Word current_;
};

// Cuts a word wider than the line into parts that fit, at least one character each.
std::vector<Word> SplitToWidth(const Word& word, float maxWidth) {
    std::vector<Word> parts(1);
    float used = 0;
    for (const Segment& segment : word.segments) {
        std::vector<char32_t> cps = Utf8::Decode(segment.text);
        size_t i = 0;
        while (i < cps.size()) {
            std::string rest = Utf8::Encode(std::vector<char32_t>(cps.begin() + i, cps.end()));
            int extent = 0, count = 0;
            // Asks how many characters of the rest fit in the space left in this part; the clamp
            // to 0 covers a part that is already full.
            TTF_MeasureUTF8(segment.font, rest.c_str(),
                            std::max(0, static_cast<int>(maxWidth - used)), &extent, &count);
            // Nothing more fits beside an earlier segment, so the same characters are tried again
            // in an empty part. There the count is raised to at least 1, which keeps the loop
            // advancing even when the width is smaller than one character.
            if (count <= 0 && !parts.back().segments.empty()) {
                parts.emplace_back();
                used = 0;
                continue;
            }
            count = std::clamp(count, 1, static_cast<int>(cps.size() - i));
            Segment part = segment;
            part.text =
                Utf8::Encode(std::vector<char32_t>(cps.begin() + i, cps.begin() + i + count));
            // A segment's characters are consecutive, so the offset adds up: a segment starting at
            // 10 and cut after 4 continues at 14.
            part.firstChar = segment.firstChar + static_cast<int>(i);
            part.chars = count;
            part.width = MeasureText(part.font, part.text, part.rtl);
            parts.back().segments.push_back(part);
            parts.back().width += part.width;
            used += part.width;
            i += static_cast<size_t>(count);
            // Only a cut opens a new part; when the segment is used up, the next one carries on in
            // the same part after `used`.
            if (i < cps.size()) {
                parts.emplace_back();
                used = 0;
            }
        }
    }
    return parts;
}

// The visible width, used for alignment: spaces count only once a word follows them, so trailing
// ones are left out. FullWidth counts them, as line breaking has to.
float Width(const Line& line) {
    float w = 0, pendingSpace = 0;
    for (const Word& word : line.words) {
        if (word.kind == Word::Kind::Space) {
            pendingSpace += word.width;
            continue;
        }
        w += pendingSpace + word.width;
        pendingSpace = 0;
    }
    return w;
}

float FullWidth(const Line& line) {
    float w = 0;
    for (const Word& word : line.words) w += word.width;
    return w;
}

void TrimTrailingSpaces(Line& line) {
    while (!line.words.empty() && line.words.back().kind == Word::Kind::Space)
        line.words.pop_back();
}

// `splitWord` is set when a word wider than a line had to be cut across lines.
std::vector<Line> BreakLines(std::vector<Word> words, float maxWidth, bool& splitWord) {
    std::vector<Line> lines(1);
    bool wrapped = false;
    auto newLine = [&](bool byWrap) {
        if (byWrap) TrimTrailingSpaces(lines.back());
        lines.emplace_back();
        wrapped = byWrap;
    };
    for (Word& word : words) {
        Line& line = lines.back();
        if (word.kind == Word::Kind::Newline) {
            // Both the line being ended and the one after it take the newline's font, so an empty
            // line on either side still has a height.
            line.font = word.font;
            newLine(false);
            lines.back().font = word.font;
            continue;
        }
        if (word.kind == Word::Kind::Space) {
            if (!(wrapped && line.words.empty())) line.words.push_back(std::move(word));
            continue;
        }
        // With a limit of 100, a line at 65 including its space and a word of 40 make 105, so the
        // word wraps.
        if (FullWidth(line) + word.width > maxWidth && line.hasText) newLine(true);
        if (word.width > maxWidth) {
            splitWord = true;
            // Goes through lines.back() instead of `line`, because newLine may have reallocated
            // the vector and left that reference dangling.
            std::vector<Word> parts = SplitToWidth(word, maxWidth - FullWidth(lines.back()));
            for (size_t i = 0; i < parts.size(); ++i) {
                if (i > 0) newLine(true);
                lines.back().words.push_back(std::move(parts[i]));
                lines.back().hasText = true;
            }
            continue;
        }
        lines.back().words.push_back(std::move(word));
        lines.back().hasText = true;
    }
    // Drops the line left over from empty text. After a final newline the last line has a font and
    // stays, so "a\n" is two lines.
    if (lines.back().words.empty() && !lines.back().font) lines.pop_back();
    return lines;
}

struct Metrics {
    float ascent = 0, descent = 0, skip = 0;
};

Metrics MetricsOf(const Line& line) {
    Metrics m;
    auto take = [&](TTF_Font* f) {
        if (!f) return;
        m.ascent = std::max(m.ascent, static_cast<float>(TTF_FontAscent(f)));
        // SDL_ttf gives the descent as a negative number below the baseline; it is kept here as a
        // positive height.
        m.descent = std::max(m.descent, static_cast<float>(-TTF_FontDescent(f)));
        m.skip = std::max(m.skip, static_cast<float>(TTF_FontLineSkip(f)));
    };
    for (const Word& w : line.words)
        for (const Segment& p : w.segments) take(p.font);
    if (m.skip == 0) take(line.font);
    return m;
}

// The paragraph reads right to left when asked, or when its first strong letter is Arabic or
// Hebrew.
bool RightToLeft(const TextRequest& request, const std::vector<Word>& words) {
    if (request.rightToLeft) return true;
    for (const Word& w : words)
        for (const Segment& p : w.segments)
            if (w.kind == Word::Kind::Text) return p.rtl;
    return false;
}

TextLayout Place(const TextRequest& request, std::vector<Line> lines, bool rtl) {
    TextLayout out;
    float boxW = request.width * request.scale, boxH = request.height * request.scale;
    float hFrac = ui::HorizontalFraction(request.alignment);
    float vFrac = ui::VerticalFractionFromTop(request.alignment);
    std::vector<Metrics> metrics;
    float y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        Metrics m = MetricsOf(lines[i]);
        // The first line is never cut. With box height 50, ascent 16, descent 4 and skip 24, the
        // second line ends at 44 and stays, while the third would end at 68 and is dropped with
        // all after it.
        if (request.truncate && boxH > 0 && i > 0 && y + m.ascent + m.descent > boxH + 0.5f) {
            // Recorded here because the shortened block can pass the height check in BuildAt.
            out.fits = false;
            lines.resize(i);
            break;
        }
        metrics.push_back(m);
        y += m.skip * request.lineSpacing;
    }
    if (request.truncate && boxH > 0 && !metrics.empty() &&
        metrics[0].ascent + metrics[0].descent > boxH + 0.5f)
        out.fits = false;
    out.blockHeight = y;
    out.lineCount = static_cast<int>(lines.size());
    float offsetY = boxH > 0 ? (boxH - out.blockHeight) * vFrac : 0;
    out.top = offsetY;
    out.bottom = offsetY + out.blockHeight;
    // Starts inverted so the first line's min and max set both edges; with no lines, the check at
    // the end makes them 0.
    out.left = boxW;
    out.right = 0;
    float lineTop = offsetY;
    for (size_t i = 0; i < lines.size(); ++i) {
        float width = Width(lines[i]);
        out.widest = std::max(out.widest, width);
        float x = boxW > 0 ? (boxW - width) * hFrac : 0;
        out.left = std::min(out.left, x);
        out.right = std::max(out.right, x + width);
        float baseline = lineTop + metrics[i].ascent;
        // With line spacing below 1 the last descent can reach past the block: a skip of 24 at 0.8
        // is 19.2, but ascent 16 and descent 4 need 20.
        out.bottom = std::max(out.bottom, baseline + metrics[i].descent);
        std::vector<Word>& words = lines[i].words;
        if (rtl) std::reverse(words.begin(), words.end());
        for (const Word& w : words) {
            for (const Segment& p : w.segments) {
                // Spaces move x along but emit no segment.
                if (w.kind == Word::Kind::Text)
                    out.segments.push_back({p.text, p.font, p.rtl, p.color, x, baseline, p.width,
                                            p.firstChar, p.chars});
                x += p.width;
            }
        }
        lineTop += metrics[i].skip * request.lineSpacing;
    }
    if (out.left > out.right) out.left = out.right = 0;
    return out;
}

TextLayout BuildAt(const TextRequest& request, FontLibrary& fonts, float sizeFactor) {
    std::vector<Word> words = Tokenizer(request, fonts, sizeFactor).Run();
    bool rtl = RightToLeft(request, words);
    // Without wrapping the limit is too large to reach, so only newlines end a line.
    float maxWidth = request.wrap && request.width > 0 ? request.width * request.scale : 1e30f;
    bool splitWord = false;
    TextLayout layout = Place(request, BreakLines(std::move(words), maxWidth, splitWord), rtl);
    float boxW = request.width * request.scale, boxH = request.height * request.scale;
    // A word cut in two counts as not fitting, so best fit shrinks until whole words fit.
    if (splitWord) layout.fits = false;
    // The half pixel of tolerance here and in the height checks keeps rounding from failing text
    // that just fits.
    if (!request.wrap && boxW > 0 && layout.widest > boxW + 0.5f) layout.fits = false;
    if (boxH > 0 && layout.blockHeight > boxH + 0.5f) layout.fits = false;
    return layout;
}

}  // namespace

// The setting stays on the font until changed, so a caller that sets right-to-left has to set it
// back. "Zzzz" is the ISO 15924 code for an unknown script.
void TextLayout::SetDirection(TTF_Font* font, const std::string& text, bool rightToLeft) {
    if (!font) return;
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, !rightToLeft ? "Zzzz" : IsHebrew(text) ? "Hebr" : "Arab");
}

TextLayout TextLayout::Build(const TextRequest& request, FontLibrary& fonts) {
    if (!fonts.Ready() || request.runs.empty()) return {};
    if (!request.bestFit || request.baseSize <= 0) return BuildAt(request, fonts, 1);
    // A maximum below the minimum is raised to it, so the search range is never empty.
    int lo = std::max(1, request.bestFitMin), hi = std::max(lo, request.bestFitMax);
    // The smallest size is the fallback, returned even if it doesn't fit.
    TextLayout best = BuildAt(request, fonts, lo / request.baseSize);
    while (lo < hi) {
        // Rounded up so that `lo = mid` makes progress: with 10 and 11 left it tries 11, where
        // rounding down would try 10 forever.
        int mid = (lo + hi + 1) / 2;
        TextLayout tried = BuildAt(request, fonts, mid / request.baseSize);
        if (tried.fits) {
            lo = mid;
            best = std::move(tried);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace engine::render
