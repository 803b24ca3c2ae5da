/*
 * Delivers log messages to standard error and to the attached sinks. The settings and the sink
 * list share one mutex; a write copies what it needs under that lock and delivers after releasing
 * it, so sinks run on the calling thread and do their own locking. The file sink writes and
 * flushes line by line and rotates by size, while the capture sink stores entries that can be
 * searched.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
};

// Built on first use, so a static object in another source file can log while it is being
// constructed.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool toStderr;
    {
        std::lock_guard lock(state.mutex);
        // The copied pointers keep each sink alive until its Write returns, even if RemoveSink
        // runs meanwhile. Delivering without the lock also lets a sink log or detach itself
        // without locking this mutex twice.
        sinks = state.sinks;
        // The level limit holds for standard error only; sinks receive every level.
        toStderr = state.stderrEnabled && level >= state.stderrLevel;
    }
    if (toStderr) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    for (auto& sink : sinks) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Compares pointers: a sink added twice loses both entries, and one that is not attached
    // changes nothing.
    std::erase(state.sinks, sink);
}

void Log::SetStderrLevel(LogLevel minimum) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrLevel = minimum;
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

FileLogSink::FileLogSink(const std::string& path, long maxBytes)
    : path_(path), maxBytes_(maxBytes) {
    file_ = std::fopen(path.c_str(), "a");
    RotateIfFull();
}

std::string FileLogSink::IsoNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // Keeps the part below a second: 1700000000123 ms gives 123.
    long millis =
        static_cast<long>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    // Fills a struct of the caller's own, where gmtime would use a buffer shared between threads.
    gmtime_r(&seconds, &utc);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 are printed as 2024-01.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

// Write calls this with mutex_ held. A limit of zero or less turns rotation off.
void FileLogSink::RotateIfFull() {
    if (!file_ || maxBytes_ <= 0 || std::ftell(file_) < maxBytes_) return;
    std::fclose(file_);
    std::string older = path_ + ".1";
    // C leaves renaming onto an existing file to the implementation, so the older file is removed
    // first.
    std::remove(older.c_str());
    std::rename(path_.c_str(), older.c_str());
    // If reopening fails, file_ is null and later writes are dropped.
    file_ = std::fopen(path_.c_str(), "a");
}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    if (!file_) return;
    std::fprintf(file_, "%s [%s] %.*s\n", IsoNow().c_str(), LogLevelName(level),
                 static_cast<int>(message.size()), message.data());
    std::fflush(file_);
    // Checked after the line is written, so a file can pass the limit by its last line but no line
    // is split.
    RotateIfFull();
}

void CaptureSink::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

std::vector<CaptureSink::Entry> CaptureSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool CaptureSink::Contains(std::string_view message) const {
    // Takes no lock itself, because Count does and the mutex is not recursive.
    return Count(message) > 0;
}

bool CaptureSink::Contains(LogLevel level, std::string_view message) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.level == level && e.message == message; });
}

bool CaptureSink::ContainsSubstring(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.message.find(fragment) != std::string::npos;
    });
}

size_t CaptureSink::Count(std::string_view message) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return e.message == message; }));
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

// Captures may overlap, since each one detaches only its own sink.
ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureSink>()) {
    Log::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(sink_);
}

}  // namespace engine
