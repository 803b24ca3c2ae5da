// The instance, the wallet and the cat tables; the other families are in
// DatabaseManager*.cpp beside this file.

#include "data/DatabaseManager.h"

#include "data/progress/ProgressVariables.h"
#include "data/progress/StoredNumber.h"
#include "engine/core/NumberText.h"
#include "framework/save/SaveManager.h"

using progress::StoredNumber;

namespace {

// Reads and writes numbers that are stored one per saved variable: a coin balance under its coin
// id, a cat price or gain under its level written as text. Both kinds go through StoredNumber, and
// the single-value getters turn a reading that fails into 0. The calls that fill a whole table
// share AddTable, which tests the entries before it writes. No balance or price is kept in the
// object, so a write shows at the next read.
std::string LevelName(int level) {
    return engine::NumberText::FormatInt(level);
}

}  // namespace

// The instance is built on the first call and reused afterwards. The constructor is private, so
// outside code gets the object through here.
DatabaseManager& DatabaseManager::Instance() {
    static DatabaseManager instance;
    return instance;
}

std::string DatabaseManager::ObtenerIdMoneda(CoinType coin) const {
    switch (coin) {
        case CoinType::StandardCurrency:
            return idMonedaStandard;
        case CoinType::PremiumCurrency:
            return idMonedaPremium;
        // Covers the cat coin and also a value without a case of its own, which would then share
        // the cat balance.
        default:
            return idMonedaCat;
    }
}

// An unreadable balance and a true balance of 0 look the same to the caller.
double DatabaseManager::ObtenerMonedasJugadorById(CoinType coin) const {
    return StoredNumber::Read(progress::kWalletCollection, ObtenerIdMoneda(coin),
                              "ObtenerMonedasJugadorById")
        .value_or(0);
}

bool DatabaseManager::ActualizarMonedasJugadorById(CoinType coin, double cantidadMoneda) {
    return StoredNumber::Write(progress::kWalletCollection, ObtenerIdMoneda(coin), cantidadMoneda,
                               "ActualizarMonedasJugadorById");
}

double DatabaseManager::ObtenerCostoGatoById(int idGato) const {
    return StoredNumber::Read(progress::kPricesCollection, LevelName(idGato),
                              "ObtenerCostoGatoById")
        .value_or(0);
}

bool DatabaseManager::ActualizarCostoGato(int idGato, double costoGato) {
    return StoredNumber::Write(progress::kPricesCollection, LevelName(idGato), costoGato,
                               "ActualizarCostoGato");
}

bool DatabaseManager::IsTablaCostoGatoVacia() const {
    // An unreadable probe counts as filled, so nothing refills the table over it.
    auto probe =
        StoredNumber::Read(progress::kPricesCollection, LevelName(3), "IsTablaCostoGatoVacia");
    // A price of 0 counts as empty and a price of 5 as filled. Level 3 stands for the whole table,
    // so a fill has to give it a price above 0 or the table goes on counting as empty.
    return probe && *probe <= 0;
}

std::map<int, double> DatabaseManager::ObtenerTodosCostoGato() const {
    using Quorlin::VarnoxFramework::SaveManager;
    const auto* collection =
        SaveManager::SaveScritableFile()->Collections.GetCollection(progress::kPricesCollection);
    // A collection that isn't found gives zero levels and so an empty map.
    int levels = collection ? static_cast<int>(collection->Vars.size()) : 0;
    std::map<int, double> prices;
    // Levels are taken to run from 0 without gaps: four variables are read as "0" to "3". A level
    // that can't be read still gets an entry, with price 0.
    for (int level = 0; level < levels; ++level) prices[level] = ObtenerCostoGatoById(level);
    return prices;
}

bool DatabaseManager::AgregarCostosGatos(const std::map<int, double>& costosGatos) {
    return AddTable(progress::kPricesCollection, costosGatos, "AgregarCostosGatos");
}

bool DatabaseManager::IsTablaGananciaGatoVacia() const {
    auto probe =
        StoredNumber::Read(progress::kGainsCollection, LevelName(2), "IsTablaGananciaGatoVacia");
    // Same rule as for the prices, but with level 2 as the probe.
    return probe && *probe <= 0;
}

double DatabaseManager::ObtenerGananciaGatoById(int idGato) const {
    return StoredNumber::Read(progress::kGainsCollection, LevelName(idGato),
                              "ObtenerGananciaGatoById")
        .value_or(0);
}

bool DatabaseManager::AgregarGananciasGatos(const std::map<int, double>& gananciasGatos) {
    return AddTable(progress::kGainsCollection, gananciasGatos, "AgregarGananciasGatos");
}

bool DatabaseManager::AddTable(const char* collection, const std::map<int, double>& entries,
                               const char* operation) {
    // All or nothing: one unreadable entry keeps the whole table as it is.
    for (const auto& [level, value] : entries) {
        // This pass only tests, so leaving here has changed nothing. Merging the two loops would
        // let a bad entry stop a table that is already half written.
        if (!StoredNumber::Writable(collection, LevelName(level), operation)) return false;
    }
    for (const auto& [level, value] : entries) {
        // Levels absent from entries keep their stored value.
        StoredNumber::Write(collection, LevelName(level), value, operation);
    }
    return true;
}
