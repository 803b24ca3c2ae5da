/*
 * Holds one world's items and hands them out in pages of a fixed size. Loading a world resets the
 * position, and the two paging calls move the index by a page and return the slice found there,
 * wrapping at either end.
 */
#include "dressup/wardrobe/VestrelController.h"

#include <algorithm>

#include "data/DatabaseManager.h"

namespace VESTREL {

VestrelController::VestrelController(int size) : sizeOfBatch(size) {
    LoadWorld(emptyName);
}

void VestrelController::LoadWorld(const std::string& name) {
    DatabaseManager& db = DatabaseManager::Instance();
    currentWorld = name == emptyName ? db.ObtenerMundoActual() : db.ObtenerMundoPorNombre(name);
    itemsFromWorld = db.ObtenerItemsPorMundo(TextOrEmpty(currentWorld._nombre));
    currentIndex = 0;
}

std::vector<ItemIndividual> VestrelController::GetBatchItem() {
    int n = static_cast<int>(itemsFromWorld.size());
    // Paging right past the end lands here: with 10 items and pages of 4, the index goes 0, 4, 8,
    // then 12, which becomes 0.
    if (currentIndex >= n || currentIndex < 0) currentIndex = 0;
    // The last page may be short: 2 items at index 8 of 10.
    int count = std::clamp(n - currentIndex, 0, std::max(0, sizeOfBatch));
    auto from = itemsFromWorld.begin() + currentIndex;
    return std::vector<ItemIndividual>(from, from + count);
}

std::vector<ItemIndividual> VestrelController::getNextBatchOfItemToRight() {
    currentIndex += sizeOfBatch;
    return GetBatchItem();
}

std::vector<ItemIndividual> VestrelController::getNextBatchOfItemToLeft() {
    currentIndex -= sizeOfBatch;
    if (currentIndex < 0) {
        // With 10 items and pages of 4, going left from 0 gives (9 / 4) * 4 = 8.
        int n = static_cast<int>(itemsFromWorld.size());
        // The start of the last page: the largest multiple of the page size below n.
        currentIndex = n > 0 && sizeOfBatch > 0 ? ((n - 1) / sizeOfBatch) * sizeOfBatch : 0;
    }
    return GetBatchItem();
}

}  // namespace VESTREL
