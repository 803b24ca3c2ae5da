#pragma once
// Where each cheat class stands in the console's list. The kit's classes
// come first, in this order; a game's own classes take keys after them.

namespace VarnoxFramework::Cheats {

inline constexpr int kReplaySystemCheatsOrder = 100;
inline constexpr int kVarnoxframeworkCheatsOrder = 200;
inline constexpr int kTestCheatsDefinitionOrder = 300;
inline constexpr int kGameCheatsOrder = 1000;

}  // namespace VarnoxFramework::Cheats
