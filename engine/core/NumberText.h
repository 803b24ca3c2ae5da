#pragma once
// Number text in the invariant culture of the game's runtime, never the C
// locale: "." decimal point, "," group separator, "NaN", "Infinity",
// "-Infinity", "True"/"False".
//
// - FormatDouble: general form with 15 significant digits ("G15"): plain when the
//   decimal exponent is -5 < e < 15, else "1.5E-05", "1E+15"; trailing zeros dropped;
//   negative zero prints "0". FormatFloat: the same with 7 digits, plain for -5 < e < 7.
// - FormatRoundTrip ("R"): the fewest digits that read back as the same value; plain
//   unless the exponent is below -4 or at least max(15 (7 for float), digit count).
//   Negative zero prints "-0" so that it too reads back.
// - FormatFixed ("F"), FormatNumber ("N", with groups): rounded on the 15-digit
//   (float: 7-digit) decimal form, halves away from zero, so 2.675 -> "2.68" and
//   0.125 -> "0.13". A value that rounds to zero prints without a sign.
// - Format(value, format): standard "G[n]", "R", "F[n]", "N[n]", "E[n]", "P[n]",
//   "D[n]" and "X[n]" (integers only), or a custom pattern (see CustomNumberFormat).
//   A format the type does not take is logged and the general form returned.
// - Parsers never throw and return nullopt on bad text. Ints: optional white space,
//   optional sign, digits; out of range fails. Doubles: white space, sign, digits with
//   "," groups (ignored) before the point, ".", exponent, or NaN/Infinity in any case;
//   a finite text too large for the type reads as its largest finite value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberText {
public:
    static std::string FormatInt(int64_t value);
    static std::string FormatUInt(uint64_t value);
    static std::string FormatDouble(double value);
    static std::string FormatFloat(float value);
    static std::string FormatRoundTrip(double value);
    static std::string FormatRoundTrip(float value);
    static std::string FormatFixed(double value, int decimals);
    static std::string FormatFixed(float value, int decimals);
    static std::string FormatNumber(double value, int decimals);
    static std::string FormatBool(bool value) { return value ? "True" : "False"; }

    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
    static std::string Format(int64_t value, std::string_view format);
    static std::string Format(int32_t value, std::string_view format);

    // Math.Round(value, decimals): halves to even on the binary value, decimals 0..15.
    static double RoundHalfEven(double value, int decimals = 0);
    // Math.Round with MidpointRounding.AwayFromZero.
    static double RoundAwayFromZero(double value, int decimals = 0);

    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::optional<uint64_t> ParseUInt64(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // "true"/"false" in any letter case, white space around allowed.
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace engine
