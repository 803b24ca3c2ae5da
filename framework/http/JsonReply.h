#pragma once
// Reading a service's JSON reply into a record. Services write null for a
// member they have no value for; that reads as an absent member, so the
// field keeps its default instead of failing the whole reply.

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Json.h"

namespace Quorlin::Http {

class JsonReply {
public:
    // None, with the reason in `error`, for text that is not a JSON object.
    static std::optional<engine::serial::Json> ParseObject(std::string_view text,
                                                           std::string* error);
    // Removes every null member of every object, at any depth.
    static void DropNullMembers(engine::serial::Json& json);

    // The record read from a JSON object's text; none, with the reason in
    // `error`, when the text is not an object or a member has the wrong type.
    template <class T>
    static std::optional<T> Read(std::string_view text, std::string* error) {
        auto json = ParseObject(text, error);
        if (!json) return std::nullopt;
        auto value = engine::serial::FromJson<T>(*json);
        if (!value && error) *error = "a member has the wrong type";
        return value;
    }
};

}  // namespace Quorlin::Http
