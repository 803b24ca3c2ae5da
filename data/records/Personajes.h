#pragma once
// The room: the characters placed in it with their positions, the
// background and the floor. The small-value store keeps its parts under
// keys of their own.

#include <optional>
#include <string>
#include <string_view>

#include "data/records/RecordField.h"
#include "data/records/RecordText.h"
#include "data/records/SlotDictionary.h"
#include "engine/core/Math.h"

class Personajes {
public:
    using Lista = SlotDictionary<std::string, engine::Vector3>;

    std::optional<Lista> personajesLista;  // character name -> position
    RecordText fondo;                      // background item name
    RecordText piso;                       // floor item name

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("personajesLista", &Personajes::personajesLista, "PersonajesLista", 0),
            RecordField("fondo", &Personajes::fondo, "Fondo", 1),
            RecordField("piso", &Personajes::piso, "Piso", 2));
    }
};
