/*
 * Keeps typed preferences in one SQLite table, and in memory when the file cannot be used. A
 * setter builds a Written, which Write passes to Store and Finish to run a prepared statement; a
 * refused value goes to pending_, which the getters consult before the table. RetryPending, Save,
 * Batch or the next successful write puts pending values into the file. One mutex guards the
 * connection, the statements and the pending values. Batch holds it while its callback calls the
 * setters, so it must allow the same thread to lock it again.
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A text's position is the Statement value used to look it up in statements_, so the two orders
// must agree. In the upsert ?1 is the key, ?2 the kind and ?3 the value.
const char* const kSql[] = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    ("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// `value` has no declared type, so SQLite keeps what was bound: the text "12" stays text and is
// not turned into a number.
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)";

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;

// SQLITE_STATIC means SQLite does not copy the text: it must stay alive until the statement has
// run and its bindings are cleared.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLite wants a non-null pointer for an empty text (null binds NULL).
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

}  // namespace

PrefsStore::PrefsStore() : PrefsStore(DataFolder::Root() / "prefs.sqlite") {}

PrefsStore::PrefsStore(const fs::path& file) : file_(file) {
    if (Open(file)) {
        persistent_ = true;
        return;
    }
    // The message has to be built before Close(), which drops the handle that ErrorText reads.
    Log::Error("Could not open the preferences file " + file.string() + ": " + ErrorText() +
               "; preferences are kept in memory for this run");
    // A failed open can still leave a handle and some prepared statements behind.
    Close();
    OpenInMemory();
}

PrefsStore::PrefsStore(InMemoryTag) {
    OpenInMemory();
}

PrefsStore::~PrefsStore() {
    Close();
}

bool PrefsStore::Open(const fs::path& file) {
    std::error_code error;
    // The error is not examined: if the folder is missing, opening the file fails next.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    // NOMUTEX leaves locking to the caller, so after construction the connection may be used only
    // under mutex_.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL first: it is also the first read of the file, so a file that is not
    // a database fails here, before anything could write to it.
    sqlite3_stmt* mode = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK) {
        return false;
    }
    // SQLite answers with the mode now in force and reports no error when it cannot switch, so the
    // text itself is compared; "delete", for example, makes Open fail.
    bool wal =
        sqlite3_step(mode) == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    if (!wal) return false;
    // NORMAL, not FULL: in WAL mode a commit is still atomic and the file is
    // never corrupted, by a killed process or by power loss; only the WAL is
    // not synced on every commit (it is at each checkpoint). A killed process
    // loses nothing committed; a power cut may roll back the newest commits
    // to an older, whole state. A sync per commit cost a few ms on every
    // purchase or tap that stores something.
    return sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
           Configure() && Prepare();
}

bool PrefsStore::Configure() {
    return sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs after Configure, because SQLite looks up the table while preparing.
bool PrefsStore::Prepare() {
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                               nullptr) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

void PrefsStore::OpenInMemory() {
    persistent_ = false;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
            SQLITE_OK &&
        Configure() && Prepare()) {
        return;
    }
    Log::Error("Could not create the in-memory preferences: " + ErrorText());
    // Without a database, reads find no statement and give the default, while refused writes still
    // go to pending_ and are read from there.
    Close();
}

void PrefsStore::Close() {
    // Statements go first, since sqlite3_close refuses a connection that still has some;
    // finalizing null does nothing.
    for (auto& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

std::string PrefsStore::ErrorText() const {
    return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

// Null when there is no open database, which callers must check. `key` has to outlive the step, as
// it is bound without a copy.
sqlite3_stmt* PrefsStore::Bound(Statement which, std::string_view key) {
    sqlite3_stmt* statement = statements_[which];
    if (statement && which != kDeleteAll) BindText(statement, 1, key);
    return statement;
}

bool PrefsStore::Finish(sqlite3_stmt* statement, std::string_view key) {
    int result = sqlite3_step(statement);
    bool ok = result == SQLITE_DONE || result == SQLITE_ROW;
    // Inside a Batch only the commit says whether anything was stored.
    if (batchDepth_ == 0 || !ok) NoteOutcome(ok, key);
    // Makes the rest of the transaction skip its statements and stops it from being committed.
    if (!ok && batchDepth_ > 0) batchFailed_ = true;
    // Leaves the statement ready for its next use and lets go of the caller's text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

void PrefsStore::NoteOutcome(bool ok, std::string_view key) {
    // A full disk fails every write until it has room again: say so once, and when it ends.
    if (!ok && !failing_)
        Log::Error("Could not write the preference " + Quoted(key) + ": " + ErrorText() +
                   "; the value is kept and written when the file takes writes again");
    if (ok && failing_) Log::Info("Preferences are written again");
    failing_ = !ok;
}

bool PrefsStore::Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs the statement only; the lock, the pending values and the hook are Write's business.
bool PrefsStore::Store(std::string_view key, const Written& value) {
    sqlite3_stmt* statement = Bound(value.deleted ? kDelete : kUpsert, key);
    if (!statement) return false;
    if (!value.deleted) {
        // The number of the kind is stored in the file and compared by Read, so renumbering Kind
        // would make existing rows read as defaults.
        sqlite3_bind_int(statement, 2, static_cast<int>(value.kind));
        switch (value.kind) {
            case Kind::Int:
                sqlite3_bind_int64(statement, 3, value.number);
                break;
            case Kind::Float:
                sqlite3_bind_double(statement, 3, value.real);
                break;
            case Kind::Text:
                BindText(statement, 3, value.text);
                break;
        }
    }
    return Finish(statement, key);
}

void PrefsStore::KeepPending(std::string_view key, Value value) {
    // Only the newest value per key is kept: a refused 5 followed by a refused 7 leaves 7.
    pending_.insert_or_assign(std::string(key), std::move(value));
    // Negative means no retry is planned. A planned one is not moved, or a steady run of failing
    // writes would postpone it for ever.
    if (retryAt_ < 0) retryAt_ = now_ + retryDelay_;
}

// The pointer leads into pending_, so it is good only under the lock and until that map changes.
const PrefsStore::Value* PrefsStore::Pending(std::string_view key) const {
    auto found = pending_.find(key);
    return found == pending_.end() ? nullptr : &found->second;
}

bool PrefsStore::Write(std::string_view key, const Written& value, bool keepIfRefused) {
    std::lock_guard lock(mutex_);
    // Once a write of a Batch failed the rest would be rolled back anyway, and
    // SQLite may already have ended the transaction: nothing more is run.
    bool ok = batchDepth_ > 0 && batchFailed_ ? false : Store(key, value);
    if (batchDepth_ > 0) {
        // Recorded even when the statement failed or was skipped, so that a failed batch can keep
        // all its values for later.
        batchWrites_.insert_or_assign(std::string(key), Value(value));
    } else if (!ok) {
        if (keepIfRefused) KeepPending(key, Value(value));
        return false;
    } else {
        // Must come before WritePending: with 5 pending and 7 just stored, the old 5 would
        // otherwise overwrite the 7.
        pending_.erase(std::string(key));
        // The file takes writes again: what it refused before goes in now.
        if (!pending_.empty()) WritePending();
    }
    // Called with the mutex held, and inside a Batch before the commit.
    if (ok && writeHook_) writeHook_(key);
    return ok;
}

bool PrefsStore::WritePending() {
    if (pending_.empty()) return true;
    // IMMEDIATE takes the write lock at once, so a locked file is noticed here and not halfway
    // through the values.
    if (!Exec("BEGIN IMMEDIATE")) {
        NoteOutcome(false, pending_.begin()->first);
        return false;
    }
    // Makes Finish hold back its success notes, since only the commit below decides.
    batchDepth_ = 1;
    batchFailed_ = false;
    for (const auto& [key, value] : pending_)
        if (!batchFailed_) Store(key, value.View());
    batchDepth_ = 0;
    bool committed = !batchFailed_ && Exec("COMMIT");
    if (!committed) Exec("ROLLBACK");
    // Needs a key from pending_, so it precedes the clear.
    NoteOutcome(committed, pending_.begin()->first);
    if (!committed) return false;
    pending_.clear();
    retryAt_ = -1;
    retryDelay_ = kFirstRetrySeconds;
    return true;
}

// Runs the callback in one transaction. A nested call joins the outer one and reports only whether
// a write has failed so far; the outermost call commits.
bool PrefsStore::Batch(const std::function<void()>& writes) {
    std::lock_guard lock(mutex_);
    if (batchDepth_ > 0) {
        writes();
        return !batchFailed_;
    }
    // Values kept from failed writes go in first, in the same transaction.
    bool begun = Exec("BEGIN IMMEDIATE");
    batchDepth_ = 1;
    // If the transaction could not begin, the callback still runs: its writes touch no table but
    // are collected and kept as pending.
    batchFailed_ = !begun;
    batchWrites_.clear();
    // Being older, these must not win: with 5 pending and 8 written by the batch, the row ends at
    // 8.
    for (const auto& [key, value] : pending_)
        if (!batchFailed_) Store(key, value.View());
    try {
        writes();
    } catch (...) {
        // An exception drops the batch's own writes for good, while values pending from before
        // stay pending.
        batchDepth_ = 0;
        Exec("ROLLBACK");
        batchWrites_.clear();
        throw;
    }
    batchDepth_ = 0;
    bool committed = !batchFailed_ && Exec("COMMIT");
    if (!committed && begun) Exec("ROLLBACK");
    std::string first = batchWrites_.empty() ? std::string("*") : batchWrites_.begin()->first;
    NoteOutcome(committed, first);
    if (committed) {
        // The commit included the pending values too, so none is left to retry.
        pending_.clear();
        retryAt_ = -1;
        retryDelay_ = kFirstRetrySeconds;
    } else {
        // Newer values replace pending ones of the same key, and WritePending later stores them
        // all in one transaction.
        for (auto& [key, value] : batchWrites_) KeepPending(key, std::move(value));
    }
    batchWrites_.clear();
    return committed;
}

bool PrefsStore::Save() {
    std::lock_guard lock(mutex_);
    return WritePending();
}

// Must be called regularly with one steadily advancing clock, as now_ also dates the first retry
// in KeepPending.
void PrefsStore::RetryPending(double nowSeconds) {
    std::lock_guard lock(mutex_);
    now_ = nowSeconds;
    if (pending_.empty() || retryAt_ < 0 || nowSeconds < retryAt_) return;
    if (WritePending()) return;
    // Each failed try doubles the wait up to the cap: a delay of 4 becomes 8 if kLastRetrySeconds
    // allows it.
    retryDelay_ = std::min(retryDelay_ * 2, kLastRetrySeconds);
    retryAt_ = nowSeconds + retryDelay_;
}

size_t PrefsStore::PendingCount() {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void PrefsStore::SetWriteHookForTests(WriteHook hook) {
    std::lock_guard lock(mutex_);
    writeHook_ = std::move(hook);
}

// `result` comes in as the default and is returned unchanged when the row is missing, has another
// kind or is turned down by `readValue`. A key set with SetInt therefore gives GetString its
// default.
template <class T, class ReadValue>
T PrefsStore::Read(std::string_view key, Kind kind, T result, ReadValue readValue) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = Bound(kSelect, key);
    if (!statement) return result;
    if (sqlite3_step(statement) == SQLITE_ROW &&
        sqlite3_column_int(statement, 0) == static_cast<int>(kind)) {
        readValue(statement, sqlite3_column_type(statement, 1), result);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    {
        std::lock_guard lock(mutex_);
        // A pending value is newer than the row. If it is a deletion or of another kind, the
        // default is returned without looking at the table.
        if (const Value* kept = Pending(key))
            return !kept->deleted && kept->kind == Kind::Int ? static_cast<int>(kept->number)
                                                             : defaultValue;
    }
    return Read(key, Kind::Int, defaultValue, [](sqlite3_stmt* s, int type, int& result) {
        sqlite3_int64 stored = sqlite3_column_int64(s, 1);
        // A stored number outside int, such as 3000000000, gives the default instead of a wrapped
        // value.
        if (type == SQLITE_INTEGER && std::in_range<int>(stored)) result = static_cast<int>(stored);
    });
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    {
        std::lock_guard lock(mutex_);
        if (const Value* kept = Pending(key))
            return !kept->deleted && kept->kind == Kind::Float ? static_cast<float>(kept->real)
                                                               : defaultValue;
    }
    return Read(key, Kind::Float, defaultValue, [](sqlite3_stmt* s, int type, float& result) {
        // SQLite keeps a NaN as NULL.
        if (type == SQLITE_NULL) result = std::numeric_limits<float>::quiet_NaN();
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            // Every float fits a double exactly, so a stored value comes back unchanged.
            result = static_cast<float>(sqlite3_column_double(s, 1));
        }
    });
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    {
        std::lock_guard lock(mutex_);
        if (const Value* kept = Pending(key))
            return !kept->deleted && kept->kind == Kind::Text ? kept->text
                                                              : std::string(defaultValue);
    }
    return Read(key, Kind::Text, std::string(defaultValue),
                [](sqlite3_stmt* s, int type, std::string& result) {
                    if (type != SQLITE_TEXT) return;
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                    // The byte count is asked for after the text, as SQLite advises, and keeps any
                    // zero bytes inside the value.
                    result.assign(text, static_cast<size_t>(sqlite3_column_bytes(s, 1)));
                });
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    return Write(key, Written{.kind = Kind::Int, .number = value});
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    return Write(key, Written{.kind = Kind::Float, .real = value});
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, Written{.kind = Kind::Text, .text = value});
}

bool PrefsStore::TrySetString(std::string_view key, std::string_view value) {
    // False here means that a value refused outside a Batch is not kept for a retry, so the caller
    // must handle the failure.
    return Write(key, Written{.kind = Kind::Text, .text = value}, false);
}

bool PrefsStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // A pending deletion hides the row that is still in the file.
    if (const Value* kept = Pending(key)) return !kept->deleted;
    sqlite3_stmt* statement = Bound(kExists, key);
    if (!statement) return false;
    bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return found;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    // Deleting a key that does not exist also succeeds, because the statement finishes normally
    // with no row touched.
    return Write(key, Written{.deleted = true});
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    // Otherwise a later retry would bring old values back after the wipe.
    pending_.clear();
    retryAt_ = -1;
    if (sqlite3_stmt* statement = Bound(kDeleteAll, {})) Finish(statement, "*");
}

}  // namespace engine
