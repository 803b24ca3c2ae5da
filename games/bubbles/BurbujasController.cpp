/*
 * Picks the current world's bubble templates out of one flat table.
 */
#include "games/bubbles/BurbujasController.h"

#include "data/DatabaseManager.h"
#include "engine/core/Log.h"

std::vector<std::string> BurbujasController::ObtenerBurbujas() const {
    Mundo mundo = DatabaseManager::Instance().ObtenerMundoActual();
    std::vector<std::string> kinds;
    for (int i = 0; i < _numBurbujas; ++i) {
        // World 1 starts at 5 * 1 = 5, so its third kind (i = 2) is entry 7. A negative world
        // index counts as 0.
        size_t at =
            static_cast<size_t>(_numBurbujas) * static_cast<size_t>(std::max(0, mundo._indice)) +
            static_cast<size_t>(i);
        // Later entries would lie past the end as well, so the loop stops with what it has.
        if (at >= _burbujas.size()) {
            engine::Log::Error("No hay burbujas para el mundo " + TextOrEmpty(mundo._nombre));
            break;
        }
        kinds.push_back(_burbujas[at]);
    }
    return kinds;
}
