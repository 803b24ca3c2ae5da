/*
 * Writes decimal digits by a pattern in passes: Sections splits the pattern, Analyse counts one
 * section's placeholders into a Shape, Prepare scales, rounds and pads the digits into a Layout,
 * and Emit puts them in place. Sections, ForEachActive and Emit each track quotes and escapes
 * themselves and must agree, or the placeholders counted would differ from those written. Prepare
 * changes the value it is given, so Format keeps the original for a second pass with another
 * section.
 */
#include "engine/core/CustomNumberFormat.h"

#include <vector>

namespace engine {
namespace {

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Steps over the escaped character, so it can neither open a quote nor split the
            // pattern.
            ++i;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // Added even when empty, so there is at least one section and Format can index the first.
    out.push_back(pattern.substr(start));
    return out;
}

// What Analyse finds in one section. "#,##0.0#" gives 4 integer placeholders with 1 required
// digit, 2 fraction placeholders with 1 required digit, and grouping.
struct Shape {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int fractionPlaceholders = 0;
    int minFractionDigits = 0;
    bool grouping = false;
    int scaleThousands = 0;
    int percent = 0;
};

// Visits the pattern's characters outside quotes and escapes.
template <class F>
void ForEachActive(std::string_view s, F&& f) {
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else {
            f(c);
        }
    }
}

Shape Analyse(std::string_view section) {
    Shape s;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;
    ForEachActive(section, [&](char c) {
        if (c == '0' || c == '#') {
            if (afterPoint) {
                ++s.fractionPlaceholders;
                // The last '0' sets the minimum, so ".0#0" requires three decimals.
                if (c == '0') s.minFractionDigits = s.fractionPlaceholders;
                return;
            }
            // Commas mean grouping once another integer placeholder follows. Those still pending
            // at the point, or at the end, scale instead: "0,," has two, so 12000000 is written as
            // 12.
            if (pendingCommas && s.integerPlaceholders) s.grouping = true;
            pendingCommas = 0;
            if (c == '0' && firstZero < 0) firstZero = s.integerPlaceholders;
            ++s.integerPlaceholders;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            s.scaleThousands = pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !afterPoint) {
            ++pendingCommas;
        } else if (c == '%') {
            ++s.percent;
        }
    });
    if (!afterPoint) s.scaleThousands = pendingCommas;
    // Digits are required from the first '0' onwards: "#0#" has 3 placeholders and its first zero
    // at index 1, so at least 2 digits.
    if (firstZero >= 0) s.minIntegerDigits = s.integerPlaceholders - firstZero;
    return s;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 breaks before
        // indexes 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

struct Layout {
    std::string integer;   // padded to the minimum, grouped when asked
    std::string fraction;  // trimmed down to the minimum
    int integerPlaceholders;
    bool grouping;
};

Layout Prepare(DecimalDigits& value, const Shape& shape) {
    // The point moves before rounding, because scaling decides which digits are decimals: 0.1256
    // under "0.0%" becomes 12.56 and then 12.6.
    value.point += 2 * shape.percent - 3 * shape.scaleThousands;
    value.RoundToDecimals(shape.fractionPlaceholders);
    Layout l{value.IntegerDigits(), value.FractionDigits(shape.fractionPlaceholders),
             shape.integerPlaceholders, shape.grouping};
    if (static_cast<int>(l.integer.size()) < shape.minIntegerDigits) {
        l.integer.insert(0, shape.minIntegerDigits - l.integer.size(), '0');
    }
    while (static_cast<int>(l.fraction.size()) > shape.minFractionDigits &&
           l.fraction.back() == '0') {
        l.fraction.pop_back();
    }
    // Grouping follows padding so that the added zeros count as digits: 42 under "0,000" becomes
    // 0042 and then 0,042.
    if (l.grouping) l.integer = Grouped(l.integer);
    return l;
}

// Writes the section with the digits of `l` in its placeholders.
std::string Emit(std::string_view section, const Layout& l) {
    std::string out;
    bool afterPoint = false;
    int intIndex = 0;  // integer placeholders seen
    size_t fracIndex = 0;
    // Digits beyond the placeholders go with the first one; grouped digits all do.
    int extra = static_cast<int>(l.integer.size()) - l.integerPlaceholders;
    // Gives the text for integer placeholder k, aligned to the right. 12345 under "0-00" has 2
    // extra digits, so the first placeholder writes 123 and the result is 123-45. 7 under "###"
    // has extra -2, so the first two write nothing.
    auto integerDigitFor = [&](int k) -> std::string {
        if (l.grouping) return k == 0 ? l.integer : "";
        int index = extra + k;
        if (k == 0 && extra > 0) return l.integer.substr(0, extra + 1);
        return index >= 0 ? std::string(1, l.integer[index]) : "";
    };
    // A pattern without integer placeholders still shows the integer digits, before its point.
    bool bareIntegerWritten = false;
    auto writeBareInteger = [&] {
        if (l.integerPlaceholders == 0 && !bareIntegerWritten) out += l.integer;
        bareIntegerWritten = true;
    };
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            if (i + 1 < section.size()) out += section[++i];
        } else if ((c == '0' || c == '#') && !afterPoint) {
            out += integerDigitFor(intIndex++);
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (fracIndex < l.fraction.size()) out += l.fraction[fracIndex];
            ++fracIndex;
        } else if (c == '.' && !afterPoint) {
            writeBareInteger();
            afterPoint = true;
            if (!l.fraction.empty()) out += '.';
        } else if (c != ',') {
            out += c;
        }
    }
    // Serves a section without a point; the flag stops a second copy when the point has already
    // written the digits.
    writeBareInteger();
    return out;
}

}  // namespace

std::string CustomNumberFormat::Format(DecimalDigits value, std::string_view pattern) {
    std::vector<std::string_view> sections = Sections(pattern);
    bool negative = value.negative && !value.IsZero();
    size_t which = value.IsZero() ? (sections.size() >= 3 ? 2 : 0)
                                  : (negative && sections.size() >= 2 ? 1 : 0);
    std::string_view section = sections[which];
    Shape shape = Analyse(section);
    DecimalDigits rounded = value;
    Layout layout = Prepare(rounded, shape);
    if (rounded.IsZero() && which != 0) {
        // A value that rounds to zero is written by the zero (or else the first) section.
        which = sections.size() >= 3 ? 2 : 0;
        section = sections[which];
        shape = Analyse(section);
        // Prepare has already shifted and rounded this copy, and the new section may scale
        // differently, so it starts from the original again.
        rounded = value;
        layout = Prepare(rounded, shape);
    }
    std::string text = Emit(section, layout);
    // A second section brings its own sign: -5 is -5 under "0" but (5) under "0;(0)".
    if (negative && which == 0 && !rounded.IsZero()) text = "-" + text;
    return text;
}

}  // namespace engine
