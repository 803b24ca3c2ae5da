#pragma once
// Per-key parameters: named columns, one row per key row of the index.
// An empty value is no parameter.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Describe.h"

namespace Lexiwell {

struct ParameterObject {
    std::vector<std::string> values;  // parallel to ParametersObject::keys

    static constexpr auto Fields() {
        return engine::serial::Describe(engine::serial::Field("values", &ParameterObject::values));
    }
};

class ParametersObject {
public:
    std::vector<std::string> keys;
    std::vector<ParameterObject> parameters;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("keys", &ParametersObject::keys),
                                        Field("parameters", &ParametersObject::parameters));
    }

    void AddHeaderParameters(std::vector<std::string> names) { keys = std::move(names); }
    void AddParameters(std::vector<std::string> row) { parameters.push_back({std::move(row)}); }
    // Ignored for a row that does not exist or a name that is not a column.
    void assignParameter(size_t row, std::string_view name, std::string value);
    // None for a row that does not exist.
    std::optional<std::vector<std::string>> GetParameters(size_t row) const;
    // None for an unknown row or name, or an empty value.
    std::optional<std::string> GetParameter(size_t row, std::string_view name) const;
    bool HasRow(size_t row) const { return row < parameters.size(); }

private:
    std::optional<size_t> Column(std::string_view name) const;
};

}  // namespace Lexiwell
