/*
 * Writes numbers as text by way of DecimalDigits, a digit string with a point position. Real
 * values are cut to 15 digits for double or 7 for float, unless a format or round-trip text asks
 * for another count, and then go to a general, fixed or scientific layout. Format strings pass
 * through ParseStandard first, and what it does not recognise goes to CustomNumberFormat. NaN and
 * the infinities are answered before any digits are taken. The two rounding functions at the end
 * work on doubles directly.
 */
#include "engine/core/NumberText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CustomNumberFormat.h"
#include "engine/core/DecimalDigits.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::optional<std::string> SpecialText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// Tests for zero after the caller has rounded, so -0.001 at two decimals is "0.00" and not
// "-0.00".
std::string Signed(const DecimalDigits& d, std::string body) {
    return d.negative && !d.IsZero() ? "-" + body : body;
}

// The sign is written for positive exponents too, and minDigits only pads: -7 with 2 gives "-07",
// 120 with 2 gives "+120".
std::string Exponent(int exponent, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return (exponent < 0 ? "-" : "+") + digits;
}

// The general layout of digits already cut to their precision. maxPlain: the
// largest point position still written plain.
std::string General(const DecimalDigits& d, int maxPlain, char e) {
    // `point` counts from in front of the first digit. Digits 12345 give 123.45 at point 3,
    // 0.012345 at point -1 and, with maxPlain 15, 1.2345E+19 at point 20.
    if (d.IsZero()) return "0";
    std::string body;
    // The lower limit keeps 0.0001 (point -3) plain, while 0.00001 (point -4) becomes 1E-05.
    if (d.point > maxPlain || d.point < -3) {
        body = d.digits.substr(0, 1);
        if (d.digits.size() > 1) body += "." + d.digits.substr(1);
        body += e + Exponent(d.point - 1, 2);
    } else if (d.point <= 0) {
        body = "0." + std::string(-d.point, '0') + d.digits;
    } else {
        body = d.IntegerDigits();
        if (static_cast<int>(d.digits.size()) > d.point) body += "." + d.digits.substr(d.point);
    }
    return Signed(d, body);
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: 1234567 gets one
        // with 6 left and one with 3 left, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Fixed(DecimalDigits d, int decimals, bool group) {
    // Rounding comes before the integer digits are taken, because it can carry into them: 9.996 at
    // two decimals is 10.00. `d` is a copy, so the caller's digits stay as they were.
    d.RoundToDecimals(decimals);
    std::string integer = d.IntegerDigits();
    if (integer.empty()) integer = "0";
    std::string body = group ? Grouped(integer) : integer;
    if (decimals > 0) body += "." + d.FractionDigits(decimals);
    return Signed(d, body);
}

std::string Scientific(DecimalDigits d, int decimals, char e) {
    // The digit in front of the point counts as well, hence one more than `decimals`.
    d.RoundToSignificant(decimals + 1);
    std::string all = d.digits;
    // Fills up missing digits: 5 with two decimals becomes "500" and then 5.00E+000.
    all.resize(decimals + 1, '0');
    std::string body = all.substr(0, 1);
    if (decimals > 0) body += "." + all.substr(1);
    // Zero has no leading digit to take an exponent from, so it is given 0.
    body += e + Exponent(d.IsZero() ? 0 : d.point - 1, 3);
    return Signed(d, body);
}

struct Standard {
    char letter;    // upper case
    bool lower;     // the letter was given in lower case
    int precision;  // -1 when not given
};

// A letter and up to two digits is a standard format; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view f) {
    if (f.empty()) return Standard{'G', false, -1};
    char c = f[0];
    bool upper = c >= 'A' && c <= 'Z';
    if (!upper && !(c >= 'a' && c <= 'z')) return std::nullopt;
    // Three characters at most, so "F100" is treated as a custom format.
    if (f.size() > 3) return std::nullopt;
    // Keeps "F" apart from "F0": the first leaves -1 and the caller picks its default, the second
    // asks for no decimals.
    int precision = f.size() == 1 ? -1 : 0;
    for (char digit : f.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        precision = precision * 10 + (digit - '0');
    }
    return Standard{upper ? c : static_cast<char>(c - 32), !upper, precision};
}

