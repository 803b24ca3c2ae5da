// The executable as a tester runs it: headless, for a few seconds, on a
// data folder of its own; it must exit cleanly and leave the store written.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/support/AppFixture.h"

namespace {

std::string Binary() {
    const char* dir = std::getenv("TOFFLINS_TEST_BIN");
    return dir ? std::string(dir) + "/tofflins" : std::string("tofflins");
}

int RunBinary(const std::string& args) {
    int status = std::system((tofflins::test::LocalServicesEnvironment() + Binary() + " " + args + " >/dev/null 2>&1").c_str());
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

}  // namespace
