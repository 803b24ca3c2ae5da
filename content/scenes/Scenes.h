#pragma once
// Scene builders, one per scene, each registered under its build index.

namespace content::scenes {

constexpr int kBootScene = 0;

void RegisterBootScene();

}  // namespace content::scenes
