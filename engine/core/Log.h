#pragma once
// The engine log: three levels, any number of sinks. Every message of the
// game goes through here; tests attach a CaptureSink to read what was said.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Standard error is a sink like any other; tests may turn it down.
    static void SetStderrLevel(LogLevel minimum);
    static void SetStderrEnabled(bool enabled);
};

// Appends every line to a file (the data folder's log).
// Appends "<UTC time, ISO 8601> [level] message" lines to a file. Past
// `maxBytes` the file becomes "<path>.1" (replacing an older one) and a new
// file is started, so the log stays bounded.
class FileLogSink : public LogSink {
public:
    static constexpr long kDefaultMaxBytes = 4L * 1024 * 1024;

    explicit FileLogSink(const std::string& path, long maxBytes = kDefaultMaxBytes);
    ~FileLogSink() override;
    void Write(LogLevel level, std::string_view message) override;
    bool IsOpen() const { return file_ != nullptr; }

    // "2026-12-26T21:30:05.123Z"
    static std::string IsoNow();

private:
    void RotateIfFull();

    std::mutex mutex_;
    std::string path_;
    long maxBytes_;
    std::FILE* file_ = nullptr;
};

// Keeps every message in memory, for tests.
class CaptureSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, std::string_view message) override;
    std::vector<Entry> Entries() const;
    bool Contains(std::string_view message) const;
    bool Contains(LogLevel level, std::string_view message) const;
    bool ContainsSubstring(std::string_view fragment) const;
    size_t Count(std::string_view message) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

// Attaches a capture sink for the lifetime of the object.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    CaptureSink& operator*() { return *sink_; }
    CaptureSink* operator->() { return sink_.get(); }

private:
    std::shared_ptr<CaptureSink> sink_;
};

}  // namespace engine
