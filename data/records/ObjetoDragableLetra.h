/*
 * Extends the placed sticker with two texts that may each be absent. The record codecs work from
 * its Fields(), which describes inherited and own members in one list.
 */
#pragma once
// A text box placed in the room.

#include <string>
#include <string_view>

#include "data/records/ObjetoDragable.h"
#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class ObjetoDragableLetra : public ObjetoDragable {
public:
    RecordText tipoCuadro;  // box style
    RecordText texto;

    // Hides the base's Fields() instead of extending it, so the inherited members are repeated
    // here; a field added to the base must be added here too.
    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("x", &ObjetoDragableLetra::x, "X", 0),
            RecordField("y", &ObjetoDragableLetra::y, "Y", 1),
            RecordField("name", &ObjetoDragableLetra::name, "Name", 2),
            RecordField("tipoCuadro", &ObjetoDragableLetra::tipoCuadro, "TipoCuadro", 3),
            RecordField("texto", &ObjetoDragableLetra::texto, "Texto", 4));
    }

    ObjetoDragableLetra() = default;
    // Leaves x and y at 0 and the name absent.
    ObjetoDragableLetra(std::string tipoCuadro, std::string texto)
        : tipoCuadro(std::move(tipoCuadro)), texto(std::move(texto)) {}
    ObjetoDragableLetra(float x, float y, std::string name, std::string tipoCuadro,
                        std::string texto)
        : ObjetoDragable(x, y, std::move(name)),
          tipoCuadro(std::move(tipoCuadro)),
          texto(std::move(texto)) {}
};
