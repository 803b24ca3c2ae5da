#pragma once
// Registers every scene and prefab of the game with the engine. Call once
// before the first scene loads (the executable and the tests do).

namespace content {

void RegisterContent();

}  // namespace content
