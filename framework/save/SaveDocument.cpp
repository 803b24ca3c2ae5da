#include "framework/save/SaveDocument.h"

#include "engine/serial/Json.h"

namespace Quorlin::VarnoxFramework {

std::string SaveDocument::Write(const std::vector<UserVariableBase>& values) {
    return engine::serial::Dump(engine::serial::ToJson(values));
}

std::optional<std::vector<UserVariableBase>> SaveDocument::Read(std::string_view text,
                                                                std::string* error) {
    auto json = engine::serial::Parse(text, error);
    if (!json) return std::nullopt;
    if (json->is_null()) return std::vector<UserVariableBase>{};
    auto values = engine::serial::FromJson<std::vector<UserVariableBase>>(
        *json, {.caseInsensitiveNames = true});
    if (!values) {
        if (error) *error = "not a list of saved values";
        return std::nullopt;
    }
    for (auto& element : *values) {
        if (auto id = element.TryIdVariable()) element.idVariable = id->ToString();
    }
    return values;
}

}  // namespace Quorlin::VarnoxFramework
