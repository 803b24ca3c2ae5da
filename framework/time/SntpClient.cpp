/*
 * Asks a server for the time over an injected datagram exchange and turns the answer into
 * milliseconds. Query takes a fresh stamp, sends it inside the request and hands the same stamp to
 * ReadTransmitTime, which accepts the reply only if that stamp comes back. A failed exchange and a
 * refused reply both end in two log warnings and an empty result.
 */
#include "framework/time/SntpClient.h"

#include <chrono>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Quorlin::TimeManager {

namespace {

constexpr size_t kOriginateAt = 24;
constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;
// Seconds from 1900-01-01 to 1970-01-01, added to move the system clock's Unix time onto the NTP
// scale.
constexpr uint64_t kUnixEpochInNtpSeconds = 2208988800ull;

uint32_t ReadBigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The caller must ensure that four bytes exist from `at` on. The bytes 00 00 01 02 give 258;
    // the unsigned cast keeps a byte above 0x7F from being sign-extended over the higher ones.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void LogFailure(const std::string& server, const std::string& detail) {
    engine::Log::Warning("Could not get " + server + " time");
    engine::Log::Warning(detail);
}

}  // namespace

std::string SntpClient::BuildRequest(uint64_t transmitStamp) {
    std::string request(kPacketSize, '\0');
    // In bits 00 011 011: leap, version and mode, the layout ReadTransmitTime takes apart.
    request[0] = 0x1B;
    for (int i = 0; i < 8; ++i)
        request[kTransmitSecondsAt + i] = static_cast<char>(transmitStamp >> (56 - 8 * i));
    return request;
}

uint64_t SntpClient::RequestStamp() {
    using namespace std::chrono;
    auto since = system_clock::now().time_since_epoch();
    uint64_t seconds = static_cast<uint64_t>(duration_cast<std::chrono::seconds>(since).count());
    uint64_t micros = static_cast<uint64_t>(duration_cast<microseconds>(since).count() % 1000000);
    // The micros stay below 2^20, so the shift fits in 64 bits; 500000 becomes 0x80000000, half a
    // second.
    uint64_t fraction = (micros << 32) / 1000000;
    static thread_local std::mt19937 random{std::random_device{}()};
    // Replacing the low 16 bits moves the stamp by less than 16 microseconds.
    fraction = (fraction & ~uint64_t{0xFFFF}) | (random() & 0xFFFF);
    return ((seconds + kUnixEpochInNtpSeconds) << 32) | (fraction & 0xFFFFFFFFull);
}

std::optional<uint64_t> SntpClient::ReadTransmitTime(std::string_view reply, uint64_t sentStamp,
                                                     std::string* why) {
    auto refuse = [&](const char* reason) -> std::optional<uint64_t> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // A longer datagram is read as its first packet, as a packet-sized buffer would take it.
    if (reply.size() < kPacketSize) return refuse("shorter than a packet");
    auto first = static_cast<unsigned char>(reply[0]);
    // 0x24 is 00 100 100: leap 0, version 4, mode 4, which passes the checks on this byte.
    int leap = first >> 6, version = (first >> 3) & 7, mode = first & 7;
    int stratum = static_cast<unsigned char>(reply[1]);
    if (mode != 4) return refuse("not a server's reply");
    if (version != 3 && version != 4) return refuse("of another protocol version");
    if (leap == 3) return refuse("from an unsynchronised server");
    if (stratum < 1 || stratum > 15) return refuse("from a server without a usable clock");
    uint64_t originate = (uint64_t{ReadBigEndian32(reply, kOriginateAt)} << 32) |
                         ReadBigEndian32(reply, kOriginateAt + 4);
    // A late reply to an earlier query carries that query's stamp and stops here.
    if (originate != sentStamp) return refuse("not an answer to our request");
    uint64_t seconds = ReadBigEndian32(reply, kTransmitSecondsAt);
    uint64_t fraction = ReadBigEndian32(reply, kTransmitFractionAt);
    // Without a transmit time it would read as 1900.
    if (seconds == 0 && fraction == 0) return refuse("without a transmit time");
    // Scales the 32-bit fraction to thousandths, rounding down: 0x80000000 gives 500.
    return seconds * 1000 + (fraction * 1000) / 0x100000000ull;
}

SntpClient::SntpClient(std::shared_ptr<UdpExchange> exchange) : exchange_(std::move(exchange)) {}

std::optional<uint64_t> SntpClient::Query(const std::string& server) {
    UdpExchangeFailure failure;
    uint64_t stamp = RequestStamp();
    auto reply = exchange_->Exchange(server, kPort, BuildRequest(stamp),
                                     std::chrono::milliseconds(kReceiveTimeoutMs), failure);
    if (!reply) {
        LogFailure(server, engine::NumberText::FormatInt(failure.code));
        return std::nullopt;
    }
    std::string why;
    auto milliseconds = ReadTransmitTime(*reply, stamp, &why);
    if (!milliseconds) {
        LogFailure(server, "Reply of " + engine::NumberText::FormatInt(int64_t(reply->size())) +
                               " bytes dropped: " + why);
        return std::nullopt;
    }
    engine::Log::Info("Time pulled from " + server);
    return milliseconds;
}

}  // namespace Quorlin::TimeManager
