#pragma once
// Pages through the catalogue items of one world, a slot-row at a time, with
// wrap-around at both ends.

#include <string>
#include <vector>

#include "data/records/ItemIndividual.h"
#include "data/records/Mundo.h"

namespace VESTREL {

class VestrelController {
public:
    static constexpr const char* emptyName = "none";  // the current world

    explicit VestrelController(int sizeOfBatch);

    void LoadWorld(const std::string& name);
    int GetTotalItems() const { return currentWorld._totalItems; }
    int GetUnlockedItems() const { return currentWorld._unlockedItems; }
    std::vector<ItemIndividual> GetBatchItem();
    std::vector<ItemIndividual> getNextBatchOfItemToRight();
    std::vector<ItemIndividual> getNextBatchOfItemToLeft();

    const Mundo& CurrentWorld() const { return currentWorld; }
    int CurrentIndex() const { return currentIndex; }

private:
    Mundo currentWorld;
    std::vector<ItemIndividual> itemsFromWorld;
    int currentIndex = 0;
    int sizeOfBatch = 0;
};

}  // namespace VESTREL
