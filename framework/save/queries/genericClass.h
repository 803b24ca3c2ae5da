#pragma once
// A structured default that is already text: a definition record keeps it
// as given instead of writing it as JSON.

#include <cstddef>
#include <functional>
#include <string>

namespace Quorlin::VarnoxFramework {

class genericClass {
public:
    std::string value;

    genericClass() = default;
    explicit genericClass(std::string text) : value(std::move(text)) {}

    const std::string& ToString() const { return value; }
    bool operator==(const genericClass&) const = default;
    size_t GetHashCode() const { return std::hash<std::string>{}(value); }
};

}  // namespace Quorlin::VarnoxFramework
