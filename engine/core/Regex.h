#pragma once
// Regular expressions on RE2: matching takes time linear in the text, so a
// pattern or a text typed by a player or a tester can never hang the game.
// Texts are UTF-8. A pattern that does not compile is logged once and
// matches nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace engine {

// One match found by Regex::Matches: where it starts in the text (a byte
// offset), how long it is, and its groups as Match gives them.
struct RegexMatch {
    size_t position = 0;
    size_t length = 0;
    std::vector<std::string> groups;
};

class Regex {
public:
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(const Regex&) = default;
    Regex& operator=(const Regex&) = default;

    bool ok() const;
    const std::string& pattern() const { return pattern_; }
    // Whether the pattern matches anywhere in the text (anchors in the pattern hold).
    bool IsMatch(std::string_view text) const;
    // The first match: element 0 the whole match, then each group ("" for a
    // group that took no part). None when nothing matches.
    std::optional<std::vector<std::string>> Match(std::string_view text) const;
    // Every match, left to right and not overlapping; an empty match moves the
    // search on by one character.
    std::vector<RegexMatch> Matches(std::string_view text) const;

private:
    std::string pattern_;
    std::shared_ptr<const re2::RE2> re_;
};

}  // namespace engine
