#pragma once
// A number as decimal digits: value = (negative ? -1 : 1) * 0.<digits> * 10^point.
// Digits carry no leading or trailing zeros; zero has no digits. Number text is
// laid out from this form, so rounding happens on decimal digits (halves away
// from zero) as the game's runtime did on its 15-digit (double) or 7-digit
// (float) form, not on the binary value: 2.675 with two decimals is 2.68.

#include <cstdint>
#include <string>

namespace engine {

struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Correctly rounded to `significant` digits (1..17). Finite values only.
    static DecimalDigits FromDouble(double value, int significant);
    // The fewest digits that read back as the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);
    static DecimalDigits FromInteger(int64_t value);

    bool IsZero() const { return digits.empty(); }
    void RoundToDecimals(int decimals);
    void RoundToSignificant(int count);
    // The digits before the point ("" below one) and after it, with the zeros the point implies.
    std::string IntegerDigits() const;
    std::string FractionDigits(int count) const;  // exactly `count`, zero-padded

private:
    void KeepDigits(int keep);
    void Trim();
};

}  // namespace engine
