#pragma once
// The player's key-value preferences, kept in an SQLite file:
//
//   <data folder>/prefs.sqlite, table
//   prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)
//   kind 0 = int, 1 = float, 2 = text
//
// (`sqlite3 prefs.sqlite "select * from prefs"` shows them.) The file runs in
// WAL mode with synchronous=NORMAL: every Set is its own committed
// transaction, so a process killed at any moment leaves either the old or the
// new value, and a power cut can only roll back the newest commits, never
// corrupt the file. Batch groups several writes into one transaction when they
// only make sense together.
//
// A write the file refuses (a full or read-only disk, the file-size limit)
// reports false, and the store keeps the value: reads give it, and it is
// written again, together with every other kept value, on the next write that
// succeeds, on RetryPending once its delay is over, and on Save (the quit
// path). Reading a key stored as another kind gives the default. If the
// file cannot be opened, the error is logged and the store keeps its values in
// memory for the rest of the run; the file is left as it was.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    enum class Kind { Int = 0, Float = 1, Text = 2 };

    // Opens <DataFolder>/prefs.sqlite.
    PrefsStore();
    explicit PrefsStore(const std::filesystem::path& file);
    // A store that never touches the disk.
    struct InMemoryTag {};
    explicit PrefsStore(InMemoryTag);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0);
    // Each Set returns false when the value could not be written (logged once per run of
    // failures).
    bool SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    bool SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    bool SetString(std::string_view key, std::string_view value);
    // Writes now or not at all: a refused value is not kept. For a caller
    // that keeps its change and tries again on its own (the save store).
    bool TrySetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the values kept after failed writes; true when none is left.
    bool Save();
    // Called by the main loop with its real time: tries the kept values again,
    // first a few seconds after the failure, then at doubling delays up to a minute.
    void RetryPending(double nowSeconds);
    // How many written values are kept because the file refused them.
    size_t PendingCount();
    static constexpr double kFirstRetrySeconds = 3.0;
    static constexpr double kLastRetrySeconds = 60.0;

    // Runs `writes` as one transaction: every Set and DeleteKey inside it is
    // stored, or none is (a kill or a failed write leaves all keys as they
    // were). Reads inside see the writes made so far. True when committed. A
    // Batch inside another joins it.
    bool Batch(const std::function<void()>& writes);

    // Called with the key after each write is made (inside a Batch: before it
    // is committed), so a test can stop the process at an exact point.
    using WriteHook = std::function<void(std::string_view key)>;
    void SetWriteHookForTests(WriteHook hook);

    // False when the file could not be opened and values live in memory only.
    bool Persistent() const { return persistent_; }
    const std::filesystem::path& File() const { return file_; }

private:
    enum Statement { kSelect, kUpsert, kExists, kDelete, kDeleteAll, kStatementCount };

    bool Open(const std::filesystem::path& file);
    bool Configure();
    bool Prepare();
    void OpenInMemory();
    void Close();
    sqlite3_stmt* Bound(Statement which, std::string_view key);
    // Runs the statement to completion and resets it; logs a failure.
    bool Finish(sqlite3_stmt* statement, std::string_view key);
    // Logs the first failure of a run of failed writes and the end of it.
    void NoteOutcome(bool ok, std::string_view key);
    bool Exec(const char* sql);
    // Gives `fallback` unless the row exists with kind `kind`; then
    // `readValue(statement, valueType, result)` may replace it.
    template <class T, class ReadValue>
    T Read(std::string_view key, Kind kind, T fallback, ReadValue readValue);
    // One written value: a kind and its value, or a deletion. Written views
    // the caller's text; Value owns it, for values kept past the call.
    struct Written {
        Kind kind = Kind::Int;
        int64_t number = 0;
        double real = 0;
        std::string_view text;
        bool deleted = false;
    };
    struct Value {
        Kind kind = Kind::Int;
        int64_t number = 0;
        double real = 0;
        std::string text;
        bool deleted = false;
        Value() = default;
        explicit Value(const Written& w)
            : kind(w.kind), number(w.number), real(w.real), text(w.text), deleted(w.deleted) {}
        Written View() const { return {kind, number, real, text, deleted}; }
    };
    bool Write(std::string_view key, const Written& value, bool keepIfRefused = true);
    // The upsert or delete of one key, without the bookkeeping of Write.
    bool Store(std::string_view key, const Written& value);
    // Writes every kept value in one transaction; true when none is left.
    bool WritePending();
    void KeepPending(std::string_view key, Value value);
    const Value* Pending(std::string_view key) const;
    std::string ErrorText() const;

    std::recursive_mutex mutex_;  // Batch holds it while the writes inside take it again
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statements_[kStatementCount] = {};
    std::filesystem::path file_;
    bool persistent_ = false;
    bool failing_ = false;  // the last write failed
    int batchDepth_ = 0;
    bool batchFailed_ = false;  // a write inside the running Batch failed
    WriteHook writeHook_;
    std::map<std::string, Value, std::less<>> batchWrites_;  // the running Batch's
    std::map<std::string, Value, std::less<>> pending_;      // refused by the file
    double now_ = 0;       // the main loop's real time, as last given
    double retryAt_ = -1;  // when RetryPending tries next; -1: not planned
    double retryDelay_ = kFirstRetrySeconds;
};

}  // namespace engine
