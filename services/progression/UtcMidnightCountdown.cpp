/*
 * Formats the time left until UTC midnight by subtracting the current time of day from a midnight.
 */
#include "services/progression/UtcMidnightCountdown.h"

std::string UtcMidnightCountdown::Text(engine::DateTime day, engine::DateTime utcNow) {
    // At 21:30:15.9 the subtraction lands on 02:29:44.1 of the day before, giving "02:29:44"; at
    // exactly midnight it gives "00:00:00".
    std::string text = (day - utcNow.TimeOfDay()).TimeOfDay().ToString();
    return text.substr(0, 8);
}

std::string UtcMidnightCountdown::Text() {
    engine::DateTime now = engine::DateTime::UtcNow();
    return Text(now.Date(), now);
}
