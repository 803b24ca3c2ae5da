/*
 * Turns the counter list into JSON text and back, handing both directions to the record writer and
 * reader.
 */
#include "data/records/BitacorasLogro.h"

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

namespace Entities::Database {

std::string BitacorasLogro::Serialize() const {
    // The size estimate grows with the list: 64 plus one hint per counter.
    return RecordJsonWriter::ToText(*this,
                                    64 + bitacoras.size() * RecordJsonWriter::kElementSizeHint);
}

std::optional<BitacorasLogro> BitacorasLogro::Deserialize(std::string_view text,
                                                          std::string* error) const {
    return RecordJsonReader::Read<BitacorasLogro>(text, error);
}

}  // namespace Entities::Database
