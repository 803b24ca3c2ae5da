/*
 * Converts the world list to JSON text and back.
 */
#include "data/records/Mundos.h"

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

namespace Entities::Database {

std::string Mundos::Serialize() const {
    // The estimate starts at 64 and adds one hint per world.
    return RecordJsonWriter::ToText(*this, 64 + mundos.size() * RecordJsonWriter::kElementSizeHint);
}

std::optional<Mundos> Mundos::Deserialize(std::string_view text, std::string* error) const {
    return RecordJsonReader::Read<Mundos>(text, error);
}

}  // namespace Entities::Database
