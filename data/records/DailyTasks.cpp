/*
 * Writes and reads a whole task list as JSON text through the record writer and reader.
 */
#include "data/records/DailyTasks.h"

#include "data/records/RecordJsonReader.h"
#include "data/records/RecordJsonWriter.h"

namespace Entities::Database {

std::string DailyTasks::Serialize() const {
    // With no tasks the size estimate is 64; each task adds one hint.
    return RecordJsonWriter::ToText(*this,
                                    64 + dailyTasks.size() * RecordJsonWriter::kElementSizeHint);
}

std::optional<DailyTasks> DailyTasks::Deserialize(std::string_view text, std::string* error) const {
    return RecordJsonReader::Read<DailyTasks>(text, error);
}

}  // namespace Entities::Database
