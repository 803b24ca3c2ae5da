#pragma once
// One achievement tier. It follows the counter named by its nested
// `bitacoraLogro`; a tier without one follows no counter at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/BitacoraLogro.h"
#include "data/records/ISerialization.h"
#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class Logro : public Utilities::ISerialization<Logro> {
public:
    int32_t idLogro = 0;
    RecordText descripcionLogro;
    int32_t progresoActual = 0;  // a copy of the counter's count
    int32_t progresoTotal = 0;   // threshold that completes the tier
    std::optional<BitacoraLogro> bitacoraLogro;
    bool completado = false;
    bool reclamado = false;
    int32_t recompenzaDCC = 0;
    RecordText tituloLogro;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("idLogro", &Logro::idLogro, "IdLogro", 0),
            RecordField("descripcionLogro", &Logro::descripcionLogro, "DescripcionLogro", 1),
            RecordField("progresoActual", &Logro::progresoActual, "ProgresoActual", 2),
            RecordField("progresoTotal", &Logro::progresoTotal, "ProgresoTotal", 3),
            RecordField("bitacoraLogro", &Logro::bitacoraLogro, "BitacoraLogro", 4),
            RecordField("completado", &Logro::completado, "Completado", 5),
            RecordField("reclamado", &Logro::reclamado, "Reclamado", 6),
            RecordField("recompenzaDCC", &Logro::recompenzaDCC, "RecompenzaDCC", 7),
            RecordField("tituloLogro", &Logro::tituloLogro, "TituloLogro", 8));
    }

    Logro() = default;
    Logro(int32_t idLogro, std::string descripcionLogro, int32_t progresoActual,
          int32_t progresoTotal, std::optional<BitacoraLogro> bitacoraLogro, bool completado,
          bool reclamado, int32_t recompenzaDCC, std::string tituloLogro);

    // Whether the tier follows the counter of that name.
    bool Sigue(const RecordText& counterName) const {
        return bitacoraLogro && bitacoraLogro->idBitacoraLogro == counterName;
    }

    std::string Serialize() const override;
    std::optional<Logro> Deserialize(std::string_view text,
                                     std::string* error = nullptr) const override;
};
