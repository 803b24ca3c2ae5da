#include "data/records/RecordJsonReader.h"

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

simdjson::error_code RecordJsonReader::Start(std::string_view text,
                                             simdjson::ondemand::document& document) {
    // The parser reads past the end of its input, so the text goes into a
    // padded buffer that, like the parser, is kept for the next read.
    thread_local simdjson::ondemand::parser parser;
    thread_local std::vector<char> buffer;
    size_t padded = text.size() + simdjson::SIMDJSON_PADDING;
    if (buffer.size() < padded) buffer.resize(padded);
    std::memcpy(buffer.data(), text.data(), text.size());
    std::memset(buffer.data() + text.size(), ' ', simdjson::SIMDJSON_PADDING);
    return parser.iterate(buffer.data(), text.size(), buffer.size()).get(document);
}

bool RecordJsonReader::AtEnd(simdjson::ondemand::document& document) {
    // Past the last token the location is out of bounds; anything else is
    // text after the object.
    return document.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

simdjson::error_code RecordJsonReader::KeyOf(simdjson::ondemand::field& field,
                                             std::string_view& key) {
    // Keys are plain ASCII in every document we write; only a key with an
    // escape in it needs unescaping.
    const char* raw = field.key().raw();
    size_t length = 0;
    while (raw[length] != '"' && raw[length] != '\\') ++length;
    if (raw[length] == '"') {
        key = std::string_view(raw, length);
        return simdjson::SUCCESS;
    }
    return field.unescaped_key().get(key);
}

std::string RecordJsonReader::Describe(ErrorCode code, const std::string& where) {
    std::string text = simdjson::error_message(code);
    if (!where.empty()) text += " (at " + where + ")";
    return text;
}

void RecordJsonReader::LogDefaulted(std::string_view member, ErrorCode code) {
    engine::Log::Warning("A saved record's member \"" + std::string(member) + "\" can't be read (" +
                         simdjson::error_message(code) + "); it keeps its default");
}

void RecordJsonReader::Locate(std::string& where, std::string_view step) {
    // Built from the innermost step outwards: "espacioJuegos[3].colorCama.r".
    const char* separator = where.empty() || where.front() == '[' ? "" : ".";
    where = std::string(step) + separator + where;
}
