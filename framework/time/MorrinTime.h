#pragma once
// The game's clock: a simulated time when one is set, else the network time
// once a time server has answered, else the device's local time. Nothing in
// the game synchronises or simulates it, so it reads the local time.
// Main loop only.

#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace Quorlin::TimeManager {

class UdpExchange;

class MorrinTime {
public:
    // Settings naming the two public time servers.
    static constexpr const char* kPrimaryServerSetting = "time.primaryServer";
    static constexpr const char* kAlternateServerSetting = "time.alternateServer";

    static engine::DateTime Now();
    static engine::DateTime CurrentTime();
    // Day numbers: days since 1899-12-30 of CurrentTime, and of Now with a
    // day that starts at 08:00.
    static int Today();
    static int Day();

    // One synchronisation attempt; each failure switches server.
    static void Init();
    // Milliseconds since 1900-01-01 00:00 UTC by the server, or -1.
    static double NetTime(const std::string& server);
    static double PrimaryServerTime();
    static double AlternateServerTime();
    static void SetSimulatedTime(engine::DateTime time);
    // Once per frame: moves the network time on, and retries the
    // synchronisation every second until it succeeds.
    static void UpdateCache();

    static bool IsInitialized();
    static int FailNum();
    // The network path; none restores the real socket.
    static void SetExchange(std::shared_ptr<UdpExchange> exchange);
};

}  // namespace Quorlin::TimeManager
