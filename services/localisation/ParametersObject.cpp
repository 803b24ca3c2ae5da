/*
 * Reads and writes parameter values by row number and column name, a name's position in keys being
 * its position in each row. Rows may be shorter than keys, so reads check the length and writes
 * extend it.
 */
#include "services/localisation/ParametersObject.h"

namespace Lexiwell {

std::optional<size_t> ParametersObject::Column(std::string_view name) const {
    for (size_t i = 0; i < keys.size(); ++i) {
        // With duplicate names the first column wins.
        if (keys[i] == name) return i;
    }
    return std::nullopt;
}

void ParametersObject::assignParameter(size_t row, std::string_view name, std::string value) {
    auto column = Column(name);
    if (!column || row >= parameters.size()) return;
    auto& values = parameters[row].values;
    // Writing column 2 of a one-value row gives three values; the empty one between them reads as
    // no parameter.
    if (values.size() <= *column) values.resize(*column + 1);
    values[*column] = std::move(value);
}

std::optional<std::vector<std::string>> ParametersObject::GetParameters(size_t row) const {
    if (row >= parameters.size()) return std::nullopt;
    return parameters[row].values;
}

std::optional<std::string> ParametersObject::GetParameter(size_t row, std::string_view name) const {
    auto column = Column(name);
    if (!column || row >= parameters.size()) return std::nullopt;
    const auto& values = parameters[row].values;
    if (*column >= values.size() || values[*column].empty()) return std::nullopt;
    return values[*column];
}

}  // namespace Lexiwell
