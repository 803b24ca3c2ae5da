#pragma once
// One catalogue item. Items are told apart by name alone: two items with the
// same name are equal whatever their index, price or ownership, so every
// search over a list of items finds the first of that name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class ItemIndividual {
public:
    enum class TipoItem : int32_t {
        Gratis = 0,
        Ad = 1,           // clothing shop
        Mundo = 2,        // won in a world's mini-game
        AdFurniture = 3,  // furniture shop
        Paquete = 4,
        Especial = 5,
    };
    friend constexpr std::array<std::string_view, 6> EnumNames(TipoItem) {
        return {"Gratis", "Ad", "Mundo", "AdFurniture", "Paquete", "Especial"};
    }

    int32_t indice = 0;
    int32_t precio = 0;
    RecordText nombre;
    RecordText categoria;
    bool disponible = false;  // owned
    RecordText paquete;       // world or shop pool
    bool porAd = false;
    TipoItem tipo = TipoItem::Gratis;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("indice", &ItemIndividual::indice, "Indice", 0),
            RecordField("precio", &ItemIndividual::precio, "Precio", 3),
            RecordField("nombre", &ItemIndividual::nombre, "Nombre", 1),
            RecordField("categoria", &ItemIndividual::categoria, "Categoria", 2),
            RecordField("disponible", &ItemIndividual::disponible, "Disponible", 4),
            RecordField("paquete", &ItemIndividual::paquete, "Paquete", 6),
            RecordField("porAd", &ItemIndividual::porAd, "PorAd", 5),
            RecordField("tipo", &ItemIndividual::tipo, "Tipo", 7));
    }

    ItemIndividual() = default;
    explicit ItemIndividual(std::string nombre);
    ItemIndividual(int32_t indice, std::string nombre, std::string categoria, int32_t precio,
                   bool disponible, std::string paquete, TipoItem tipo);
    ItemIndividual(int32_t indice, int32_t precio, std::string nombre, std::string categoria,
                   std::string paquete, bool disponible, TipoItem tipo);
    // A clothing-shop item without a pool.
    ItemIndividual(int32_t indice, std::string nombre, std::string categoria, int32_t precio,
                   bool disponible, bool porAd);

    bool operator==(const ItemIndividual& other) const { return nombre == other.nombre; }
    // False for none.
    bool Equals(const ItemIndividual* other) const { return other && *this == *other; }
    int32_t GetHashCode() const;
    // "indice: 3, precio: 100, nombre: ..., tipo: Ad"
    std::string ToString() const;

    // The member name, or the number for a value without one.
    static std::string TipoItemName(TipoItem tipo);
    static std::optional<TipoItem> TipoItemFromName(std::string_view name);
};

template <>
struct std::hash<ItemIndividual> {
    size_t operator()(const ItemIndividual& item) const {
        return static_cast<size_t>(static_cast<uint32_t>(item.GetHashCode()));
    }
};
