/*
 * Converts the list of board slots to JSON text and back by way of the record writer and reader.
 */
#include "data/records/EspaciosJuego.h"

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

namespace Entities::Database {

std::string EspaciosJuego::Serialize() const {
    // The estimate is 64 for an empty board list and rises by one hint per slot.
    return RecordJsonWriter::ToText(*this,
                                    64 + espacioJuegos.size() * RecordJsonWriter::kElementSizeHint);
}

std::optional<EspaciosJuego> EspaciosJuego::Deserialize(std::string_view text,
                                                        std::string* error) const {
    return RecordJsonReader::Read<EspaciosJuego>(text, error);
}

}  // namespace Entities::Database
