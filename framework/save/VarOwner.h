#pragma once
// Who owns a saved variable. Only used to filter the catalogue and to tell
// which collections the save editor may change.

#include <cstdint>

namespace Quorlin::VarnoxFramework {

enum class VarOwner : int32_t {
    System = 0,
    SaveManagerGUI = 1,
    SaveManagerCode = 2,
    InventoryManager = 3,
    Tutorial = 4,
    ActivitySystem = 5,
};

}  // namespace Quorlin::VarnoxFramework
