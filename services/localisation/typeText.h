#pragma once
// The game's text groups; each has a key prefix (see IDIOMA).

enum class typeText {
    Settings = 0,
    DressUp = 1,
    TermsofService = 2,
    MergeGame = 3,
    Gameplay = 4,
    SelectWorld = 5,
    Store = 6,
    Tutorial = 7,
    AgeGate = 8,
    Rewardedad = 9,
    LevelUp = 10,
    ExplainingReward = 11,
    DressupContext = 12,
    SavePicture = 13,
    CleanScene = 14,
    Review = 15,
    DailyReward = 16,
    Upgrade = 17,
    Logros = 18,
    DailyTaskDescp = 19,
    DailyTaskDescpDressup = 20,
};
