#pragma once
// Host-name lookup (IPv4). Blocks while the system resolver works, so call it
// off the main loop or where a short stall does not matter.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Dns {
public:
    // Dotted IPv4 addresses of `host` in the resolver's order (a dotted
    // address gives itself); empty on failure, with the reason in `error`.
    static std::vector<std::string> Resolve(std::string_view host, std::string* error = nullptr);
};

}  // namespace engine
