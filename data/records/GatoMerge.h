#pragma once
// A cat on the merge board, made from an occupied slot; never stored.

#include <cstdint>
#include <string_view>

#include "data/records/RecordField.h"

class GatoMerge {
public:
    int32_t _numeroGato = 0;    // level
    int32_t _posicionGato = 0;  // slot

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("_numeroGato", &GatoMerge::_numeroGato, "NumeroGato", 0),
            RecordField("_posicionGato", &GatoMerge::_posicionGato, "PosicionGato", 1));
    }

    GatoMerge() = default;
    GatoMerge(int32_t numeroGato, int32_t posicionGato)
        : _numeroGato(numeroGato), _posicionGato(posicionGato) {}

    bool operator==(const GatoMerge&) const = default;
};
