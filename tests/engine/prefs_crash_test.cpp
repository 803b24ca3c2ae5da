// A process killed while it writes must leave the last committed value whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/ProcessSignals.h"
#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;
using engine::PrefsStore;

namespace {

constexpr const char* kKey = "growing";

// "<generation>:" then a pattern whose length and letters depend on the
// generation, so a value from two writes, or cut short, does not match.
std::string ValueFor(long generation) {
    std::string value = std::to_string(generation) + ":";
    // Generation 1 gives 64 + 211 = 275 letters, 227 gives 47961, and 228 wraps round to 172, so
    // writes both grow and shrink the stored value.
    size_t length = 64 + static_cast<size_t>(generation * 211 % 48000);
    // The pattern starts at a letter set by the generation (b for 1, c for 2), so neighbouring
    // generations differ at every position they share.
    for (size_t i = 0; i < length; ++i)
        value.push_back(static_cast<char>('a' + (generation + i) % 26));
    return value;
}

// Parsing stops at the colon. Text that does not start with a number leaves -1, which fails the
// check against lastSeen.
long GenerationOf(const std::string& value) {
    long generation = -1;
    std::from_chars(value.data(), value.data() + value.size(), generation);
    return generation;
}

// Runs in the forked child and opens its own store there, as an SQLite connection must not be
// carried across a fork. Only the kill ends it.
[[noreturn]] void WriteForever(const fs::path& file, long generation) {
    PrefsStore store(file);
    for (;; ++generation) store.SetString(kKey, ValueFor(generation));
}

// SQLite answers with the single row "ok" for a sound file. If the query fails, the result stays
// empty and counts as not ok.
bool IntegrityOk(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string result;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** columns, char**) {
            *static_cast<std::string*>(out) = columns[0];
            return 0;
        },
        &result, nullptr);
    sqlite3_close(db);
    return result == "ok";
}

TEST(PrefsCrash, AKilledWriterLeavesOneWholeValue) {
    std::string pattern = (fs::temp_directory_path() / "tofflins-crash-XXXXXX").string();
    const fs::path dir(mkdtemp(pattern.data()));
    const fs::path file = dir / "prefs.sqlite";
    const unsigned seed = std::random_device{}();
    // Prints the seed with any failure, so the same delays can be used again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runMicros(500, 12000);

    long lastSeen = 0;
    for (int round = 0; round < 30; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // Starting one past the last value seen means that reading lastSeen again shows this child
        // committed nothing.
        if (child == 0) WriteForever(file, lastSeen + 1);
        // Between 0.5 and 12 ms, so that the kill can fall while the file is being opened as well
        // as during a write.
        std::this_thread::sleep_for(std::chrono::microseconds(runMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        // Lives for one round only, so it is closed before the next fork.
        PrefsStore store(file);
        ASSERT_TRUE(store.Persistent());
        // Having no value is fine only until one has been seen; after that the key must stay.
        if (!store.HasKey(kKey)) {
            ASSERT_EQ(lastSeen, 0) << "a committed value vanished in round " << round;
            continue;
        }
        std::string value = store.GetString(kKey);
        long generation = GenerationOf(value);
        ASSERT_GE(generation, lastSeen) << "round " << round;
        // Rebuilds the full value from its own number, which catches a cut or mixed one.
        ASSERT_EQ(value, ValueFor(generation)) << "round " << round;
        lastSeen = generation;
    }
    // Without this, a run in which every child died too early would pass having tested nothing.
    EXPECT_GT(lastSeen, 0) << "the writer never got a value in";
    EXPECT_TRUE(IntegrityOk(file));
    fs::remove_all(dir);
}

// Past the file-size limit a write is refused like on a full disk: the
// process lives on and what was stored before stays readable.
TEST(PrefsCrash, AWritePastTheFileSizeLimitIsAFailedWrite) {
    std::string pattern = (fs::temp_directory_path() / "tofflins-fsize-XXXXXX").string();
    const fs::path dir(mkdtemp(pattern.data()));
    const fs::path file = dir / "prefs.sqlite";
    {
        PrefsStore store(file);
        ASSERT_TRUE(store.SetString("kept", "before the limit"));
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going past the limit raises SIGXFSZ, which ends a process by default; when it is
        // ignored, the write returns an error instead. It has to come before the big write.
        engine::ProcessSignals::IgnoreFileSizeLimit();
        // The limit of 256 KiB is far below the 4 MiB value, and it binds the child alone.
        rlimit limit{256 * 1024, 256 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        PrefsStore store(file);
        bool written = store.SetString("big", std::string(4 * 1024 * 1024, 'x'));
        // Leaves without running the exit handlers inherited from the parent's test run. Code 3
        // tells the parent that the write claimed success.
        _exit(written ? 3 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write past the limit reported success";
    PrefsStore store(file);
    EXPECT_EQ(store.GetString("kept"), "before the limit");
    EXPECT_FALSE(store.HasKey("big"));
    fs::remove_all(dir);
}

}  // namespace
