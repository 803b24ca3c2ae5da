#pragma once
// The player's level, kept as XML by the small-value store.

#include <cstdint>
#include <string_view>

#include "data/records/RecordField.h"

class Level {
public:
    int32_t levelNumber = 0;
    int32_t experience = 0;             // gathered in the current level
    int32_t experienceToNextLevel = 0;  // completes the level
    int32_t reward = 0;                 // of the next level-up

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("levelNumber", &Level::levelNumber, "LevelNumber", 0),
            RecordField("experience", &Level::experience, "Experience", 1),
            RecordField("experienceToNextLevel", &Level::experienceToNextLevel,
                        "ExperienceToNextLevel", 2),
            RecordField("reward", &Level::reward, "Reward", 3));
    }

    Level() = default;
    Level(int32_t level, int32_t experience, int32_t experienceToNextLevel, int32_t reward)
        : levelNumber(level),
          experience(experience),
          experienceToNextLevel(experienceToNextLevel),
          reward(reward) {}

    bool operator==(const Level&) const = default;
};
