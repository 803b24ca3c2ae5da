/*
 * Wraps a compiled RE2 pattern for testing a text, taking its first match or collecting its
 * matches. The constructor compiles once and keeps a null pointer on failure, which the matching
 * methods check before use. Copies of a Regex share the same immutable compiled pattern. Results
 * are copied into strings, so they do not depend on the searched text staying alive.
 */
#include "engine/core/Regex.h"

#include <re2/re2.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::shared_ptr<const re2::RE2> Compile(const std::string& pattern) {
    re2::RE2::Options options;
    // RE2's own error output is turned off because the failure is logged below, with the pattern.
    options.set_log_errors(false);
    auto re = std::make_shared<const re2::RE2>(pattern, options);
    if (re->ok()) return re;
    Log::Error("Regular expression \"" + pattern + "\" does not compile: " + re->error());
    return nullptr;
}

}  // namespace

// Compile reads pattern_, so pattern_ must stay declared before re_ in the class.
Regex::Regex(std::string_view pattern) : pattern_(pattern), re_(Compile(pattern_)) {}

Regex::~Regex() = default;

bool Regex::ok() const {
    return re_ != nullptr;
}

bool Regex::IsMatch(std::string_view text) const {
    return re_ && re2::RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), *re_);
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const {
    if (!re_) return std::nullopt;
    int groups = re_->NumberOfCapturingGroups();
    // The extra slot is for the whole match: "(a)(b)?" on "a" fills three pieces, "a", "a" and an
    // empty one.
    std::vector<re2::StringPiece> pieces(static_cast<size_t>(groups) + 1);
    re2::StringPiece input(text.data(), text.size());
    if (!re_->Match(input, 0, input.size(), re2::RE2::UNANCHORED, pieces.data(),
                    static_cast<int>(pieces.size()))) {
        return std::nullopt;
    }
    std::vector<std::string> result;
    result.reserve(pieces.size());
    for (const auto& piece : pieces) {
        // A group that took no part has a null data pointer, so the empty string is made without
        // touching it.
        result.emplace_back(piece.empty() ? std::string()
                                          : std::string(piece.data(), piece.size()));
    }
    return result;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    if (!re_) return matches;
    int groups = re_->NumberOfCapturingGroups();
    std::vector<re2::StringPiece> pieces(static_cast<size_t>(groups) + 1);
    re2::StringPiece input(text.data(), text.size());
    size_t start = 0;
    // Passes the full text with a start offset instead of cutting it, so "^" and "\b" still see
    // what comes before. With <= an empty match at the very end is found too: "a*" on "b" matches
    // at 0 and at 1.
    while (start <= input.size() && re_->Match(input, start, input.size(), re2::RE2::UNANCHORED,
                                               pieces.data(), static_cast<int>(pieces.size()))) {
        RegexMatch match;
        // The pieces point into the input, so the pointer difference is the byte offset.
        match.position = static_cast<size_t>(pieces[0].data() - input.data());
        match.length = pieces[0].size();
        for (const auto& piece : pieces) {
            match.groups.emplace_back(piece.empty() ? std::string()
                                                    : std::string(piece.data(), piece.size()));
        }
        size_t end = match.position + match.length;
        matches.push_back(std::move(match));
        if (end > start) {
            start = end;
            continue;
        }
        // An empty match: step over one whole UTF-8 character.
        start = end + 1;
        while (start < input.size() && (static_cast<unsigned char>(input[start]) & 0xC0) == 0x80)
            ++start;
    }
    return matches;
}

}  // namespace engine
