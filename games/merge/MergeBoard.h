#pragma once
// What every part of the merge board agrees on: the tags, the slot rule (a
// slot holds a cat exactly when it has more than its three own children, the
// cat being child 3) and the level read from a cat's name.

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace merge {

inline constexpr const char* kSlotTag = "EspacioSpawn";
inline constexpr const char* kTrashTag = "Borrar";
inline constexpr const char* kCatTag = "Gato";
inline constexpr const char* kCatNamePrefix = "Pet_";
inline constexpr int kSlotOwnChildren = 3;
// The levels the board knows: sprites, names and album places exist for these.
inline constexpr int kLevelCount = 50;

// The first run of decimal digits in `name` as an integer; -1 when there is none
// or it doesn't fit.
int FirstNumberIn(std::string_view name);
// The cat in a slot (its child 3), or none when the slot is empty.
engine::GameObject* CatInSlot(engine::GameObject* slot);
// The slot's level label: the first text in its hierarchy.
void WriteSlotLevel(engine::GameObject* slot, const std::string& text);

}  // namespace merge
