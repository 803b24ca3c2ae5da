// Regular expressions on RE2 and culture-free lower-casing.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "engine/core/TextCase.h"

namespace {

using engine::Regex;
using engine::TextCase;

TEST(Regex, GivesTheGroupsOfTheFirstMatch) {
    Regex pair("^([^:]+):([^:]*)$");
    auto parts = pair.Match("Coins:");
    ASSERT_TRUE(parts);
    // Entry 0 is the whole match and the groups follow. The second group may be empty, so "Coins:"
    // still matches.
    EXPECT_EQ(*parts, (std::vector<std::string>{"Coins:", "Coins", ""}));
    // Neither group can take in a colon and both ends are anchored, so a second colon leaves no
    // match.
    EXPECT_FALSE(pair.Match("a:b:c"));
    EXPECT_TRUE(Regex("(x)?y").Match("y").has_value());
    // A group that took no part gives an empty string, not a missing entry, so group numbers stay
    // valid as indexes.
    EXPECT_EQ((*Regex("(x)?y").Match("y"))[1], "");
    EXPECT_TRUE(Regex("\\d+").IsMatch("level 12"));
}

TEST(Regex, ABadPatternIsLoggedAndMatchesNothing) {
    engine::ScopedLogCapture logs;
    Regex broken("(unclosed");
    EXPECT_FALSE(broken.ok());
    // The text equals the pattern, so falling back to a plain text search would show up here.
    EXPECT_FALSE(broken.IsMatch("(unclosed"));
    EXPECT_FALSE(broken.Match("anything"));
    EXPECT_TRUE(logs->ContainsSubstring("Regular expression \"(unclosed\" does not compile"));
}

// A backtracking engine takes exponential time on this; RE2 answers at once.
TEST(Regex, NestedRepetitionOnALongTextStillAnswers) {
    std::string text(5000, 'a');
    EXPECT_FALSE(Regex("^(a+)+b$").IsMatch(text));
}

TEST(TextCase, LowerCasesLatinGreekAndCyrillicAndKeepsTheRest) {
    // The × sits among the accented Latin capitals but has no lower case; adding 0x20 to the whole
    // block would turn it into ÷. The last row holds bytes that are not valid UTF-8, which must
    // come through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"MonedasJugador", "monedasjugador"},
        {"ÉPOCA Ñandú ÀÞ×", "época ñandú àþ×"},
        {"ŁÓDŹ Ÿ", "łódź ÿ"},
        {"ΑΘΉΝΑ", "αθήνα"},
        {"МОСКВА Ёж", "москва ёж"},
        {"日本 123 _:", "日本 123 _:"},
        {std::string("bad \xC3 byte \xFF"), std::string("bad \xC3 byte \xFF")},
    };
    for (const auto& [text, lower] : cases) EXPECT_EQ(TextCase::ToLowerInvariant(text), lower);
}

}  // namespace
