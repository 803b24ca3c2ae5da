#include "framework/time/SntpClient.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Quorlin::TimeManager {

namespace {

constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;

uint32_t ReadBigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void LogFailure(const std::string& server, const std::string& detail) {
    engine::Log::Warning("Could not get " + server + " time");
    engine::Log::Warning(detail);
}

}  // namespace

std::string SntpClient::BuildRequest() {
    std::string request(kPacketSize, '\0');
    request[0] = 0x1B;
    return request;
}

std::optional<uint64_t> SntpClient::ReadTransmitTime(std::string_view reply) {
    // A longer datagram is read as its first packet, as a packet-sized buffer would take it.
    if (reply.size() < kPacketSize) return std::nullopt;
    uint64_t seconds = ReadBigEndian32(reply, kTransmitSecondsAt);
    uint64_t fraction = ReadBigEndian32(reply, kTransmitFractionAt);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    return seconds * 1000 + (fraction * 1000) / 0x100000000ull;
}

SntpClient::SntpClient(std::shared_ptr<UdpExchange> exchange) : exchange_(std::move(exchange)) {}

std::optional<uint64_t> SntpClient::Query(const std::string& server) {
    UdpExchangeFailure failure;
    auto reply = exchange_->Exchange(server, kPort, BuildRequest(),
                                     std::chrono::milliseconds(kReceiveTimeoutMs), failure);
    if (!reply) {
        LogFailure(server, engine::NumberText::FormatInt(failure.code));
        return std::nullopt;
    }
    auto milliseconds = ReadTransmitTime(*reply);
    if (!milliseconds) {
        LogFailure(server, "Reply of " + engine::NumberText::FormatInt(int64_t(reply->size())) +
                               " bytes without a transmit time");
        return std::nullopt;
    }
    engine::Log::Info("Time pulled from " + server);
    return milliseconds;
}

}  // namespace Quorlin::TimeManager
