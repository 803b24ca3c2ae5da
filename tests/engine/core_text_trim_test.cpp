// Trimming white space of any script, and finding every match of a pattern.
#include <gtest/gtest.h>

#include "engine/core/Regex.h"
#include "engine/core/TextTrim.h"

using engine::Regex;
using engine::TextTrim;

TEST(TextTrim, TrimsUnicodeWhiteSpaceAndKeepsOtherBytes) {
    EXPECT_EQ(TextTrim::Trim("\t  hola \n"), "hola");
    EXPECT_EQ(TextTrim::Trim("\u3000\u00a0mid dle\u2009"), "mid dle");
    EXPECT_EQ(TextTrim::TrimStart("  a "), "a ");
    EXPECT_EQ(TextTrim::TrimEnd(" a  "), " a");
    EXPECT_EQ(TextTrim::Trim("\xff "), "\xff");  // a stray byte is text
    EXPECT_TRUE(TextTrim::IsBlank(""));
    EXPECT_TRUE(TextTrim::IsBlank(" \u2028\r"));
    EXPECT_FALSE(TextTrim::IsBlank(" é "));
}

TEST(RegexMatches, FindsEveryMatchLeftToRightWithoutOverlap) {
    std::vector<engine::RegexMatch> matches = Regex(R"(a+(\d)?)").Matches("xaa1 a aaa2");
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].position, 1u);
    EXPECT_EQ(matches[0].length, 3u);
    EXPECT_EQ(matches[0].groups[1], "1");
    EXPECT_EQ(matches[1].position, 5u);
    EXPECT_EQ(matches[1].groups[1], "");
    EXPECT_EQ(matches[2].position, 7u);
    // Empty matches step over whole characters and never loop.
    EXPECT_EQ(Regex("x*").Matches("éé").size(), 3u);
    EXPECT_TRUE(Regex("(").Matches("abc").empty());
}
