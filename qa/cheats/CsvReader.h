#pragma once
// Comma-separated text as rows of fields: double quotes enclose a field (two
// in a row inside stand for one), a line break ends a row, and white space
// at the start of a row is skipped. Reads redeem parameters.

#include <string>
#include <string_view>
#include <vector>

namespace VarnoxFramework {

class CsvReader {
public:
    static std::vector<std::vector<std::string>> Parse(std::string_view text);
};

}  // namespace VarnoxFramework
