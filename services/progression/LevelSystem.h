#pragma once
// The rules of the player's level over the stored Level: experience is
// added, a level is gained when it reaches the threshold (at most one level
// per addition; what is left over counts at the next one), the threshold then
// doubles, saturating at the largest int. Every change is stored at once.

#include "data/records/Level.h"
#include "engine/core/Event.h"

class LevelSystem {
public:
    // Reads the stored level.
    LevelSystem();

    Level level;
    // (experience / threshold after any level-up, experience added)
    engine::Event<float, int> onExperienceChanged;
    // (the new level number)
    engine::Event<int> onLevelChanged;

    void addExperience(int experienceToAdd);
    // The next shown level-up pays 5 more.
    void UpdateRewardAmount();
    void SaveLevel();

    int GetLevelNumber() const { return level.levelNumber; }
    // 0 while the threshold is not positive.
    float GetExperienceNormalized() const;
    int GetExperienceToLevelUp() const { return level.experienceToNextLevel; }
    int GetLevelReward() const { return level.reward; }

    // Twice the threshold, computed in single precision and kept within int.
    static int NextThreshold(int threshold);
};
