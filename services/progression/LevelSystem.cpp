/*
 * Applies experience to the Level record and writes it back through ManejadorDatos. The
 * constructor loads the record, addExperience changes it and tells the listeners, and the save
 * comes last.
 */
#include "services/progression/LevelSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/smallvalues/ManejadorDatos.h"

namespace {

constexpr int kRewardStep = 5;

// Adds in 64 bits and clamps, so a sum past the int range stops at its end instead of overflowing.
int SaturatedSum(int a, int64_t b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

LevelSystem::LevelSystem() : level(ManejadorDatos::Instance().LoadLevel()) {}

void LevelSystem::addExperience(int experienceToAdd) {
    level.experience = SaturatedSum(level.experience, experienceToAdd);
    // The old threshold is kept for the subtraction. With 90 of 100 and 250 added, one level is
    // gained, 240 is left and the threshold becomes 200; the next addition gains another level.
    int threshold = level.experienceToNextLevel;
    if (level.experience >= threshold) {
        level.levelNumber = SaturatedSum(level.levelNumber, 1);
        level.experience = SaturatedSum(level.experience, -static_cast<int64_t>(threshold));
        // Listeners run before the threshold doubles, so GetExperienceToLevelUp still gives them
        // the old one.
        onLevelChanged.Invoke(level.levelNumber);
        level.experienceToNextLevel = NextThreshold(threshold);
    }
    onExperienceChanged.Invoke(GetExperienceNormalized(), experienceToAdd);
    SaveLevel();
}

void LevelSystem::UpdateRewardAmount() {
    level.reward = SaturatedSum(level.reward, kRewardStep);
    SaveLevel();
}

void LevelSystem::SaveLevel() {
    ManejadorDatos::Instance().SaveLevel(level);
}

float LevelSystem::GetExperienceNormalized() const {
    if (level.experienceToNextLevel <= 0) return 0;
    return static_cast<float>(level.experience) / static_cast<float>(level.experienceToNextLevel);
}

int LevelSystem::NextThreshold(int threshold) {
    // A float holds whole numbers exactly only up to 2^24, so 16777217 doubles to 33554432.
    float doubled = static_cast<float>(threshold) * 2.0f;
    // 2^31 is the first float past the largest int; converting it or more is undefined.
    constexpr float kLimit = 2147483648.0f;
    if (doubled >= kLimit) return std::numeric_limits<int>::max();
    if (doubled <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(doubled);
}
