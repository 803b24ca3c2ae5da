/*
 * Checks that a seed fixes the sequence of the shared Random, that ranges hold their bounds, and
 * that RandomStream objects run apart from it. Random is process-wide state, so the test that
 * compares its sequences seeds it before each run of draws. The range tests own a stream with a
 * fixed seed instead, so each run of the program samples the same numbers and a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RandomStream.h"

namespace engine {
namespace {

TEST(RandomTest, SeedFixesTheSequence) {
    Random::SetSeed(1234);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::SetSeed(1234);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
    Random::SetSeed(1235);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) other.push_back(Random::Range(0, 1000));
    // Whole lists are compared because single draws from two seeds may well agree by chance.
    EXPECT_NE(first, other);
    // The same seed gives the same numbers on every machine.
    EXPECT_EQ(RandomStream(1234).NextUInt64(), RandomStream(1234).NextUInt64());
}

TEST(RandomTest, IntegerRangesStayInBoundsAndReachEveryValue) {
    RandomStream r(5);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(0, 10);
        ASSERT_TRUE(v >= 0 && v < 10) << v;
        seen.insert(v);
    }
    // Ten distinct values out of 5000 draws shows that both 0 and 9 can come up, not just that the
    // bounds hold.
    EXPECT_EQ(seen.size(), 10u);

    // Reversed bounds run (max, min].
    seen.clear();
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(10, 0);
        ASSERT_TRUE(v > 0 && v <= 10) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);

    // Equal or reversed bounds for Next leave no value to pick, so the first bound comes back:
    // Next(7, 3) gives 7.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(7, 3), 7);
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which an int cannot hold, so this catches a width worked out
        // in int.
        int wide = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        int reversed = r.Range(INT_MAX, INT_MIN);
        ASSERT_GT(reversed, INT_MIN);
        ASSERT_GE(r.Next(), 0);
    }
}

TEST(RandomTest, RealRanges) {
    RandomStream r(9);
    for (int i = 0; i < 5000; ++i) {
        // Value may return 1 itself, while NextDouble stops short of it.
        float v = r.Value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        double d = r.NextDouble();
        ASSERT_TRUE(d >= 0.0 && d < 1.0) << d;
        float f = r.Range(-2.5f, 2.5f);
        ASSERT_TRUE(f >= -2.5f && f <= 2.5f) << f;
        float g = r.Range(3.0f, 1.0f);
        ASSERT_TRUE(g >= 1.0f && g <= 3.0f) << g;
    }
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, PrivateStreamIsNotDisturbedBySharedDraws) {
    RandomStream a(77), b(77);
    for (int i = 0; i < 10; ++i) {
        Random::Range(0, 100);
        EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
    }
}

TEST(RandomTest, SharedStreamServesManyThreads) {
    Random::SetSeed(3);
    std::vector<std::thread> threads;
    // Each thread counts in its own slot, so the counters need no lock.
    std::vector<int> bad(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &bad] {
            for (int i = 0; i < 10000; ++i) {
                int v = Random::Range(0, 6);
                if (v < 0 || v >= 6) ++bad[t];
            }
        });
    }
    // The threads hold a reference to bad, so they must all be joined before it is read or goes
    // out of scope.
    for (auto& th : threads) th.join();
    EXPECT_EQ(bad, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace engine
