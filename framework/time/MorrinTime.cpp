/*
 * Keeps a clock that starts on the device's time and moves to network time once a server answers.
 * Init asks a server and stores the answer in the shared ClockState, UpdateCache moves that time
 * on each frame and calls Init again while it is not synchronised, and the reading methods choose
 * between the simulated, cached and device times.
 */
#include "framework/time/MorrinTime.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "framework/time/SntpClient.h"
#include "framework/time/SocketUdpExchange.h"

namespace Quorlin::TimeManager {

namespace {

struct ClockState {
    bool simulatedTime = false;
    engine::DateTime simulatedMorrinTime;
    engine::DateTime cachedTime;
    bool isInitialized = false;
    double tryInitTimer = 0;
    int failNum = 0;
};

ClockState& State() {
    return engine::RunState<ClockState>();
}

// The exchange is a test seam, not game state: a new run keeps it.
std::shared_ptr<UdpExchange>& Exchange() {
    static std::shared_ptr<UdpExchange> exchange;
    return exchange;
}

const engine::DateTime kNtpEpoch(1900, 1, 1, engine::DateTimeKind::Utc);

int FloorDay(engine::DateTime time) {
    return static_cast<int>(std::floor(time.ToOADate()));
}

}  // namespace

// A simulated time stands still until it is set again, as UpdateCache moves only cachedTime.
engine::DateTime MorrinTime::Now() {
    ClockState& state = State();
    return state.simulatedTime ? state.simulatedMorrinTime : CurrentTime();
}

engine::DateTime MorrinTime::CurrentTime() {
    ClockState& state = State();
    return state.isInitialized ? state.cachedTime : engine::DateTime::Now();
}

// Ignores a simulated time, unlike Day.
int MorrinTime::Today() {
    return FloorDay(CurrentTime());
}

int MorrinTime::Day() {
    engine::DateTime now = Now();
    int day = FloorDay(now);
    // 2 January 1900 is day 3, so 07:30 that morning still counts as day 2 and 08:00 as day 3.
    return now.TimeOfDay() < engine::TimeSpan(8, 0, 0) ? day - 1 : day;
}

void MorrinTime::Init() {
    ClockState& state = State();
    // NetTime raises failNum on failure, so its parity alternates the servers: 0 asks the primary,
    // 1 the alternate, 2 the primary again.
    double milliseconds = state.failNum % 2 == 0 ? PrimaryServerTime() : AlternateServerTime();
    if (milliseconds < 0) {
        state.cachedTime = engine::DateTime::Now();
        // A failed call also takes an already synchronised clock back to device time.
        state.isInitialized = false;
        return;
    }
    engine::Log::Info("Time pulled from the internet!");
    // The epoch is UTC, while the device time used as fallback is local, so the answer is
    // converted to match.
    state.cachedTime = kNtpEpoch.AddMilliseconds(milliseconds).ToLocalTime();
    state.isInitialized = true;
}

double MorrinTime::NetTime(const std::string& server) {
    std::shared_ptr<UdpExchange> exchange = Exchange();
    // The default socket exchange lives for this one query and is not stored.
    if (!exchange) exchange = std::make_shared<SocketUdpExchange>();
    auto milliseconds = SntpClient(exchange).Query(server);
    if (!milliseconds) {
        ++State().failNum;
        return -1;
    }
    return static_cast<double>(*milliseconds);
}

double MorrinTime::PrimaryServerTime() {
    return NetTime(engine::Settings::GetString(kPrimaryServerSetting));
}

double MorrinTime::AlternateServerTime() {
    return NetTime(engine::Settings::GetString(kAlternateServerSetting));
}

void MorrinTime::SetSimulatedTime(engine::DateTime time) {
    ClockState& state = State();
    state.simulatedMorrinTime = time;
    state.simulatedTime = true;
}

void MorrinTime::UpdateCache() {
    ClockState& state = State();
    double frame = engine::Time::unscaledDeltaTime;
    state.cachedTime +=
        engine::TimeSpan(static_cast<int64_t>(frame * engine::TimeSpan::TicksPerSecond));
    if (state.isInitialized) return;
    state.tryInitTimer += frame;
    if (state.tryInitTimer > 1.0) {
        // Subtracting keeps the remainder: 1.02 leaves 0.02 towards the next try. After a 5-second
        // frame, 4 seconds remain, so the following frames retry at once, one attempt each.
        state.tryInitTimer -= 1.0;
        Init();
    }
}

bool MorrinTime::IsInitialized() {
    return State().isInitialized;
}

int MorrinTime::FailNum() {
    return State().failNum;
}

void MorrinTime::SetExchange(std::shared_ptr<UdpExchange> exchange) {
    Exchange() = std::move(exchange);
}

}  // namespace Quorlin::TimeManager
