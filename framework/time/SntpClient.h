#pragma once
// A minimal SNTP query: one 48-byte client request to UDP port 123, and the
// server's transmit time out of the reply, in milliseconds since
// 1900-01-01 00:00 UTC.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/UdpExchange.h"

namespace Quorlin::TimeManager {

class SntpClient {
public:
    static constexpr uint16_t kPort = 123;
    static constexpr size_t kPacketSize = 48;
    static constexpr int kReceiveTimeoutMs = 1000;

    // Leap indicator 0, version 3, client mode and `transmitStamp` (an NTP
    // timestamp) as our transmit time; everything else zero.
    static std::string BuildRequest(uint64_t transmitStamp);
    // Now as an NTP timestamp, its lowest fraction bits random so that a reply
    // can't be made up without seeing the request.
    static uint64_t RequestStamp();
    // The transmit time of a reply to the request sent with `sentStamp`. Only a
    // server's answer counts: a full packet in server mode, version 3 or 4,
    // stratum 1-15, a leap indicator other than "unsynchronised", our transmit
    // time echoed as its originate time, and a transmit time of its own. None
    // otherwise, with `why` telling.
    static std::optional<uint64_t> ReadTransmitTime(std::string_view reply, uint64_t sentStamp,
                                                    std::string* why = nullptr);

    explicit SntpClient(std::shared_ptr<UdpExchange> exchange);
    // Milliseconds since 1900 by the server's clock, or none (logged).
    std::optional<uint64_t> Query(const std::string& server);

private:
    std::shared_ptr<UdpExchange> exchange_;
};

}  // namespace Quorlin::TimeManager
