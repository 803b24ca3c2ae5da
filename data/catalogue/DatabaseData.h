#pragma once
// Content added to a player's catalogue by code: the 95 items of the pool
// "pastelgoth", appended once to the stored item document.

#include <vector>

#include "data/records/ItemIndividual.h"

class DatabaseData {
public:
    // The top-up items in id order (1049 to 1143).
    static std::vector<ItemIndividual> ItemsComprapastelGoth();
    // Appends the top-up items whose names the stored document lacks and
    // writes the document back (also when none was missing). False, writing
    // nothing, when the stored document doesn't read.
    static bool AgregarItemsComprapastelGoth();
};
