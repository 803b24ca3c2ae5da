/*
 * Stores the item catalogue as JSON text and reads it back with the record writer and reader.
 */
#include "data/records/ItemsIndividuales.h"

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

namespace Entities::Database {

std::string ItemsIndividuales::Serialize() const {
    // An empty catalogue passes 64 as its size estimate; every item adds one hint.
    return RecordJsonWriter::ToText(
        *this, 64 + itemIndividuals.size() * RecordJsonWriter::kElementSizeHint);
}

std::optional<ItemsIndividuales> ItemsIndividuales::Deserialize(std::string_view text,
                                                                std::string* error) const {
    return RecordJsonReader::Read<ItemsIndividuales>(text, error);
}

}  // namespace Entities::Database
