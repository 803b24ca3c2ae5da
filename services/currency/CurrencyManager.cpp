#include "services/currency/CurrencyManager.h"

#include "services/currency/Wallet.h"

void CurrencyManager::Init() {
    // Added first, so the stored balance has changed by the time a label
    // (added on its first frame) shows it.
    addingCoins.Add(Lifetime(), [](int amount, CoinType coin) { Wallet::Apply(coin, amount); });
    removingCoins.Add(Lifetime(), [](int amount, CoinType coin) {
        Wallet::Apply(coin, -static_cast<double>(amount));
    });
}
