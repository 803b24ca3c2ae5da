#pragma once
// Fills the cat shop's price table on the merge game's first start: level 0
// costs 250 and each next level 2.1 times the one before.

#include <map>

class CostoBaseGatosShop {
public:
    // The prices of levels 0 to cantidadGatos - 1, by repeated multiplication.
    static std::map<int, double> Costos(int cantidadGatos);
    // Stores them while the price table counts as empty; does nothing otherwise.
    static void IniciarCostoBaseGatosShop(int cantidadGatos);
};
