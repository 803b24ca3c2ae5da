// Process-wide state kept with RunState: one per type and tag, back to its
// start for each new Application.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/StaticReset.h"
#include "tests/support/AppFixture.h"

namespace {

// The initialiser is the start value that a new Application must bring back.
struct Counter {
    int value = 3;
};
// Tags only tell two states of the same type apart, so they are declared and need no definition.
struct FirstList;
struct SecondList;

TEST(RunState, EachNewApplicationStartsFromTheStartValue) {
    tofflins::test::TempDir dir;
    engine::ApplicationOptions options;
    options.dataDir = dir.path();
    options.logToFile = false;
    {
        // The inner scope ends this Application before the next is built, so the two never
        // overlap.
        engine::Application app(options);
        engine::RunState<Counter>().value = 9;
        engine::RunState<std::vector<std::string>, FirstList>().push_back("a");
        EXPECT_EQ(engine::RunState<Counter>().value, 9);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument.
        EXPECT_TRUE((engine::RunState<std::vector<std::string>, SecondList>().empty()))
            << "another tag is another state";
    }
    engine::Application next(options);
    EXPECT_EQ(engine::RunState<Counter>().value, 3);
    EXPECT_TRUE((engine::RunState<std::vector<std::string>, FirstList>().empty()));
}

}  // namespace
