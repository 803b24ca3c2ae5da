/*
 * Asks getaddrinfo for a host's IPv4 addresses and returns them as text without duplicates. An
 * empty result is the sign of failure, and `error` is written only then, if the caller passed it.
 */
#include "engine/net/Dns.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace engine {

std::vector<std::string> Dns::Resolve(std::string_view host, std::string* error) {
    std::vector<std::string> addresses;
    std::string name(host);
    // A NUL would cut the C string short and look up a different name.
    if (name.empty() || name.find('\0') != std::string::npos) {
        if (error) *error = "no host name";
        return addresses;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing each address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int code = ::getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (code != 0) {
        if (error) *error = ::gai_strerror(code);
        return addresses;
    }
    for (addrinfo* it = found; it; it = it->ai_next) {
        if (it->ai_family != AF_INET || !it->ai_addr) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(it->ai_addr);
        if (!::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text)) continue;
        // The first occurrence stays, which preserves the resolver's order.
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end())
            addresses.emplace_back(text);
    }
    ::freeaddrinfo(found);
    if (addresses.empty() && error) *error = "no IPv4 address";
    return addresses;
}

}  // namespace engine
