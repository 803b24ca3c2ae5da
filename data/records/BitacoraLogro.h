/*
 * A plain record pairing a counter's name with its count, described field by field so that generic
 * code can read, compare and write it.
 */
#pragma once
// One named achievement counter ("GatosGenerados", ...).

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class BitacoraLogro {
public:
    RecordText idBitacoraLogro;
    int32_t cantidad = 0;

    // A new member must be listed here too, or ProgressDocument's field-by-field comparison misses
    // changes to it.
    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("idBitacoraLogro", &BitacoraLogro::idBitacoraLogro, "IdBitacoraLogro", 0),
            RecordField("cantidad", &BitacoraLogro::cantidad, "Cantidad", 1));
    }

    BitacoraLogro() = default;
    explicit BitacoraLogro(std::string idBitacoraLogro, int32_t cantidad = 0)
        : idBitacoraLogro(std::move(idBitacoraLogro)), cantidad(cantidad) {}
};
