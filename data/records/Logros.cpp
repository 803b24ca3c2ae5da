/*
 * Writes the tier list as JSON text and reads it back.
 */
#include "data/records/Logros.h"

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

namespace Entities::Database {

std::string Logros::Serialize() const {
    // Two tiers give an estimate of 64 plus two hints.
    return RecordJsonWriter::ToText(*this, 64 + logros.size() * RecordJsonWriter::kElementSizeHint);
}

std::optional<Logros> Logros::Deserialize(std::string_view text, std::string* error) const {
    return RecordJsonReader::Read<Logros>(text, error);
}

}  // namespace Entities::Database
