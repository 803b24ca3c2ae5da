/*
 * Converts doubles, floats and integers to a string of decimal digits plus a point position, then
 * rounds and lays out that form. Floating-point values go through std::to_chars in scientific form
 * and FromScientific. The rounding calls meet in KeepDigits, which changes the object in place.
 * FractionDigits cuts without rounding, so round first.
 */
#include "engine/core/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Reads the "d.ddde+XX" text of std::to_chars' scientific form.
DecimalDigits FromScientific(const char* begin, const char* end, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    int exponent = 0;
    // std::from_chars takes a minus sign but not a plus, so the plus is stepped over.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    // The scientific form has one digit before its point, this form none: 2.5e+00 is "25" with
    // point 1.
    d.point = exponent + 1;
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
    } else {
        d.digits.erase(d.digits.find_last_not_of('0') + 1);
    }
    return d;
}

}  // namespace

DecimalDigits DecimalDigits::FromDouble(double value, int significant) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                           significant - 1);
    return FromScientific(buf, r.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::Shortest(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return FromScientific(buf, r.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::Shortest(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return FromScientific(buf, r.ptr, std::signbit(value));
}

DecimalDigits DecimalDigits::FromInteger(int64_t value) {
    DecimalDigits d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest int64_t value, which has no positive
    // counterpart, well defined.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : value;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

void DecimalDigits::RoundToDecimals(int decimals) {
    // 2.675 is "2675" with point 1, so two decimals keep three digits and give "268". 0.004 has
    // point -2, so one decimal keeps -1 digits and becomes zero.
    KeepDigits(point + decimals);
}

void DecimalDigits::RoundToSignificant(int count) {
    KeepDigits(count);
}

void DecimalDigits::KeepDigits(int keep) {
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        point = 0;
        return;
    }
    bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All kept digits were nines, or none were kept: 9.99 to one decimal turns "99" into
            // "100" with point 2, and 0.06 becomes 0.1.
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    Trim();
}

// Dropping trailing zeros leaves the value alone, since point counts from the front.
void DecimalDigits::Trim() {
    size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos) {
        digits.clear();
        point = 0;
    } else {
        digits.erase(last + 1);
    }
}

std::string DecimalDigits::IntegerDigits() const {
    if (point <= 0) return "";
    std::string out = digits.substr(0, point);
    // "12" with point 4 is filled up to "1200".
    out.append(point - out.size(), '0');
    return out;
}

std::string DecimalDigits::FractionDigits(int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // The index is negative for zeros right after the point: 0.06 is "6" with point -1, giving
        // '0' and then '6'.
        int index = point + i;  // position in `digits` of the i-th fraction digit
        out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
    return out;
}

}  // namespace engine
