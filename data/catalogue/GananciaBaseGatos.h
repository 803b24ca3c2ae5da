#pragma once
// Fills the merge game's gain table on its first start: level 0 earns 1 and
// each next level twice the one before.

#include <map>

class GananciaBaseGatos {
public:
    // The gains of levels 0 to cantidadGatos - 1.
    static std::map<int, double> Ganancias(int cantidadGatos);
    // Stores them while the gain table counts as empty; does nothing otherwise.
    static void IniciarGananciaBaseGatos(int cantidadGatos);
};
