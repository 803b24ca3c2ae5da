/*
 * Age arithmetic and labels without any state of their own: the age screens pass in their current
 * number and keep what comes back.
 */
#include "framework/privacy/AgeEntry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Quorlin::VarnoxFramework {

int AgeEntry::Next(int current, int value) {
    if (value < 0) return current / 10;
    if (value > 9) {
        engine::Log::Warning("Age entry: " + engine::NumberText::FormatInt(value) +
                             " is not a digit");
        return current;
    }
    // Dropping the tens digit makes room for the new one: 42 then 7 gives 27, and 0 then 7 gives
    // 7.
    return (current % 10) * 10 + value;
}

std::string AgeEntry::Label(int age) {
    return age <= 0 ? kNoAgeLabel : engine::NumberText::FormatInt(age);
}

std::string AgeEntry::SliderLabel(int age) {
    return age == kTopAge ? kTopAgeLabel : Label(age);
}

int AgeEntry::StoredFromSlider(int age) {
    return std::clamp(age, 1, kTopAge);
}

}  // namespace Quorlin::VarnoxFramework
