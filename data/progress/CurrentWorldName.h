#pragma once
// The name of the current world, kept in the preferences under
// "NombreMundoActual"; "pastelgoth" (stored on first read) until a world is
// chosen.

#include <string>

namespace progress {

class CurrentWorldName {
public:
    static constexpr const char* kKey = "NombreMundoActual";
    static constexpr const char* kDefault = "pastelgoth";

    static std::string Get();
    static void Set(const std::string& name);
};

}  // namespace progress