std::string InvalidFormat(std::string_view format, std::string fallback) {
    Log::Error("Invalid number format: \"" + std::string(format) + "\"");
    return fallback;
}

// Shared by double and float (`isFloat`: widened from a float, 7 digits kept).
std::string FormatReal(double v, std::string_view format, bool isFloat) {
    int digits = isFloat ? kFloatDigits : kDoubleDigits;
    auto standard = ParseStandard(format);
    // Comes ahead of all formatting, so NaN and the infinities ignore the format, even an invalid
    // one.
    if (auto special = SpecialText(v)) return *special;
    if (!standard) return CustomNumberFormat::Format(DecimalDigits::FromDouble(v, digits), format);
    int p = standard->precision;
    char e = standard->lower ? 'e' : 'E';
    DecimalDigits d = DecimalDigits::FromDouble(v, digits);
    switch (standard->letter) {
        case 'G': {
            // Precision 0 means the same as none. The digits are taken from `v` again because `d`
            // is already cut to 15 or 7, too few for G17. The count also limits plain notation:
            // 1234.5 with G3 gives 1.23E+03.
            int significant = p <= 0 ? digits : std::min(p, 17);
            return General(DecimalDigits::FromDouble(v, significant), significant, e);
        }
        case 'R':
            // Narrowing loses nothing, as `v` came from a float. Without it the shortest text
            // would be that of the widened double, and 0.1f would show many extra digits.
            return isFloat ? NumberText::FormatRoundTrip(static_cast<float>(v))
                           : NumberText::FormatRoundTrip(v);
        case 'F':
            return Fixed(d, p < 0 ? 2 : p, false);
        case 'N':
            return Fixed(d, p < 0 ? 2 : p, true);
        case 'E':
            return Scientific(d, p < 0 ? 6 : p, e);
        case 'P':
            // Moving the point multiplies by 100 without any floating-point error: 0.125 gives
            // "12.50 %".
            d.point += 2;
            return Fixed(d, p < 0 ? 2 : p, true) + " %";
        default:
            return InvalidFormat(format, General(d, digits, 'E'));
    }
}

std::string Hex(uint64_t bits, int precision, bool lower) {
    const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    // Runs at least once, so 0 gives "0". With precision 4, 255 gives "00FF".
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits);
    if (static_cast<int>(out.size()) < precision) out.insert(0, precision - out.size(), '0');
    return out;
}

// `bits` is the value as unsigned in the caller's own width, used for X only: an int32_t of -1
// gives FFFFFFFF, not sixteen digits.
std::string FormatInteger(int64_t v, uint64_t bits, std::string_view format) {
    auto standard = ParseStandard(format);
    DecimalDigits d = DecimalDigits::FromInteger(v);
    if (!standard) return CustomNumberFormat::Format(d, format);
    int p = standard->precision;
    switch (standard->letter) {
        case 'D': {
            // Negating in unsigned arithmetic also works for the smallest int64_t, where -v would
            // overflow. The zeros go in before the sign, so -5 with D3 gives -005.
            std::string digits = NumberText::FormatUInt(v < 0 ? 0 - static_cast<uint64_t>(v) : v);
            if (static_cast<int>(digits.size()) < p) digits.insert(0, p - digits.size(), '0');
            return v < 0 ? "-" + digits : digits;
        }
        case 'X':
            return Hex(bits, p, standard->lower);
        case 'G':
            // Without a precision all digits are written and no exponent appears. With one, 12345
            // and G2 give 1.2E+04.
            if (p <= 0) return NumberText::FormatInt(v);
            d.RoundToSignificant(p);
            return General(d, p, standard->lower ? 'e' : 'E');
        case 'F':
            return Fixed(d, p < 0 ? 2 : p, false);
        case 'N':
            return Fixed(d, p < 0 ? 2 : p, true);
        case 'E':
            return Scientific(d, p < 0 ? 6 : p, standard->lower ? 'e' : 'E');
        case 'P':
            d.point += 2;
            return Fixed(d, p < 0 ? 2 : p, true) + " %";
        default:
            return InvalidFormat(format, NumberText::FormatInt(v));
    }
}

