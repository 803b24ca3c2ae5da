#pragma once
// One slot of the merge board: the level of the cat in it (-1 when empty)
// and its decorations, which are stored with it and read by nothing.

#include <cstdint>
#include <string_view>

#include "data/records/Color32.h"
#include "data/records/RecordField.h"
#include "engine/core/Math.h"

class EspacioJuego {
public:
    int32_t idGato = 0;  // -1: empty
    int32_t posicion = 0;
    int32_t numeroCasa = 0;
    Color32 colorFondoCasa;
    Color32 colorCama;
    int32_t numeroCastillo = 0;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("idGato", &EspacioJuego::idGato, "IdGato", 0),
            RecordField("posicion", &EspacioJuego::posicion, "Posicion", 1),
            RecordField("numeroCasa", &EspacioJuego::numeroCasa, "NumeroCasa", 2),
            RecordField("colorFondoCasa", &EspacioJuego::colorFondoCasa, "ColorFondoCasa", 3),
            RecordField("colorCama", &EspacioJuego::colorCama, "ColorCama", 4),
            RecordField("numeroCastillo", &EspacioJuego::numeroCastillo, "NumeroCastillo", 5));
    }

    EspacioJuego() = default;
    EspacioJuego(int32_t idGato, int32_t posicion) : idGato(idGato), posicion(posicion) {}
    EspacioJuego(int32_t idGato, int32_t posicion, int32_t numeroCasa, Color32 colorFondoCasa,
                 Color32 colorCama, int32_t numeroCastillo)
        : idGato(idGato),
          posicion(posicion),
          numeroCasa(numeroCasa),
          colorFondoCasa(colorFondoCasa),
          colorCama(colorCama),
          numeroCastillo(numeroCastillo) {}

    // The colours as float channels (each 8-bit channel / 255).
    engine::Color ColorFondoCasa() const { return ToColor(colorFondoCasa); }
    void ColorFondoCasa(engine::Color color) { colorFondoCasa = ToColor32(color); }
    engine::Color ColorCama() const { return ToColor(colorCama); }
    void ColorCama(engine::Color color) { colorCama = ToColor32(color); }

    static engine::Color ToColor(Color32 color);
    // Each channel clamped to 0..1, times 255, rounded half to even.
    static Color32 ToColor32(engine::Color color);
};
