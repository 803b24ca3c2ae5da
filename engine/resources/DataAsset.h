#pragma once
// An authored data object: the class it stands for ("$type" in its file,
// the full name with namespace) and its fields, in file order.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

struct DataAsset {
    std::string type;
    nlohmann::ordered_json data;
};

}  // namespace engine
