/*
 * Cuts an address down to scheme, host and port, in a form where plain member comparison is
 * enough. Parse lowers the case and fills in the default port, so two spellings of one origin come
 * out equal. Whatever it can't read cleanly gives none rather than a partial origin.
 */
#include "framework/http/UrlOrigin.h"

#include <algorithm>
#include <charconv>

namespace Quorlin::Http {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The number must use up the whole text: "80a" stops early, an empty text is an error, and
    // "70000" is out of range.
    if (ec != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

}  // namespace

std::optional<UrlOrigin> UrlOrigin::Parse(std::string_view url) {
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    UrlOrigin origin;
    origin.scheme = Lower(url.substr(0, schemeEnd));
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    origin.port = origin.scheme == "https" ? 443 : 80;

    std::string_view rest = url.substr(schemeEnd + 3);
    // The host part ends at the first slash, question mark or hash; with none of them, npos takes
    // all the rest.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    size_t portStart = std::string_view::npos;
    // An IPv6 address has colons of its own, so its port is looked for only after the bracket. In
    // "[::1]:8080" the bracket closes at 4 and the port's colon is at 5, which leaves "[::1]" as
    // host.
    if (authority.starts_with('[')) {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return std::nullopt;
            portStart = close + 1;
        }
    } else {
        portStart = authority.find(':');
    }
    std::string_view host = authority.substr(0, portStart);
    if (host.empty()) return std::nullopt;
    origin.host = Lower(host);
    if (portStart != std::string_view::npos) {
        auto port = ParsePort(authority.substr(portStart + 1));
        // A colon with nothing after it also ends here.
        if (!port) return std::nullopt;
        origin.port = *port;
    }
    return origin;
}

bool UrlOrigin::IsLoopback() const {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.x.x.x as numbers only: "127.example.com" is a name like any other.
    bool numeric = std::all_of(host.begin(), host.end(),
                               [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    return numeric && host.starts_with("127.");
}

std::string UrlOrigin::ToString() const {
    return scheme + "://" + host + ":" + std::to_string(port);
}

}  // namespace Quorlin::Http
