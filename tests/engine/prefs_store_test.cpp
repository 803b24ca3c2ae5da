/*
 * Tests the preferences store on a real SQLite file, and PlayerPrefs as the shared front to
 * whichever store is bound. Values are written through one store and then read back through it,
 * through a second store on the same file, or as raw rows, which separates what a store remembers
 * from what was committed. The later tests cover what happens when a file cannot be opened, a
 * batch is broken off or the disk is full: the store goes on answering from memory and catches up
 * when it can.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/io/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/FullDisk.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefsStore;

namespace {

// Gives each test a new temporary folder and a path in it where no file exists yet; the test's
// first store creates it.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tofflins-prefs-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a string it can change.
        dir_ = fs::path(mkdtemp(pattern.data()));
        file_ = dir_ / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // What the sqlite3 shell would show: "key|kind|value" per row, by key.
    std::vector<std::string> RawRows() {
        // Uses a connection of its own and therefore sees only committed rows. The list is empty
        // both for an empty table and when the query fails.
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        std::vector<std::string> rows;
        sqlite3_exec(
            db, "SELECT key || '|' || kind || '|' || quote(value) FROM prefs ORDER BY key",
            [](void* out, int, char** columns, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(columns[0]);
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(PrefsTest, EachKindRoundTripsAndMissingKeysGiveTheDefault) {
    PrefsStore store(file_);
    ASSERT_TRUE(store.Persistent());
    EXPECT_EQ(store.GetInt("PlayerAge"), 0);
    EXPECT_EQ(store.GetInt("PlayerAge", 999), 999);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("UserType", "WW"), "WW");

    store.SetInt("PlayerAge", 12);
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    // 0.1 has no exact binary form, so the equality below holds only if the float comes back bit
    // for bit.
    store.SetFloat("volume", 0.1f);
    store.SetString("UserType", "EU");
    // An empty string is a stored value: reading it gives "" and not the default.
    store.SetString("blank", "");
    EXPECT_EQ(store.GetInt("PlayerAge", 999), 12);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetString("UserType"), "EU");
    EXPECT_EQ(store.GetString("blank", "default"), "");

    // SQLite stores a NaN as NULL, so the store has to tell it from a key that is not there; the
    // default of 1 would show that it did not.
    store.SetFloat("odd", NAN);
    EXPECT_TRUE(std::isnan(store.GetFloat("odd", 1.0f)));
}

// Kinds are never converted: the text "12" does not read as the number 12, nor does an int read as
// a float.
TEST_F(PrefsTest, AKeyStoredAsAnotherKindReadsAsTheDefault) {
    PrefsStore store(file_);
    store.SetInt("n", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);

    // Setting another kind replaces the value and its kind.
    store.SetString("n", "now text");
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "now text");
}

TEST_F(PrefsTest, HasDeleteAndDeleteAll) {
    PrefsStore store(file_);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    EXPECT_TRUE(store.HasKey("a"));
    // Keys are case-sensitive.
    EXPECT_FALSE(store.HasKey("A"));
    store.DeleteKey("a");
    // Deleting a key that was never set does no harm.
    store.DeleteKey("never");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 5), 5);
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(RawRows().empty());
}

TEST_F(PrefsTest, ValuesOutliveTheStoreInTheDocumentedTable) {
    {
        PrefsStore store(file_);
        store.SetInt("TutorialFinished", 1);
        store.SetFloat("volume", 0.25f);
        store.SetString("CollectionN", "[{\"value\":null}]");
        store.Save();
    }
    // The middle field is the stored kind: 0 for an int, 1 for a float, 2 for text. Rows sort by
    // byte, so capitals come before small letters, and quote() puts the text in single quotes.
    EXPECT_EQ(RawRows(), (std::vector<std::string>{"CollectionN|2|'[{\"value\":null}]'",
                                                   "TutorialFinished|0|1", "volume|1|0.25"}));
    PrefsStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("TutorialFinished"), 1);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("CollectionN"), "[{\"value\":null}]");

    // The journal mode is kept in the file itself, so a fresh connection can ask for it.
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

TEST_F(PrefsTest, KeysAndValuesAreDataNeverSql) {
    // Holds quotes and SQL, the LIKE wildcards, an empty key and two keys with a NUL inside. Those
    // two have explicit lengths (10 and 9 characters); cut at the NUL both would be "nul", and the
    // second would overwrite the first.
    const std::string keys[] = {
        "'; DROP TABLE prefs; --",
        "a\"b",
        "it's",
        "%",
        "_",
        "",
        std::string("nul\0inside", 10),
        std::string("nul\0other", 9),
        "\xE7\x8C\xAB \xD0\xBA\xD0\xBE\xD1\x82",
        "CrossPromoManager.configData",
    };
    PrefsStore store(file_);
    for (size_t i = 0; i < std::size(keys); ++i)
        store.SetString(keys[i], keys[i] + "#" + std::to_string(i));
    // Opened while the first store is still alive, so each write must already have been committed
    // without a Save.
    PrefsStore reopened(file_);
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(reopened.GetString(keys[i]), keys[i] + "#" + std::to_string(i)) << i;
    }
    // One row per key shows that no two keys fell together.
    EXPECT_EQ(RawRows().size(), std::size(keys));
}

TEST_F(PrefsTest, TextKeepsEveryByte) {
    // Covers multi-byte text, a NUL in the middle, control characters and a value of 1 MiB (1 <<
    // 20 letters).
    const std::string values[] = {
        "\xF0\x9F\x90\xB1 gato \xC3\xB1 \xD9\x82\xD8\xB7\xD8\xA9 \xE7\x8C\xAB",
        std::string("a\0b", 3),
        "line\nbreak\ttab\r",
        std::string(1 << 20, 'z'),
    };
    PrefsStore store(file_);
    for (size_t i = 0; i < std::size(values); ++i)
        store.SetString("v" + std::to_string(i), values[i]);
    PrefsStore reopened(file_);
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(reopened.GetString("v" + std::to_string(i)), values[i]) << i;
    }
}

TEST_F(PrefsTest, AnUnreadableFileIsLeftAloneAndTheStoreRunsInMemory) {
    const std::string garbage = "this is not a database, it is the player's old file";
    std::ofstream(file_, std::ios::binary) << garbage;
    engine::ScopedLogCapture logs;
    {
        PrefsStore store(file_);
        EXPECT_FALSE(store.Persistent());
        EXPECT_TRUE(logs->ContainsSubstring("Could not open the preferences file"));
        store.SetInt("PlayerAge", 30);
        EXPECT_EQ(store.GetInt("PlayerAge"), 30);
    }
    std::ifstream in(file_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);

    // A folder cannot be opened as a database file, and the store falls back to memory in the same
    // way.
    PrefsStore inFolder(dir_);
    EXPECT_FALSE(inFolder.Persistent());
    inFolder.SetString("k", "v");
    EXPECT_EQ(inFolder.GetString("k"), "v");
}

TEST_F(PrefsTest, PlayerPrefsForwardsToTheBoundStore) {
    // Drops any store bound earlier, so the first write meets PlayerPrefs unbound.
    engine::RunStaticResets();
    PlayerPrefs::SetInt("early", 1);  // unbound: an in-memory store
    EXPECT_EQ(PlayerPrefs::GetInt("early"), 1);

    auto store = std::make_shared<PrefsStore>(file_);
    PlayerPrefs::Bind(store);
    // Binding switches stores and carries nothing over from the in-memory one.
    EXPECT_FALSE(PlayerPrefs::HasKey("early"));
    PlayerPrefs::SetString("GDPR_NonConsent", "0");
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::Save();
    EXPECT_EQ(store->GetString("GDPR_NonConsent"), "0");
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    PlayerPrefs::DeleteKey("f");
    EXPECT_FALSE(store->HasKey("f"));

    // Writers on other threads are serialised, none is lost.
    std::vector<std::thread> writers;
    // Four threads write 25 keys each, and t * 100 + i keeps them apart: t0 to t24, then t100 to
    // t124, and so on. With GDPR_NonConsent that makes 101 rows, as "f" was deleted.
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 25; ++i) PlayerPrefs::SetInt("t" + std::to_string(t * 100 + i), i);
        });
    }
    for (auto& w : writers) w.join();
    EXPECT_EQ(RawRows().size(), 101u);

    engine::RunStaticResets();
    // The test still holds the old store, so its address cannot be reused and the comparison is
    // sound.
    EXPECT_NE(PlayerPrefs::Store(), store);
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPR_NonConsent"));
}

// Writes that belong together are committed together, or not at all.
TEST_F(PrefsTest, ABatchStoresItsWritesTogether) {
    PrefsStore store(file_);
    ASSERT_TRUE(store.SetString("names", "old"));
    EXPECT_TRUE(store.Batch([&] {
        store.SetString("names", "Ana,Ben");
        store.Batch([&] { store.SetString("places", "1,2"); });  // joins the outer one
        EXPECT_EQ(store.GetString("names"), "Ana,Ben");          // seen inside
    }));
    EXPECT_EQ(RawRows(), (std::vector<std::string>{"names|2|'Ana,Ben'", "places|2|'1,2'"}));

    // An exception rolls back the whole batch, the deletion included, and then goes on to the
    // caller.
    EXPECT_THROW(store.Batch([&] {
        store.SetString("names", "Cid");
        store.DeleteKey("places");
        throw std::runtime_error("stopped");
    }),
                 std::runtime_error);
    EXPECT_EQ(store.GetString("names"), "Ana,Ben");
    EXPECT_TRUE(store.HasKey("places"));
}

// A write the file refuses is reported, and its value is kept: reads give
// it, and it is stored once the file takes writes again (on the next good
// write, on a retry once its delay is over, or on Save, the quit path).
TEST_F(PrefsTest, ARefusedWriteIsKeptAndStoredOnceTheFileTakesWritesAgain) {
    engine::ScopedLogCapture logs;
    PrefsStore store(file_);
    ASSERT_TRUE(store.SetString("kept", "before"));
    ASSERT_TRUE(store.SetString("gone", "soon"));
    {
        // Writes fail for as long as this object lives, so the closing brace is where the disk has
        // room again.
        tofflins::test::FullDisk full;
        EXPECT_FALSE(store.SetString("room", "Ana"));
        EXPECT_FALSE(store.SetInt("count", 7));
        EXPECT_FALSE(store.DeleteKey("gone"));
        // A refused batch also returns false, and both of its writes are kept.
        EXPECT_FALSE(store.Batch([&] {
            store.SetString("names", "Ana");
            store.SetString("places", "1");
        }));
        // The exception to keeping: a refused TrySetString leaves nothing behind, neither to read
        // nor to retry.
        EXPECT_FALSE(store.TrySetString("document", "not kept"));
        EXPECT_EQ(store.GetString("room"), "Ana");
        EXPECT_EQ(store.GetInt("count"), 7);
        // A kept value remembers its kind, so an int still reads as the default when asked for as
        // text.
        EXPECT_EQ(store.GetString("count", "int, not text"), "int, not text");
        // A refused deletion is kept as well and hides the key, although its row is still in the
        // file.
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(store.GetString("places"), "1");
        EXPECT_FALSE(store.HasKey("document"));
        // Counts keys: room, count, gone, names and places.
        EXPECT_EQ(store.PendingCount(), 5u);
        // The argument is the current time in seconds. With F as the first delay, this try at F +
        // 0.1 fails and doubles the wait to 2F, so the next is due at 3F + 0.1.
        store.RetryPending(PrefsStore::kFirstRetrySeconds + 0.1);  // still full
        EXPECT_EQ(store.PendingCount(), 5u);
        EXPECT_FALSE(store.Save());
    }
    // Nothing of it reached the file yet.
    EXPECT_EQ(RawRows(), (std::vector<std::string>{"gone|2|'soon'", "kept|2|'before'"}));
    store.RetryPending(PrefsStore::kFirstRetrySeconds + 1);  // the doubled delay is not over
    EXPECT_EQ(store.PendingCount(), 5u);
    // Just past 3F + 0.1, so this try goes through and stores all five, the deletion among them.
    store.RetryPending(3 * PrefsStore::kFirstRetrySeconds + 0.2);
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(RawRows(), (std::vector<std::string>{"count|0|7", "kept|2|'before'", "names|2|'Ana'",
                                                   "places|2|'1'", "room|2|'Ana'"}));
    // One line for the whole recovery, not one for each key.
    EXPECT_EQ(logs->Count("Preferences are written again"), 1u);

    // The next good write takes kept values along; Save writes them too.
    {
        tofflins::test::FullDisk full;
        EXPECT_FALSE(store.SetString("room", "Ben"));
    }
    ASSERT_TRUE(store.SetString("other", "x"));
    // Reads through a separate store on the same file, since the first would give "Ben" from its
    // kept values even if it had never been written.
    EXPECT_EQ(PrefsStore(file_).GetString("room"), "Ben");
    {
        tofflins::test::FullDisk full;
        EXPECT_FALSE(store.SetString("room", "Cid"));
    }
    // Save writes the kept value at once, with no RetryPending call and no delay to wait for.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(file_).GetString("room"), "Cid");
}

}  // namespace
