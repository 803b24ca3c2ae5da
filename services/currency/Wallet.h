#pragma once
// The player's stored balances, one per currency, kept by the progress store.
// Changes arrive as whole numbers and are added to the stored real number.

#include "data/records/CoinType.h"

class Wallet {
public:
    // The stored balance; 0 when it doesn't read (the progress store logs it).
    static double Balance(CoinType coin);
    // Adds `change` (negative for a charge) to the stored balance. False when
    // nothing was stored: a balance that doesn't read is never written over.
    static bool Apply(CoinType coin, double change);
    static bool Store(CoinType coin, double balance);
};
