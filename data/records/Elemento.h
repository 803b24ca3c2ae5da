/*
 * Describes one worn part as plain data, with constructors for the different amounts of detail a
 * caller has. Members a constructor does not name keep their defaults, and two parts are equal
 * when all five fields are.
 */
#pragma once
// One worn part of a saved character: one layer's picture, tint and placement.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/RecordField.h"
#include "data/records/RecordText.h"
#include "engine/core/Math.h"

class Elemento {
public:
    RecordText nombre;  // the part's picture
    // One tint, or two for a garment with a separately tinted layer.
    std::optional<std::vector<engine::Color>> color;
    RecordText categoria;
    bool rotado = false;  // mirrored
    engine::Vector3 posicion;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("nombre", &Elemento::nombre, "Nombre", 0),
            RecordField("color", &Elemento::color, "Color", 1),
            RecordField("categoria", &Elemento::categoria, "Categoria", 2),
            RecordField("rotado", &Elemento::rotado, "Rotado", 3),
            RecordField("posicion", &Elemento::posicion, "Posicion", 4));
    }

    Elemento() = default;
    explicit Elemento(std::string nombre) : nombre(std::move(nombre)) {}
    // The tint list is always present after this call, even when the vector passed is empty. An
    // empty list is not equal to a missing one, so the two kinds of part compare as different.
    Elemento(std::string nombre, std::vector<engine::Color> color)
        : nombre(std::move(nombre)), color(std::move(color)) {}
    // Leaves color without a value, not with an empty list.
    Elemento(std::string nombre, std::string categoria, bool rotado)
        : nombre(std::move(nombre)), categoria(std::move(categoria)), rotado(rotado) {}
    Elemento(std::string nombre, std::vector<engine::Color> color, std::string categoria,
             bool rotado, engine::Vector3 posicion)
        : nombre(std::move(nombre)),
          color(std::move(color)),
          categoria(std::move(categoria)),
          rotado(rotado),
          posicion(posicion) {}

    bool operator==(const Elemento&) const = default;
};
