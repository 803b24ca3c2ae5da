#pragma once
// One world of the mini-games. Lookups go by name; the stored members keep
// their leading underscore.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class Mundo {
public:
    RecordText _nombre;
    int32_t _indice = 0;  // place in the order of worlds
    int32_t _totalItems = 0;
    int32_t _unlockedItems = 0;       // items of the world won so far
    int32_t _itemsDesbloqueados = 0;  // kept for old saves; always 0
    bool _desbloqueado = false;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("_nombre", &Mundo::_nombre, "Nombre", 0),
            RecordField("_indice", &Mundo::_indice, "Indice", 1),
            RecordField("_totalItems", &Mundo::_totalItems, "TotalItems", 2),
            RecordField("_unlockedItems", &Mundo::_unlockedItems, "UnlockedItems", 5),
            RecordField("_itemsDesbloqueados", &Mundo::_itemsDesbloqueados, "ItemsDesbloqueados",
                        3),
            RecordField("_desbloqueado", &Mundo::_desbloqueado, "Desbloqueado", 4));
    }

    Mundo() = default;
    Mundo(std::string nombre, int32_t totalItems, int32_t indice)
        : _nombre(std::move(nombre)), _indice(indice), _totalItems(totalItems) {}
    Mundo(int32_t indice, std::string nombre, int32_t totalItems, int32_t unlockedItems,
          bool desbloqueado)
        : _nombre(std::move(nombre)),
          _indice(indice),
          _totalItems(totalItems),
          _unlockedItems(unlockedItems),
          _desbloqueado(desbloqueado) {}
};
