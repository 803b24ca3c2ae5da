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
// corrupt the file. Reading a key stored as another kind gives the default. If the
// file cannot be opened, the error is logged and the store keeps its values in
// memory for the rest of the run; the file is left as it was.

#include <filesystem>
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
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every Set is already committed; kept for the callers that flush.
    void Save() {}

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
    // Gives `fallback` unless the row exists with kind `kind`; then
    // `readValue(statement, valueType, result)` may replace it.
    template <class T, class ReadValue>
    T Read(std::string_view key, Kind kind, T fallback, ReadValue readValue);
    template <class Bind>
    bool Write(std::string_view key, Kind kind, Bind bindValue);
    std::string ErrorText() const;

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statements_[kStatementCount] = {};
    std::filesystem::path file_;
    bool persistent_ = false;
    bool failing_ = false;  // the last write failed
};

}  // namespace engine
