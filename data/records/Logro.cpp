/*
 * Builds an achievement tier and converts it to and from JSON text.
 */
#include "data/records/Logro.h"

#include <utility>

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

// completado is stored as passed, not worked out from the two progress values. Passing no
// bitacoraLogro makes Sigue return false for every counter name.
Logro::Logro(int32_t idLogro, std::string descripcionLogro, int32_t progresoActual,
             int32_t progresoTotal, std::optional<BitacoraLogro> bitacoraLogro, bool completado,
             bool reclamado, int32_t recompenzaDCC, std::string tituloLogro)
    : idLogro(idLogro),
      descripcionLogro(std::move(descripcionLogro)),
      progresoActual(progresoActual),
      progresoTotal(progresoTotal),
      bitacoraLogro(std::move(bitacoraLogro)),
      completado(completado),
      reclamado(reclamado),
      recompenzaDCC(recompenzaDCC),
      tituloLogro(std::move(tituloLogro)) {}

std::string Logro::Serialize() const {
    // A single record has no list to measure, so no size estimate is passed.
    return RecordJsonWriter::ToText(*this);
}

std::optional<Logro> Logro::Deserialize(std::string_view text, std::string* error) const {
    return RecordJsonReader::Read<Logro>(text, error);
}
