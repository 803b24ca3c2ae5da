/*
 * Computes a geometric price series and hands it to the database only while the price table counts
 * as empty.
 */
#include "data/catalogue/CostoBaseGatosShop.h"

#include "data/DatabaseManager.h"

std::map<int, double> CostoBaseGatosShop::Costos(int cantidadGatos) {
    std::map<int, double> prices;
    double price = 250;
    // Three levels give 250, 525 and 1102.5; zero or fewer give an empty map.
    for (int level = 0; level < cantidadGatos; ++level, price *= 2.1) prices[level] = price;
    return prices;
}

void CostoBaseGatosShop::IniciarCostoBaseGatosShop(int cantidadGatos) {
    auto& database = DatabaseManager::Instance();
    if (!database.IsTablaCostoGatoVacia()) return;
    database.AgregarCostosGatos(Costos(cantidadGatos));
}
