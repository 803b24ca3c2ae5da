/*
 * Parses a service's reply and strips its null members before any record is read from it. Text
 * that fails to parse and JSON that is not an object give none, each with its own reason.
 */
#include "framework/http/JsonReply.h"

namespace Quorlin::Http {

std::optional<engine::serial::Json> JsonReply::ParseObject(std::string_view text,
                                                           std::string* error) {
    std::string reason;
    auto json = engine::serial::Parse(text, &reason);
    if (!json) {
        if (error) *error = "not JSON (" + reason + ")";
        return std::nullopt;
    }
    if (!json->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    DropNullMembers(*json);
    return json;
}

void JsonReply::DropNullMembers(engine::serial::Json& json) {
    if (json.is_array()) {
        // Nulls that are array elements stay, so positions don't shift:
        // {"a":null,"b":[null,{"c":null}]} becomes {"b":[null,{}]}.
        for (auto& element : json) DropNullMembers(element);
        return;
    }
    if (!json.is_object()) return;
    for (auto it = json.begin(); it != json.end();) {
        if (it->is_null()) {
            // erase returns the next member; stepping the erased iterator would be invalid.
            it = json.erase(it);
        } else {
            DropNullMembers(*it);
            ++it;
        }
    }
}

}  // namespace Quorlin::Http
