#pragma once
// Where an address points: its scheme, host and port, as compared when a
// reply must come from one configured service.

#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Http {

struct UrlOrigin {
    std::string scheme;  // lower case
    std::string host;    // lower case; an IPv6 address keeps its brackets
    int port = 0;        // the scheme's own port when the address names none

    // None for anything but an http or https address with a host, and for an
    // address with user details ("https://user@host/"), which hide the host.
    static std::optional<UrlOrigin> Parse(std::string_view url);

    bool IsLoopback() const;
    // https, or plain http to this machine (the test services).
    bool IsTrustworthy() const { return scheme == "https" || IsLoopback(); }
    bool operator==(const UrlOrigin&) const = default;
    // "https://host:port"
    std::string ToString() const;
};

}  // namespace Quorlin::Http
