/*
 * Cuts label text into runs of one style each. Parse goes from one "<" to the next, ReadTag checks
 * the syntax found there, and Builder decides whether the tag counts or stays as text. Builder
 * gathers text in pending_ and keeps a list of open tags; the pending text must be flushed before
 * that list changes, because a run takes its style from the tags open at the flush. The effect tag
 * names form one list for the whole program, so a name registered once counts in every later
 * parse.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

struct Tag {
    bool closing = false;
    std::string name;   // lower case
    std::string value;  // after "=" (quotes removed) or the attributes after a blank
    bool hasValue = false;
    size_t length = 0;  // bytes from "<" to ">" inclusive
};

// Colour and size are resolved when the tag opens, so a relative size depends on the tags around
// it at that moment.
struct OpenTag {
    std::string name;
    std::string value;
    Color color;
    float size = 0;
};

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNameChar(char c) {
    return IsAlpha(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Removes one pair of quotes, and only when both ends carry the same one; a lone quote stays part
// of the value.
std::string Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Expects pos to be at a "<". Another "<" or a line break before the ">" ends the attempt, so in
// "a < b <b>" the first "<" is text and the real tag is still found.
std::optional<Tag> ReadTag(std::string_view text, size_t pos) {
    size_t end = pos + 1;
    while (end < text.size() && text[end] != '>') {
        if (text[end] == '<' || text[end] == '\n') return std::nullopt;
        ++end;
    }
    if (end >= text.size()) return std::nullopt;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    Tag tag;
    tag.length = end - pos + 1;
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    if (body.empty() || !IsAlpha(body.front())) return std::nullopt;
    size_t n = 0;
    while (n < body.size() && IsNameChar(body[n])) tag.name += Lower(body[n++]);
    std::string_view rest = body.substr(n);
    if (rest.empty()) return tag;
    // A closing tag may hold nothing but its name: "</b >" stays as text.
    if (tag.closing) return std::nullopt;
    if (rest.front() != '=' && rest.front() != ' ') return std::nullopt;
    // Set even when nothing follows the separator, so "<b >" counts as having an empty value,
    // which Builder refuses for b and i.
    tag.hasValue = true;
    tag.value = Unquote(rest.substr(1));  // after "=", or the attributes after a blank
    return tag;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Writes to out only on success, once every digit has been checked.
bool ParseHexColor(std::string_view hex, Color& out) {
    size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int v[8] = {};
    for (size_t i = 0; i < n; ++i)
        if ((v[i] = HexDigit(hex[i])) < 0) return false;
    auto channel = [&](size_t k) {
        // One digit stands for the same digit twice, as 17 is 16 + 1: "8" gives 136, the same as
        // "88".
        if (n <= 4) return (v[k] * 17) / 255.0f;
        return (v[2 * k] * 16 + v[2 * k + 1]) / 255.0f;
    };
    size_t channels = (n == 3 || n == 6) ? 3 : 4;
    out = {channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
    return true;
}

struct NamedColor {
    const char* name;
    const char* hex;
};
constexpr NamedColor kNamedColors[] = {
    {"aqua", "00ffff"},    {"black", "000000"},    {"blue", "0000ff"},      {"brown", "a52a2a"},
    {"cyan", "00ffff"},    {"darkblue", "0000a0"}, {"fuchsia", "ff00ff"},   {"green", "008000"},
    {"grey", "808080"},    {"gray", "808080"},     {"lightblue", "add8e6"}, {"lime", "00ff00"},
    {"magenta", "ff00ff"}, {"maroon", "800000"},   {"navy", "000080"},      {"olive", "808000"},
    {"orange", "ffa500"},  {"purple", "800080"},   {"red", "ff0000"},       {"silver", "c0c0c0"},
    {"teal", "008080"},    {"white", "ffffff"},    {"yellow", "ffff00"},
};

// A percentage is taken of the current size and em of the base size, while a plain number or px is
// absolute; a leading sign adds the amount to the current size or takes it away. With current 20
// and base 14, "150%" gives 30, "2em" 28, "+50%" 30 and "-4" 16. A result of zero or less is
// refused.
bool ParseSize(std::string_view v, float current, float base, float& out) {
    if (v.empty()) return false;
    char sign = (v.front() == '+' || v.front() == '-') ? v.front() : 0;
    if (sign) v.remove_prefix(1);
    float unit = 0;  // 0: absolute
    if (v.size() > 1 && v.back() == '%') {
        unit = current / 100.0f;
        v.remove_suffix(1);
    } else if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
        unit = base;
        v.remove_suffix(2);
    } else if (v.size() > 2 && v.substr(v.size() - 2) == "px") {
        v.remove_suffix(2);
    }
    float number = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    // The number must use up everything left after the unit is cut off, so "12abc" is malformed
    // rather than 12.
    if (ec != std::errc() || ptr != v.data() + v.size()) return false;
    float amount = unit > 0 ? number * unit : number;
    out = sign == '+' ? current + amount : sign == '-' ? current - amount : amount;
    return out > 0;
}

// A function-local static is built at its first use, so names can be registered even during static
// initialisation of other files.
std::vector<std::string>& EffectTags() {
    static std::vector<std::string> tags = {
        // layout and decoration tags of rich labels
        "align", "alpha", "cspace", "font", "font-weight", "gradient", "indent", "line-height",
        "line-indent", "link", "lowercase", "uppercase", "smallcaps", "margin", "mark", "mspace",
        "nobr", "page", "pos", "rotate", "s", "strikethrough", "u", "underline", "sub", "sup",
        "space", "sprite", "style", "voffset", "width", "material", "quad",
        // animated effects
        "pend", "dangle", "fade", "rainb", "rot", "bounce", "slide", "swing", "wave", "incr",
        "shake", "wiggle"};
    return tags;
}

// Decides which closing tags vanish when nothing is open by that name. br and noparse are not
// among them, so a stray "</br>" stays visible.
bool KnownName(const std::string& name) {
    return name == "b" || name == "i" || name == "color" || name == "size" ||
           RichTextParser::IsEffectTag(name);
}

class Builder {
public:
    explicit Builder(const RichTextParser::Style& base) : base_(base) {}

    void Append(std::string_view s) { pending_ += s; }

    // Applies a tag; false when it must stay as text.
    bool Apply(const Tag& tag) {
        if (tag.closing) return Close(tag.name);
        // The line break joins the pending text without a flush, so it does not split the run.
        if (tag.name == "br" && !tag.hasValue) {
            Append("\n");
            return true;
        }
        OpenTag open{tag.name, tag.value, {}, 0};
        if (tag.name == "b" || tag.name == "i") {
            if (tag.hasValue) return false;
        } else if (tag.name == "color") {
            if (!tag.hasValue || !RichTextParser::ParseColor(tag.value, open.color)) return false;
        } else if (tag.name == "size") {
            // Current() already includes the enclosing size tags, so nested percentages multiply:
            // from base 20, two nested "50%" tags give 10 and then 5.
            if (!tag.hasValue || !ParseSize(tag.value, Current().size, base_.size, open.size))
                return false;
        } else if (!RichTextParser::IsEffectTag(tag.name)) {
            return false;
        }
        Flush();
        open_.push_back(std::move(open));
        return true;
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs_);
    }

private:
    // Removes the innermost open tag of that name even when others were opened after it, so
    // crossed tags work: in "<b><i>x</b>y" the y is still italic.
    bool Close(const std::string& name) {
        if (!KnownName(name)) return false;
        for (size_t i = open_.size(); i-- > 0;) {
            if (open_[i].name != name) continue;
            Flush();
            open_.erase(open_.begin() + static_cast<long>(i));
            return true;
        }
        return true;  // nothing open by that name: dropped
    }

    // Replays the open tags from the outermost in. The last colour or size wins, so closing an
    // inner one brings back the outer, while effects add up in the order they were opened.
    TextRun Current() const {
        TextRun run;
        run.color = base_.color;
        run.size = base_.size;
        run.bold = base_.bold;
        run.italic = base_.italic;
        for (const OpenTag& t : open_) {
            if (t.name == "b")
                run.bold = true;
            else if (t.name == "i")
                run.italic = true;
            else if (t.name == "color")
                run.color = t.color;
            else if (t.name == "size")
                run.size = t.size;
            else
                run.effects.push_back(t.value.empty() ? t.name : t.name + "=" + t.value);
        }
        return run;
    }

    void Flush() {
        // Tags with no text between them leave no run behind.
        if (pending_.empty()) return;
        TextRun run = Current();
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            // Text of equal style joins the run before it: "<b>a</b><b>b</b>" becomes the single
            // run "ab".
            if (last.bold == run.bold && last.italic == run.italic && last.color == run.color &&
                last.size == run.size && last.effects == run.effects) {
                last.text += pending_;
                pending_.clear();
                return;
            }
        }
        run.text = std::move(pending_);
        // A moved-from string has an unspecified value, so it is emptied before more text is
        // added.
        pending_.clear();
        runs_.push_back(std::move(run));
    }

    RichTextParser::Style base_;
    std::vector<OpenTag> open_;
    std::vector<TextRun> runs_;
    std::string pending_;
};

}  // namespace

// The text is lowered before the search, so names match in either case as long as the table itself
// stays in lower case.
bool RichTextParser::ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') return ParseHexColor(text.substr(1), out);
    std::string lower;
    for (char c : text) lower += Lower(c);
    for (const auto& named : kNamedColors)
        if (lower == named.name) return ParseHexColor(named.hex, out);
    return false;
}

// Lowered because ReadTag lowers the names it reads; an empty or already known name changes
// nothing.
void RichTextParser::RegisterEffectTag(std::string name) {
    for (char& c : name) c = Lower(c);
    if (!name.empty() && !IsEffectTag(name)) EffectTags().push_back(std::move(name));
}

bool RichTextParser::IsEffectTag(std::string_view name) {
    auto& tags = EffectTags();
    return std::find(tags.begin(), tags.end(), name) != tags.end();
}

std::vector<TextRun> RichTextParser::Parse(std::string_view text, const Style& base) {
    Builder builder(base);
    size_t i = 0;
    while (i < text.size()) {
        size_t lt = text.find('<', i);
        builder.Append(text.substr(i, lt == std::string_view::npos ? lt : lt - i));
        if (lt == std::string_view::npos) break;
        auto tag = ReadTag(text, lt);
        // Everything up to the closing tag is copied as it stands, tags included. The closing tag
        // is searched for in lower case only, and without one the rest of the text is taken
        // literally.
        if (tag && !tag->closing && tag->name == "noparse" && !tag->hasValue) {
            size_t close = text.find("</noparse>", lt + tag->length);
            size_t stop = close == std::string_view::npos ? text.size() : close;
            builder.Append(text.substr(lt + tag->length, stop - lt - tag->length));
            // 10 is the length of "</noparse>".
            i = close == std::string_view::npos ? stop : close + 10;
            continue;
        }
        if (tag && builder.Apply(*tag)) {
            i = lt + tag->length;
        } else {
            // Only the "<" is given up as text. The scan resumes right behind it, so "<<b>" still
            // yields a "<" followed by a working bold tag.
            builder.Append("<");
            i = lt + 1;
        }
    }
    return builder.Finish();
}

// Uses the same parser as the labels, so refused tags stay in the result. Relative sizes are
// judged from the default size 14: "<size=-20>" would be negative there and so remains as text.
std::string RichTextParser::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& run : Parse(text, Style{})) out += run.text;
    return out;
}

// Whole runs are copied until the count is used up, and the run that crosses it is cut at a code
// point: "abc" and "def" with count 4 give "abc" and "d".
std::vector<TextRun> RichTextParser::Truncate(const std::vector<TextRun>& runs, size_t count) {
    std::vector<TextRun> out;
    for (const TextRun& run : runs) {
        if (count == 0) break;
        size_t length = Utf8::Length(run.text);
        out.push_back(run);
        if (length > count) out.back().text = Utf8::Prefix(run.text, count);
        // The count is unsigned, so taking off no more than is left keeps it from wrapping round.
        count -= std::min(count, length);
    }
    return out;
}

}  // namespace engine::ui
