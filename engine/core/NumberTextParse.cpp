// The parsing half of NumberText.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"
#include "engine/core/TextScanner.h"

namespace engine {
namespace {

// Narrows the view without copying, so the result points into the caller's text and may be empty.
std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && TextScanner::IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && TextScanner::IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (TextScanner::Lower(a[i]) != TextScanner::Lower(b[i])) return false;
    }
    return true;
}

// Sign and magnitude of an integer text; nullopt when malformed or beyond 64 bits.
std::optional<std::pair<bool, uint64_t>> ParseMagnitude(std::string_view text) {
    text = TrimWhite(text);
    bool negative = false;
    // At most one sign is taken, so "+-5" fails below because '-' is not a digit.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Catches an empty text, a blank one and a lone sign, which the digit loop would otherwise
    // read as 0.
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (!TextScanner::IsDigit(c)) return std::nullopt;
        // Tests before multiplying, as unsigned overflow would wrap unnoticed. With value
        // 1844674407370955161 a further 5 still fits and gives UINT64_MAX, while a 6 lowers the
        // limit to 1844674407370955160 and fails.
        if (value > (UINT64_MAX - (c - '0')) / 10) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return std::make_pair(negative, value);
}

// Puts the sign back on ParseMagnitude's result and checks it against min and max, both inclusive.
// min must not be above zero nor max below it, since both are compared as magnitudes.
std::optional<int64_t> ParseSigned(std::string_view text, int64_t min, int64_t max) {
    auto parsed = ParseMagnitude(text);
    if (!parsed) return std::nullopt;
    auto [negative, magnitude] = *parsed;
    if (negative) {
        // Negating in unsigned arithmetic avoids signed overflow at the lowest value: for
        // INT32_MIN the limit is 2147483648, one more than INT32_MAX.
        if (magnitude > 0 - static_cast<uint64_t>(min)) return std::nullopt;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<uint64_t>(max)) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

// A real number text cleaned for from_chars: "-123.45e-6" without groups or blanks.
struct RealText {
    std::string clean;
    bool negative = false;
    bool huge = false;  // its decimal exponent is positive, so out of range means overflow
};

// Walks sign, integer digits, fraction and exponent once, copying into clean what from_chars
// takes; a leading '+' is dropped because from_chars refuses it. Alongside, magnitude tracks the
// decimal size as the power of ten in 0.ddd x 10^magnitude: "123" gives 3 and "0.001" gives -2.
std::optional<RealText> ScanReal(std::string_view text) {
    TextScanner s(text);
    RealText r;
    r.negative = s.Accept('-');
    if (!r.negative) s.Accept('+');
    if (r.negative) r.clean += '-';
    int integerDigits = 0, fractionDigits = 0, leadingZeros = 0;
    bool nonZero = false;
    for (; !s.AtEnd(); s.Seek(s.Position() + 1)) {
        char c = s.Peek();
        // Commas are skipped wherever they stand among the integer digits, so "1,2,3" reads as
        // 123; a leading comma ends the loop and the text fails.
        if (c == ',' && integerDigits > 0) continue;
        if (!TextScanner::IsDigit(c)) break;
        r.clean += c;
        ++integerDigits;
        if (c != '0') nonZero = true;
        if (!nonZero) ++leadingZeros;
    }
    int magnitude = integerDigits - leadingZeros;
    if (s.Accept('.')) {
        r.clean += '.';
        while (TextScanner::IsDigit(s.Peek())) {
            char c = s.Peek();
            r.clean += c;
            ++fractionDigits;
            if (c != '0') nonZero = true;
            if (!nonZero) --magnitude;
            s.Seek(s.Position() + 1);
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
    if (integerDigits + fractionDigits == 0) return std::nullopt;
    if (s.Peek() == 'e' || s.Peek() == 'E') {
        s.Seek(s.Position() + 1);
        bool expNegative = s.Accept('-');
        if (!expNegative) s.Accept('+');
        int64_t exponent = 0;
        int count = 0;
        while (TextScanner::IsDigit(s.Peek())) {
            // The cap keeps a long exponent from overflowing here and in the int magnitude below,
            // and is still far outside a double's range.
            exponent = std::min<int64_t>(exponent * 10 + (s.Peek() - '0'), 1'000'000'000);
            ++count;
            s.Seek(s.Position() + 1);
        }
        if (count == 0) return std::nullopt;
        r.clean += (expNegative ? "e-" : "e") + std::to_string(exponent);
        magnitude += static_cast<int>(expNegative ? -exponent : exponent);
    }
    if (!s.AtEnd()) return std::nullopt;
    // Lets ParseReal tell overflow from underflow, which from_chars reports with the same error.
    // "0.001e400" has magnitude 398 and is huge; "1e-400" has -399 and is not.
    r.huge = nonZero && magnitude > 0;
    return r;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = TrimWhite(text);
    constexpr T inf = std::numeric_limits<T>::infinity();
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) return inf;
    if (EqualsIgnoreCase(text, "-Infinity")) return -inf;
    auto real = ScanReal(text);
    if (!real) return std::nullopt;
    T value{};
    const char* end = real->clean.data() + real->clean.size();
    auto result = std::from_chars(real->clean.data(), end, value);
    // from_chars leaves value untouched in this case, so the result is chosen here: the largest
    // finite value or zero, with the sign kept, so "-1e-400" gives -0.
    if (result.ec == std::errc::result_out_of_range) {
        T limit = real->huge ? std::numeric_limits<T>::max() : T(0);
        return real->negative ? -limit : limit;
    }
    // Stopping short of the end counts as failure, so a partly read text gives no number.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> NumberText::ParseInt32(std::string_view text) {
    auto value = ParseSigned(text, INT32_MIN, INT32_MAX);
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> NumberText::ParseInt64(std::string_view text) {
    return ParseSigned(text, INT64_MIN, INT64_MAX);
}

std::optional<uint64_t> NumberText::ParseUInt64(std::string_view text) {
    auto parsed = ParseMagnitude(text);
    // "-0" passes because its magnitude is 0; other negative texts fail.
    if (!parsed || (parsed->first && parsed->second != 0)) return std::nullopt;
    return parsed->second;
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    // Null characters count as blanks here too, at both ends and mixed with white space in
    // whatever order.
    while (!text.empty() && (TextScanner::IsWhite(text.front()) || text.front() == '\0')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (TextScanner::IsWhite(text.back()) || text.back() == '\0')) {
        text.remove_suffix(1);
    }
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace engine
