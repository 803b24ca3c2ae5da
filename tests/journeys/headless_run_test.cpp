// The executable as a tester runs it: headless, for a few seconds, on a
// data folder of its own; it must exit cleanly and leave the store written.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/support/AppFixture.h"

namespace {

std::string Binary() {
    const char* dir = std::getenv("TOFFLINS_TEST_BIN");
    return dir ? std::string(dir) + "/tofflins" : std::string("tofflins");
}

int RunBinary(const std::string& args) {
    int status = std::system(
        (tofflins::test::LocalServicesEnvironment() + Binary() + " " + args + " >/dev/null 2>&1")
            .c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, RunsForItsSecondsAndLeavesTheStoreWritten) {
    tofflins::test::TempDir dir;
    ASSERT_EQ(RunBinary("--headless --seconds 5 --data-dir " + dir.path().string()), 0);
    engine::PrefsStore prefs(dir.path() / "prefs.sqlite");
    EXPECT_TRUE(prefs.HasKey("CollectionN"));
    EXPECT_EQ(prefs.GetString("CollectionN").front(), '[');
}

TEST(HeadlessRun, RefusesABadCommandLine) {
    EXPECT_EQ(RunBinary("--frames many"), 2);
    EXPECT_EQ(RunBinary("--no-such-flag"), 2);
    EXPECT_EQ(RunBinary("--help"), 0);
}

// A run that would never end, and an option that would take the next option as
// its value, are refused with the usage error before anything is made.
TEST(HeadlessRun, RefusesEndlessRunsAndOptionsAsValues) {
    tofflins::test::TempDir dir;
    std::string in = "cd " + dir.path().string() + " && ";
    for (const char* args : {"--headless --seconds nan", "--headless --seconds inf",
                             "--headless --seconds -nan", "--headless --data-dir --headless",
                             "--headless --frames --seconds 1", "--headless --screenshot --size"}) {
        SCOPED_TRACE(args);
        int status = std::system((in + tofflins::test::LocalServicesEnvironment() + Binary() + " " +
                                  args + " >/dev/null 2>&1")
                                     .c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no folder named after an option";
}

}  // namespace
