/*
 * Connects the upgrade list to the shared JSON writer and reader.
 */
#include "data/records/Upgrades.h"

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

namespace Entities::Database {

std::string Upgrades::Serialize() const {
    // The reservation grows with the list: three upgrades reserve 64 + 3 * 160 = 544 bytes.
    return RecordJsonWriter::ToText(*this,
                                    64 + upgrades.size() * RecordJsonWriter::kElementSizeHint);
}

std::optional<Upgrades> Upgrades::Deserialize(std::string_view text, std::string* error) const {
    return RecordJsonReader::Read<Upgrades>(text, error);
}

}  // namespace Entities::Database
