/*
 * Collects named events into a file of JSON lines and a bounded list in memory, with one mutex
 * guarding the flags, the list and the writing. Initialize reads the start-up status from the
 * settings, and Finish records it and answers the caller. Being ready and collecting are separate
 * flags: LogEvent looks just at collecting, so a failed start does not by itself stop events from
 * being stored.
 */
#include "engine/analytics/AnalyticsService.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/io/DataFolder.h"
#include "engine/serial/Json.h"
#include "engine/settings/Settings.h"
#include "engine/threads/MainThreadQueue.h"

namespace engine {

namespace {

constexpr const char* kFileName = "analytics.jsonl";

struct State {
    std::mutex mutex;
    bool ready = false;
    bool collecting = false;
    std::deque<AnalyticsEvent> captured;  // a long session's events would only grow
};

// Declared ahead because TheState registers it and it calls TheState in turn.
void ResetState();

State& TheState() {
    static State state;
    // The initializer of a local static runs once, so the reset is registered at the first use of
    // the state and not again.
    static bool registered = RegisterStaticReset(ResetState);
    (void)registered;
    return state;
}

void ResetState() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.ready = false;
    s.collecting = false;
    s.captured.clear();
}

AnalyticsStatus ConfiguredStatus() {
    std::string name = Settings::GetString("analytics.dependencyStatus", "Available");
    // An unknown name counts as Failed and not as the default, so a misspelt setting cannot pass
    // for a good start.
    if (auto status = ParseAnalyticsStatus(name)) return *status;
    Log::Warning("Unknown analytics start-up status \"" + name + "\"; taking it as Failed");
    return AnalyticsStatus::Failed;
}

}  // namespace

void AnalyticsService::Initialize(std::function<void(AnalyticsStatus)> onDone) {
    AnalyticsStatus status = ConfiguredStatus();
    // The status is read now, even though the answer is posted. Without an Application there is no
    // queue, and onDone runs before Initialize returns.
    if (Application* app = Application::Current()) {
        app->mainThread().Post([status, onDone = std::move(onDone)] { Finish(status, onDone); });
    } else {
        Finish(status, onDone);
    }
}

void AnalyticsService::Finish(AnalyticsStatus status,
                              const std::function<void(AnalyticsStatus)>& onDone) {
    if (status == AnalyticsStatus::Available) {
        State& s = TheState();
        {
            // The lock ends before onDone runs: the callback may call IsReady or LogEvent, which
            // take the same non-recursive mutex.
            std::lock_guard lock(s.mutex);
            s.ready = true;
        }
        Log::Info("Analytics service ready");
    } else {
        Log::Error("Analytics service unavailable: " + std::string(AnalyticsStatusName(status)));
    }
    if (onDone) onDone(status);
}

bool AnalyticsService::IsReady() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.ready;
}

std::optional<AnalyticsApp> AnalyticsService::DefaultApp() {
    if (!IsReady()) return std::nullopt;
    return AnalyticsApp{"default"};
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    State& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        s.collecting = enabled;
    }
    Log::Info(enabled ? "Analytics collection on" : "Analytics collection off");
}

bool AnalyticsService::CollectionEnabled() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.collecting;
}

void AnalyticsService::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void AnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& params) {
    if (name.empty()) {
        Log::Warning("An analytics event without a name was dropped");
        return;
    }
    // Stamped before the lock is taken, so with several threads the stored order is the order of
    // locking, which can differ slightly from the order of times.
    AnalyticsEvent event{DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'"),
                         std::string(name), params};
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.collecting) return;
    s.captured.push_back(event);
    // With 10000 events held, the next one pushes out the oldest, in memory but not in the file.
    if (s.captured.size() > kCapturedEvents) s.captured.pop_front();
    // Under the lock, so lines from two threads never interleave.
    Append(event);
}

std::string AnalyticsService::LineFor(const AnalyticsEvent& event) {
    serial::Json params = serial::Json::object();
    // Assigning by key means a parameter given twice keeps its last value in the line, while the
    // captured event keeps both.
    for (const auto& [key, value] : event.params) params[key] = value;
    serial::Json line = serial::Json::object();
    line["time"] = event.time;
    line["name"] = event.name;
    line["params"] = std::move(params);
    return serial::Dump(line);
}

// Expects the caller to hold the state's mutex. The file is opened and closed for each event, so
// no line waits in a buffer between calls.
void AnalyticsService::Append(const AnalyticsEvent& event) {
    std::string line = LineFor(event) + "\n";
    auto path = FilePath();
    std::FILE* file = std::fopen(path.c_str(), "ab");
    bool ok = file && std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // Closing flushes the buffered text, so a full disk may show up here and not at the write.
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) Log::Error("Could not append to the analytics file " + path.string());
}

std::vector<AnalyticsEvent> AnalyticsService::Captured() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    // Copied under the lock, so the caller can walk the list while other threads log.
    return {s.captured.begin(), s.captured.end()};
}

void AnalyticsService::ClearCaptured() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
}

std::filesystem::path AnalyticsService::FilePath() {
    return DataFolder::Root() / kFileName;
}

}  // namespace engine
