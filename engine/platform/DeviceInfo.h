#pragma once
// This device's identity, as a desktop gives it: a random identifier made on
// first use and kept in the data folder ("device-id"). It is never logged.

#include <string>

namespace engine {

class DeviceInfo {
public:
    static std::string Id();
    static std::string Model();
    static std::string Name();
};

}  // namespace engine
