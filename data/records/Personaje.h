/*
 * Holds one character as plain data: descriptive texts, optional lists of parts and their drawing
 * order, and a position. Fields() tells the record codecs which members to store and under which
 * names.
 */
#pragma once
// A saved character, kept as XML under its own name by the small-value store.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/Elemento.h"
#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class Personaje {
public:
    RecordText name;  // also its storage key
    RecordText edad;
    RecordText gustos;
    RecordText disgustos;
    RecordText resumen;
    // Absent and empty are different states for both lists, and they compare unequal.
    std::optional<std::vector<Elemento>> elementos;       // one per layer
    std::optional<std::vector<std::string>> ordenPartes;  // drawing order, by category
    float x = 0;
    float y = 0;

    // The last number sets the place among the XML elements, not the line order: x and y are
    // described last but, with 0 and 1, come first there.
    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("name", &Personaje::name, "Name", 2),
            RecordField("edad", &Personaje::edad, "Edad", 3),
            RecordField("gustos", &Personaje::gustos, "Gustos", 4),
            RecordField("disgustos", &Personaje::disgustos, "Disgustos", 5),
            RecordField("resumen", &Personaje::resumen, "Resumen", 6),
            RecordField("elementos", &Personaje::elementos, "Elementos", 7),
            RecordField("ordenPartes", &Personaje::ordenPartes, "OrdenPartes", 8),
            RecordField("x", &Personaje::x, "X", 0), RecordField("y", &Personaje::y, "Y", 1));
    }

    Personaje() = default;
    explicit Personaje(std::string name) : name(std::move(name)) {}

    // Compares member by member, with exact float equality on x and y.
    bool operator==(const Personaje&) const = default;
};
