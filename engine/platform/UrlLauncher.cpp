/*
 * Checks web addresses, starts xdg-open on them and shortens them for the log. OpenInBrowser does
 * not check its argument again, so IsOpenable has to come first; that check also ensures the
 * argument starts with "http" and cannot be taken for an option.
 */
#include "engine/platform/UrlLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr size_t kMaxUrlLength = 8192;
constexpr size_t kMaxLoggedLength = 300;

// `prefix` must be in lower case, since only `text` is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsBlankOrControl(unsigned char c) {
    return c <= 0x20 || c == 0x7f;
}

}  // namespace

bool UrlLauncher::IsOpenable(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return IsBlankOrControl(static_cast<unsigned char>(c)); }))
        return false;
    std::string_view rest = url.substr(schemeLength);
    // Without a delimiter this is npos and the authority is the whole rest.
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    // "user@" before the host is allowed; the host itself must not be empty.
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

bool UrlLauncher::OpenInBrowser(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Gives the helper an empty standard input instead of the game's.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number comes back as the result, not in errno.
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Error("Could not start the browser: " + std::generic_category().message(rc));
        return false;
    }
    // Reap the helper when it ends so it leaves no zombie behind.
    std::thread([pid] {
        // The exit status is dropped: true from OpenInBrowser means started, not shown.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::string UrlLauncher::ForLog(std::string_view url) {
    std::string out(url.substr(0, std::min(url.size(), kMaxLoggedLength)));
    for (char& c : out)
        if (IsBlankOrControl(static_cast<unsigned char>(c)) && c != ' ') c = '?';
    if (url.size() > kMaxLoggedLength) out += "...";
    return out;
}

}  // namespace engine
