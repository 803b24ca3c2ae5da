#pragma once
// Which arms go with a sweater and whether it shows skin, by the sweater's
// index: four tables, free sweaters 0 to 13 and catalogue sweaters 0 to 104.

#include <string_view>

#include "engine/ui/Sprite.h"

class ManosController {
public:
    static constexpr int NO_HANDS = 0;
    static constexpr int HALF_HAND = 1;
    static constexpr int FULL_HAND = 2;
    static constexpr int kFreeSweaters = 14;
    static constexpr int kCatalogueSweaters = 105;

    // The arm sprite for a sweater; the full hands past a table's end.
    static engine::ui::SpritePtr obtenerManosQueVan(std::string_view objetoName);
    // Hand type of a catalogue sweater; FULL_HAND past the table.
    static int obtenerManosQueVanCompra(std::string_view objetoName);
    // The hand type a sweater name gives (catalogue or free table), as obtenerManosQueVan uses.
    static int TipoManos(std::string_view objetoName);
    static bool NollevaPiel(std::string_view objetoName, int indice);
    static bool NollevaPielCompra(std::string_view nombreObjecto);
    static bool NollevaPiel(int indice);
    static bool NollevaPielCompra(int indice);
    static int obtenerIndiceCategoria(std::string_view nombreObjeto);
};
