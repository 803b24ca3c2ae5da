/*
 * Reads and writes balances through DatabaseManager; Apply reads, adds and stores, so 100 with a
 * change of -30 becomes 70.
 */
#include "services/currency/Wallet.h"

#include "data/DatabaseManager.h"

double Wallet::Balance(CoinType coin) {
    return DatabaseManager::Instance().ObtenerMonedasJugadorById(coin);
}

bool Wallet::Apply(CoinType coin, double change) {
    return Store(coin, Balance(coin) + change);
}

bool Wallet::Store(CoinType coin, double balance) {
    return DatabaseManager::Instance().ActualizarMonedasJugadorById(coin, balance);
}
