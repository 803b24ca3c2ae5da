#pragma once
// Scene builders, one per scene, each registered under its build index.

namespace content::scenes {

constexpr int kBootScene = 0;
constexpr int kDressUpScene = 1;
constexpr int kGameplayLoopScene = 2;
constexpr int kMergeGameScene = 3;
// The balloon game; it leaves only for the dress-up scene.
constexpr int kBalloonScene = 4;

void RegisterBootScene();
void RegisterDressUpScene();
void RegisterGameplayLoopScene();
void RegisterMergeGameScene();
void RegisterBalloonScene();

}  // namespace content::scenes
