#pragma once
// The "hh:mm:ss" left until the next UTC midnight, as the daily panels show
// it: the time of day of (a day at 00:00 minus the UTC time of day now), cut
// to its first 8 characters (the fraction is dropped, not rounded).

#include <string>

#include "engine/core/DateTime.h"

class UtcMidnightCountdown {
public:
    static std::string Text(engine::DateTime day, engine::DateTime utcNow);
    // Until the next UTC midnight from now.
    static std::string Text();
};