std::string RoundTrip(const DecimalDigits& d, int typeDigits) {
    // The sign of zero is kept here, unlike in the other layouts, because -0 and 0 are different
    // values to read back.
    if (d.IsZero()) return d.negative ? "-0" : "0";
    // The shortest text of a double can need 17 digits. Raising the limit to the digit count keeps
    // a whole number of that length plain.
    return General(d, std::max(typeDigits, static_cast<int>(d.digits.size())), 'E');
}

}  // namespace

std::string NumberText::FormatInt(int64_t value) {
    return std::to_string(value);
}

std::string NumberText::FormatUInt(uint64_t value) {
    return std::to_string(value);
}

std::string NumberText::FormatDouble(double value) {
    if (auto special = SpecialText(value)) return *special;
    return General(DecimalDigits::FromDouble(value, kDoubleDigits), kDoubleDigits, 'E');
}

std::string NumberText::FormatFloat(float value) {
    if (auto special = SpecialText(value)) return *special;
    return General(DecimalDigits::FromDouble(value, kFloatDigits), kFloatDigits, 'E');
}

std::string NumberText::FormatRoundTrip(double value) {
    if (auto special = SpecialText(value)) return *special;
    return RoundTrip(DecimalDigits::Shortest(value), kDoubleDigits);
}

std::string NumberText::FormatRoundTrip(float value) {
    if (auto special = SpecialText(value)) return *special;
    return RoundTrip(DecimalDigits::Shortest(value), kFloatDigits);
}

std::string NumberText::FormatFixed(double value, int decimals) {
    if (auto special = SpecialText(value)) return *special;
    // A negative count of decimals is treated as 0.
    return Fixed(DecimalDigits::FromDouble(value, kDoubleDigits), std::max(decimals, 0), false);
}

std::string NumberText::FormatFixed(float value, int decimals) {
    if (auto special = SpecialText(value)) return *special;
    return Fixed(DecimalDigits::FromDouble(value, kFloatDigits), std::max(decimals, 0), false);
}

std::string NumberText::FormatNumber(double value, int decimals) {
    if (auto special = SpecialText(value)) return *special;
    return Fixed(DecimalDigits::FromDouble(value, kDoubleDigits), std::max(decimals, 0), true);
}

std::string NumberText::Format(double value, std::string_view format) {
    return FormatReal(value, format, false);
}

std::string NumberText::Format(float value, std::string_view format) {
    return FormatReal(value, format, true);
}

std::string NumberText::Format(int64_t value, std::string_view format) {
    return FormatInteger(value, static_cast<uint64_t>(value), format);
}

std::string NumberText::Format(int32_t value, std::string_view format) {
    return FormatInteger(value, static_cast<uint32_t>(value), format);
}

double NumberText::RoundHalfEven(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    // From 1e16 on a double has no fractional part, so there is nothing to round.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    double scale = std::pow(10.0, decimals);
    double x = value * scale;
    double floor = std::floor(x);
    double diff = x - floor;
    // Only an exact half looks at the parity of the floor: 2.5 gives 2, 3.5 gives 4, and -2.5 has
    // the odd floor -3 and so gives -2.
    double rounded = diff > 0.5   ? floor + 1
                     : diff < 0.5 ? floor
                                  : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
    return rounded / scale;
}

double NumberText::RoundAwayFromZero(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    double scale = std::pow(10.0, decimals);
    double whole = 0;
    double fraction = std::modf(value * scale, &whole);
    // modf gives the fraction the sign of the value, so a half moves away from zero on both sides:
    // 2.5 gives 3 and -2.5 gives -3.
    if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1 : -1;
    return whole / scale;
}

}  // namespace engine
