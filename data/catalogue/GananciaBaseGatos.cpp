/*
 * Builds a doubling series and stores it only while the gain table counts as empty.
 */
#include "data/catalogue/GananciaBaseGatos.h"

#include "data/DatabaseManager.h"

std::map<int, double> GananciaBaseGatos::Ganancias(int cantidadGatos) {
    std::map<int, double> gains;
    double gain = 1;
    // Level n gets 2 to the power n: four levels give 1, 2, 4, 8.
    for (int level = 0; level < cantidadGatos; ++level, gain *= 2) gains[level] = gain;
    return gains;
}

void GananciaBaseGatos::IniciarGananciaBaseGatos(int cantidadGatos) {
    auto& database = DatabaseManager::Instance();
    if (!database.IsTablaGananciaGatoVacia()) return;
    database.AgregarGananciasGatos(Ganancias(cantidadGatos));
}
