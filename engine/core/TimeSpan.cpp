/*
 * Does the arithmetic of TimeSpan so that no result wraps around. Whole-number work is done in 128
 * bits and narrowed by Clamped, while work on doubles goes through FromScaled or FromTickCount,
 * which deal with NaN and range before casting to 64 bits. Text conversion is handed to
 * TimeSpanFormat.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TimeSpanFormat.h"

namespace engine {
namespace {

// Narrows a wide tick count, replacing one out of range by the nearer limit; `what` only names the
// operation in the log.
TimeSpan Clamped(__int128 ticks, const char* what) {
    if (ticks > INT64_MAX) {
        Log::Error(std::string("TimeSpan overflow in ") + what);
        return TimeSpan::MaxValue();
    }
    if (ticks < INT64_MIN) {
        Log::Error(std::string("TimeSpan overflow in ") + what);
        return TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

// The runtime rounds the scaled value to whole milliseconds, halves away from zero.
TimeSpan FromScaled(double value, double millisecondsPerUnit, const char* what) {
    if (std::isnan(value)) {
        Log::Error(std::string("TimeSpan from NaN in ") + what);
        return TimeSpan::Zero();
    }
    double millis = value * millisecondsPerUnit;
    // The cast below truncates toward zero, so adding half a unit away from zero first makes it
    // round: 2.5 ms becomes 3.0 and gives 3, -2.5 ms gives -3.
    millis += value >= 0 ? 0.5 : -0.5;
    // The largest whole millisecond count whose ticks still fit in 64 bits; checking before the
    // cast also catches infinities.
    constexpr double kLimit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (millis > kLimit || millis < -kLimit) {
        Log::Error(std::string("TimeSpan overflow in ") + what);
        return millis > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Rounds a computed tick count; NaN (0/0, ...) gives zero, too large clamps.
TimeSpan FromTickCount(double ticks, const char* what) {
    if (std::isnan(ticks)) {
        Log::Error(std::string("TimeSpan is NaN after ") + what);
        return TimeSpan::Zero();
    }
    ticks = std::round(ticks);
    // The constant is 2^63, one more than INT64_MAX, hence >= here but < below, where -2^63 itself
    // still fits. The value passed on is just out of range, so that Clamped logs and picks the
    // limit.
    if (ticks >= 9.2233720368547758e18) return Clamped(static_cast<__int128>(INT64_MAX) + 1, what);
    if (ticks < -9.2233720368547758e18) return Clamped(static_cast<__int128>(INT64_MIN) - 1, what);
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts may exceed their usual range or be negative, since they are simply summed: 90 minutes
// gives 1 h 30 min. A large day count alone can pass 64 bits once in ticks, hence the wide sum.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    __int128 millis = static_cast<__int128>(days) * 86'400'000 +
                      static_cast<__int128>(hours) * 3'600'000 +
                      static_cast<__int128>(minutes) * 60'000 +
                      static_cast<__int128>(seconds) * 1000 + milliseconds;
    ticks_ = Clamped(millis * TicksPerMillisecond, "constructor").Ticks();
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromScaled(days, 86'400'000.0, "FromDays");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromScaled(hours, 3'600'000.0, "FromHours");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromScaled(minutes, 60'000.0, "FromMinutes");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromScaled(seconds, 1000.0, "FromSeconds");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromScaled(milliseconds, 1.0, "FromMilliseconds");
}

// MinValue has no positive counterpart in 64 bits, so its duration is clamped to MaxValue by
// Negate.
TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    return Clamped(-static_cast<__int128>(ticks_), "Negate");
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return Clamped(static_cast<__int128>(ticks_) + other.ticks_, "Add");
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    return Clamped(static_cast<__int128>(ticks_) - other.ticks_, "Subtract");
}

TimeSpan TimeSpan::operator*(double factor) const {
    return FromTickCount(static_cast<double>(ticks_) * factor, "multiply");
}

// Dividing a nonzero length by zero gives an infinity, which is clamped and logged; zero by zero
// is NaN and gives zero.
TimeSpan TimeSpan::operator/(double divisor) const {
    return FromTickCount(static_cast<double>(ticks_) / divisor, "divide");
}

// A plain ratio with no clamping or logging: a zero `other` yields an infinity or NaN to the
// caller.
double TimeSpan::operator/(TimeSpan other) const {
    return static_cast<double>(ticks_) / static_cast<double>(other.ticks_);
}

std::string TimeSpan::ToString() const {
    return TimeSpanFormat::Constant(*this);
}

std::string TimeSpan::ToString(std::string_view format) const {
    return TimeSpanFormat::Format(*this, format);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    return TimeSpanFormat::Parse(text);
}

}  // namespace engine
