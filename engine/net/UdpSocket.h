#pragma once
// An IPv4 UDP socket. Connect fixes the peer: Send goes there and only its
// datagrams are received. Receive waits at most the given time. Failures are
// reported through the return value, with the reason in lastError().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UdpEndpoint {
    std::string address;  // dotted IPv4
    uint16_t port = 0;
};

struct UdpDatagram {
    std::string bytes;
    UdpEndpoint from;
};

class UdpSocket {
public:
    static constexpr size_t kMaxDatagram = 65536;

    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // A dotted local address ("127.0.0.1", "0.0.0.0"); port 0 takes a free one.
    bool Bind(std::string_view address, uint16_t port = 0);
    // `host` is looked up (first IPv4 address) when it is not dotted.
    bool Connect(std::string_view host, uint16_t port);
    bool Send(std::string_view bytes);
    bool SendTo(std::string_view bytes, const UdpEndpoint& to);
    // One datagram, or none when nothing came within `timeoutMs` (the error
    // is then "timed out") or the socket failed.
    std::optional<std::string> Receive(int timeoutMs);
    std::optional<UdpDatagram> ReceiveFrom(int timeoutMs);
    void Close();

    bool isOpen() const { return fd_ >= 0; }
    uint16_t localPort() const;
    // errno of the last failure (ETIMEDOUT for a receive that timed out), 0 when none.
    int lastErrorCode() const { return errorCode_; }
    const std::string& lastError() const { return error_; }

private:
    bool Open();
    bool Fail(int code, std::string what);
    bool WaitReadable(int timeoutMs);

    int fd_ = -1;
    int errorCode_ = 0;
    std::string error_;
};

}  // namespace engine
