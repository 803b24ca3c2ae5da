/*
 * Holds the progress and the two state flags of one upgrade as plain data, with the field list
 * that the record codecs walk to read and write it.
 */
#pragma once
// One merge-game upgrade: 0 spawn level, 1 cat-shop price reduction, 2 spawn time.

#include <cstdint>
#include <string_view>

#include "data/records/RecordField.h"

class Upgrade {
public:
    int32_t idObjeto = 0;
    // Nothing here keeps this at or below progresoMaximo; callers set both freely.
    int32_t progresoActual = 0;  // current step
    int32_t progresoMaximo = 0;  // last step
    bool desbloqueado = false;
    bool disponibleParaMejorar = false;

    // The first name is the JSON key: after a rename, older documents' values are ignored and the
    // default stays. A number that doesn't fit int32_t, such as 3000000000, also falls back to the
    // default, with a warning.
    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("idObjeto", &Upgrade::idObjeto, "IdObjeto", 0),
            RecordField("progresoActual", &Upgrade::progresoActual, "ProgresoActual", 1),
            RecordField("progresoMaximo", &Upgrade::progresoMaximo, "ProgresoMaximo", 2),
            RecordField("desbloqueado", &Upgrade::desbloqueado, "Desbloqueado", 3),
            RecordField("disponibleParaMejorar", &Upgrade::disponibleParaMejorar,
                        "DisponibleParaMejorar", 4));
    }

    Upgrade() = default;
    Upgrade(int32_t idObjeto, int32_t progresoActual, int32_t progresoMaximo, bool desbloqueado,
            bool disponibleParaMejorar)
        : idObjeto(idObjeto),
          progresoActual(progresoActual),
          progresoMaximo(progresoMaximo),
          desbloqueado(desbloqueado),
          disponibleParaMejorar(disponibleParaMejorar) {}
};
