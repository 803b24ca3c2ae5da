#pragma once
// Replaces the tokens of a text, round after round, so that a replacement
// holding tokens is expanded too. Gives up after a fixed number of rounds
// (a text that leads back to itself), or before the text grows past a fixed
// length (one that refers to itself twice), and leaves what remains.

#include <string>
#include <string_view>
#include <vector>

namespace Lexiwell {

class IndexObject;
class LanguageObject;

class VariableSubstitution {
public:
    // `index` and `table` serve {%KEY}; without an index every {%KEY} is unresolved.
    VariableSubstitution(const IndexObject* index, const LanguageObject* table,
                         const std::vector<std::string>& variables, bool configured);

    // The text with every token replaced; `replaced` tells whether anything was.
    std::string Run(std::string_view input, bool& replaced) const;

private:
    struct Token {
        std::string text;
        std::vector<std::string> groups;  // 0 the whole token, then each group
    };

    static std::vector<Token> FindTokens(std::string_view text);
    std::string Replacement(const Token& token) const;
    std::string TextOfKey(const std::string& key) const;
    std::string Positional(const std::string& number) const;

    const IndexObject* index_;
    const LanguageObject* table_;
    const std::vector<std::string>& variables_;
    bool configured_;
};

}  // namespace Lexiwell
