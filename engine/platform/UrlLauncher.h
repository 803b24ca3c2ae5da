#pragma once
// Hands a web address to the desktop's browser. Only http and https addresses
// are taken, and the address is passed as one argument to xdg-open: no shell
// ever reads it.

#include <string>
#include <string_view>

namespace engine {

class UrlLauncher {
public:
    // An http or https address with a host and no blanks or control characters.
    static bool IsOpenable(std::string_view url);
    // Starts xdg-open on `url` without waiting for it; false (logged) when it
    // cannot be started. Call only with an openable address.
    static bool OpenInBrowser(const std::string& url);
    // `url` fit for a log line: control characters replaced, cut to a sane length.
    static std::string ForLog(std::string_view url);
};

}  // namespace engine
