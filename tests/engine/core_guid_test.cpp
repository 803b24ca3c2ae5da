/*
 * Checks Guid's text forms, parsing, ordering, hashing and random generation, mostly against one
 * fixed sample. Text goes in through TryParse or TryParseExact and comes back through ToString, so
 * the parser and the formatter check each other. One block captures the log to count complaints
 * about bad form names.
 */
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr const char* kText = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// Dereferences the optional unchecked, so kText has to stay parseable for the tests that call
// this.
Guid Sample() {
    return *Guid::TryParse(kText);
}

TEST(GuidTest, ParsesEveryFormIgnoringCaseAndBlanks) {
    for (const char* text : {
             "3f2504e0-4f89-11d3-9a0c-0305e82c3301",
             "3F2504E0-4F89-11D3-9A0C-0305E82C3301",
             "3f2504e04f8911d39a0c0305e82c3301",
             "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}",
             "(3f2504e0-4f89-11d3-9a0c-0305e82c3301)",
             "{0x3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33,0x01}}",
             "  3f2504e0-4f89-11d3-9a0c-0305e82c3301\n",
         }) {
        auto g = Guid::TryParse(text);
        ASSERT_TRUE(g.has_value()) << text;
        EXPECT_EQ(g->ToString(), kText);
    }
    // Bytes follow the text from left to right: byte 0 is 3f, where a little-endian first field
    // would give e0.
    EXPECT_EQ(Sample().GetBytes()[0], 0x3f);
    EXPECT_EQ(Sample().GetBytes()[15], 0x01);
}

TEST(GuidTest, RefusesMalformedText) {
    for (const char* bad : {
             "",
             "xyz",
             "3f2504e0-4f89-11d3-9a0c-0305e82c330",    // short
             "3f2504e0-4f89-11d3-9a0c-0305e82c33011",  // long
             "3f2504e0-4f89-11d3-9a0c0305e82c3301",    // missing hyphen
             "3f2504e-04f89-11d3-9a0c-0305e82c3301",   // hyphen moved
             "3f2504e0-4f89-11d3-9a0c-0305e82c330g",   // not hex
             "{3f2504e0-4f89-11d3-9a0c-0305e82c3301)",
             "3f2504e0-4f89 -11d3-9a0c-0305e82c3301",
             "+f2504e0-4f89-11d3-9a0c-0305e82c3301",
             "{0x3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33}}",
         }) {
        EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
    }
    // The exact parser takes only the named form: the same 32 digits fail as "D" and pass as "N".
    // The form letter itself may be in either case.
    EXPECT_FALSE(Guid::TryParseExact("3f2504e04f8911d39a0c0305e82c3301", "D").has_value());
    EXPECT_EQ(Guid::TryParseExact("3f2504e04f8911d39a0c0305e82c3301", "N"), Sample());
    EXPECT_EQ(Guid::TryParseExact("(3f2504e0-4f89-11d3-9a0c-0305e82c3301)", "p"), Sample());
}

TEST(GuidTest, Forms) {
    Guid g = Sample();
    EXPECT_EQ(g.ToString("D"), kText);
    EXPECT_EQ(g.ToString(""), kText);
    EXPECT_EQ(g.ToString("N"), "3f2504e04f8911d39a0c0305e82c3301");
    EXPECT_EQ(g.ToString("B"), "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}");
    EXPECT_EQ(g.ToString("p"), "(3f2504e0-4f89-11d3-9a0c-0305e82c3301)");
    EXPECT_EQ(g.ToString("X"),
              "{0x3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33,0x01}}");
    for (const char* form : {"D", "N", "B", "P", "X"}) {
        EXPECT_EQ(Guid::TryParseExact(g.ToString(form), form), g) << form;
    }
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_FALSE(g.IsEmpty());

    // Capturing starts after the valid calls, so the two entries belong to "Q" and "DD", which
    // both fall back to the "D" text.
    ScopedLogCapture log;
    EXPECT_EQ(g.ToString("Q"), kText);
    EXPECT_EQ(g.ToString("DD"), kText);
    EXPECT_EQ(log->Entries().size(), 2u);
}

TEST(GuidTest, OrderFollowsTheTextAndHashesSpread) {
    std::set<std::string> texts;
    std::set<Guid> guids;
    std::unordered_set<Guid> hashed;
    for (int i = 0; i < 1000; ++i) {
        Guid g = Guid::NewGuid();
        texts.insert(g.ToString());
        guids.insert(g);
        hashed.insert(g);
    }
    ASSERT_EQ(guids.size(), 1000u);  // no repeats
    EXPECT_EQ(hashed.size(), 1000u);
    // Both sets are sorted, so walking them in step shows that operator< agrees with the order of
    // the text.
    auto t = texts.begin();
    for (const Guid& g : guids) EXPECT_EQ(g.ToString(), *t++);
    // Catches a signed comparison, in which 0x80000000 would be negative and sort before
    // 0x7fffffff.
    EXPECT_TRUE(*Guid::TryParse("7fffffff-0000-0000-0000-000000000000") <
                *Guid::TryParse("80000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(Sample(), *Guid::TryParse(kText));
    EXPECT_NE(Sample(), Guid::Empty());
}

TEST(GuidTest, NewGuidIsVersionFourAndIgnoresTheGameSeed) {
    Guid g = Guid::NewGuid();
    // Index 14 (8+1+4+1) opens the third group and holds the version; index 19 opens the fourth,
    // whose top bits 10 allow only 8, 9, a or b.
    EXPECT_EQ(g.ToString()[14], '4');
    EXPECT_NE(std::string("89ab").find(g.ToString()[19]), std::string::npos);
    // Seeding alike before both calls would make a and b equal if NewGuid drew from Random.
    Random::SetSeed(1);
    Guid a = Guid::NewGuid();
    Random::SetSeed(1);
    Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine
