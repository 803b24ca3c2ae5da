#pragma once
// The saved variables of the progress store (collection, variable).

#include <cstdint>
#include <limits>

#include "data/progress/ProgressDocument.h"

namespace progress {

inline constexpr DocumentVariable kCountersDocument{"BitacorasLogro", "BitacorasLogro"};
inline constexpr DocumentVariable kTiersDocument{"Logros", "Logros"};
inline constexpr DocumentVariable kMergeTasksDocument{"DailyTasks", "DailyTasks"};
inline constexpr DocumentVariable kDressupTasksDocument{"DailyTasks", "DailyTasksDressup"};
inline constexpr DocumentVariable kBoardDocument{"EspaciosJuego", "EspaciosJuego"};
inline constexpr DocumentVariable kUpgradesDocument{"Upgrades", "Upgrades"};
inline constexpr DocumentVariable kWorldsDocument{"Mundos", "Mundos"};
inline constexpr DocumentVariable kItemsDocument{"ItemsIndividuales", "ItemsIndividuales"};

inline constexpr const char* kWalletCollection = "MonedasJugador";
inline constexpr const char* kPricesCollection = "CostoGato";
inline constexpr const char* kGainsCollection = "GananciaGato";

// Counts stop at the largest int instead of wrapping round to negative.
inline void AddOne(int32_t& count) {
    if (count < std::numeric_limits<int32_t>::max()) ++count;
}

}  // namespace progress
