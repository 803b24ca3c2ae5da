#pragma once
// The age screens' shared rules: two-digit entry from digit keys and the
// label of an age.

#include <string>

namespace Quorlin::VarnoxFramework {

class AgeEntry {
public:
    static constexpr const char* kNoAgeLabel = "- -";
    static constexpr const char* kTopAgeLabel = "65+";
    // The highest age stored from the slider screen.
    static constexpr int kTopAge = 65;
    // Ages at or below this limit the engine's tracking.
    static constexpr int kYoungAge = 15;

    // A digit (0-9) joins the last digit of `current`, so at most two remain;
    // a negative value deletes the last digit. Anything above 9 changes nothing.
    static int Next(int current, int value);
    // "- -" for 0 or less, else the number.
    static std::string Label(int age);
    // As Label, with "65+" for the slider's top age.
    static std::string SliderLabel(int age);
    // What the slider screen stores: 1..65.
    static int StoredFromSlider(int age);
};

}  // namespace Quorlin::VarnoxFramework
