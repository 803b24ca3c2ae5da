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

    // Leap indicator 0, version 3, client mode; everything else zero.
    static std::string BuildRequest();
    // The transmit time of a reply. A reply shorter than a packet, or one
    // without a transmit time, is no answer: reading it would give 1900.
    static std::optional<uint64_t> ReadTransmitTime(std::string_view reply);

    explicit SntpClient(std::shared_ptr<UdpExchange> exchange);
    // Milliseconds since 1900 by the server's clock, or none (logged).
    std::optional<uint64_t> Query(const std::string& server);

private:
    std::shared_ptr<UdpExchange> exchange_;
};

}  // namespace Quorlin::TimeManager
