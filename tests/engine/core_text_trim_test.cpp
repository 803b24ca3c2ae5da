// Trimming white space of any script, and finding every match of a pattern.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Regex.h"
#include "engine/core/TextTrim.h"

using engine::Regex;
using engine::TextTrim;

TEST(TextTrim, TrimsUnicodeWhiteSpaceAndKeepsOtherBytes) {
    EXPECT_EQ(TextTrim::Trim("\t  hola \n"), "hola");
    // These spaces take two or three bytes each in UTF-8 and must be removed whole. The plain
    // space inside the text stays.
    EXPECT_EQ(TextTrim::Trim("\u3000\u00a0mid dle\u2009"), "mid dle");
    EXPECT_EQ(TextTrim::TrimStart("  a "), "a ");
    EXPECT_EQ(TextTrim::TrimEnd(" a  "), " a");
    EXPECT_EQ(TextTrim::Trim("\xff "), "\xff");  // a stray byte is text
    EXPECT_TRUE(TextTrim::IsBlank(""));
    EXPECT_TRUE(TextTrim::IsBlank(" \u2028\r"));
    EXPECT_FALSE(TextTrim::IsBlank(" é "));
}

TEST(RegexMatches, FindsEveryMatchLeftToRightWithoutOverlap) {
    // Byte by byte, "aa1" starts at 1, "a" at 5 and "aaa2" at 7. The digit is optional, so the
    // middle match has an empty group.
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
    // A pattern that does not compile yields an empty list.
    EXPECT_TRUE(Regex("(").Matches("abc").empty());
}

TEST(EventSwap, ExchangesListenersAndNeverReusesAnId) {
    engine::Event<> a, b;
    int hitsA = 0, hitsB = 0;
    engine::ListenerId first = a.Add([&] { ++hitsA; });
    a.Add([&] { ++hitsA; });
    b.Add([&] { ++hitsB; });
    a.Swap(b);
    // After the swap a holds the one listener of b, and b holds the two that were added to a.
    a.Invoke();
    EXPECT_EQ(hitsB, 1);
    b.Invoke();
    EXPECT_EQ(hitsA, 2);
    engine::ListenerId fresh = a.Add([] {});
    // The two listeners first added to a now sit in b, yet a must not hand out their ids again, or
    // one id could name two listeners after the next swap.
    EXPECT_GT(fresh, first + 1);
    a.Swap(b);
    // The second swap carries the new listener into b with its id unchanged, so b can remove it
    // and keeps only its own first one.
    b.Remove(fresh);
    EXPECT_EQ(b.ListenerCount(), 1u);
}
