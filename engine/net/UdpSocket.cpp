/*
 * Owns one socket descriptor, where -1 means closed. Bind, Connect and SendTo open it on demand
 * through Open, while Send and the receive calls fail with ENOTCONN if it is not open. Fail
 * records the error code and text and returns false, so a failing step can report and return at
 * once. Receiving waits in poll first, then reads a single datagram.
 */
#include "engine/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/net/Dns.h"

namespace engine {

namespace {

// True only for a dotted address, which is also how Connect decides whether a lookup is needed.
// Port and address are stored in network byte order.
bool ToAddress(std::string_view text, uint16_t port, sockaddr_in& out) {
    std::string dotted(text);
    out = {};
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    return ::inet_pton(AF_INET, dotted.c_str(), &out.sin_addr) == 1;
}

UdpEndpoint FromAddress(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return {text, ntohs(address.sin_port)};
}

}  // namespace

UdpSocket::~UdpSocket() {
    Close();
}

// The source is left with -1, so its destructor does not close the descriptor that moved here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      errorCode_(other.errorCode_),
      error_(std::move(other.error_)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    // Without this test, assigning a socket to itself would close it.
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        errorCode_ = other.errorCode_;
        error_ = std::move(other.error_);
    }
    return *this;
}

bool UdpSocket::Fail(int code, std::string what) {
    errorCode_ = code;
    error_ = what + ": " + std::system_category().message(code);
    return false;
}

bool UdpSocket::Open() {
    errorCode_ = 0;
    error_.clear();
    // An open socket is kept, so Bind followed by Connect or SendTo works on the same descriptor
    // and local port.
    if (fd_ >= 0) return true;
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    return fd_ >= 0 || Fail(errno, "socket");
}

bool UdpSocket::Bind(std::string_view address, uint16_t port) {
    sockaddr_in local{};
    // Checked before Open, so bad text does not create a socket.
    if (!ToAddress(address, port, local)) return Fail(EINVAL, "bind: not an IPv4 address");
    if (!Open()) return false;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return Fail(errno, "bind");
    return true;
}

bool UdpSocket::Connect(std::string_view host, uint16_t port) {
    sockaddr_in peer{};
    if (!ToAddress(host, port, peer)) {
        std::string why;
        auto addresses = Dns::Resolve(host, &why);
        if (addresses.empty()) {
            // The resolver gives text rather than an errno, so a fitting code is set by hand and
            // Fail is not used.
            errorCode_ = EHOSTUNREACH;
            error_ = "lookup of " + std::string(host) + ": " + why;
            return false;
        }
        ToAddress(addresses.front(), port, peer);
    }
    if (!Open()) return false;
    // For UDP this sends nothing; it only sets the peer in the kernel.
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0)
        return Fail(errno, "connect");
    return true;
}

bool UdpSocket::Send(std::string_view bytes) {
    if (fd_ < 0) return Fail(ENOTCONN, "send");
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) return Fail(errno, "send");
    // A datagram counts as sent only if it went out whole.
    return static_cast<size_t>(sent) == bytes.size() || Fail(EMSGSIZE, "send");
}

// Needs no Bind or Connect first: the system picks a local port on the first send of an unbound
// socket.
bool UdpSocket::SendTo(std::string_view bytes, const UdpEndpoint& to) {
    sockaddr_in peer{};
    if (!ToAddress(to.address, to.port, peer)) return Fail(EINVAL, "sendto: not an IPv4 address");
    if (!Open()) return false;
    ssize_t sent = ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL,
                            reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    if (sent < 0) return Fail(errno, "sendto");
    return static_cast<size_t>(sent) == bytes.size() || Fail(EMSGSIZE, "sendto");
}

bool UdpSocket::WaitReadable(int timeoutMs) {
    if (fd_ < 0) return Fail(ENOTCONN, "receive");
    pollfd entry{fd_, POLLIN, 0};
    for (;;) {
        // poll takes a negative timeout as "wait forever", so it becomes 0, a check that returns
        // at once.
        int ready = ::poll(&entry, 1, timeoutMs < 0 ? 0 : timeoutMs);
        // Also reached when poll flags a socket error; the recvfrom that follows then reports it.
        if (ready > 0) return true;
        if (ready == 0) return Fail(ETIMEDOUT, "receive");
        if (errno != EINTR) return Fail(errno, "receive");
    }
}

std::optional<std::string> UdpSocket::Receive(int timeoutMs) {
    auto datagram = ReceiveFrom(timeoutMs);
    if (!datagram) return std::nullopt;
    return std::move(datagram->bytes);
}

std::optional<UdpDatagram> UdpSocket::ReceiveFrom(int timeoutMs) {
    errorCode_ = 0;
    error_.clear();
    if (!WaitReadable(timeoutMs)) return std::nullopt;
    // Larger than the biggest IPv4 UDP payload, 65507 bytes, so no datagram is cut off.
    std::string buffer(kMaxDatagram, '\0');
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    ssize_t got = ::recvfrom(fd_, buffer.data(), buffer.size(), 0,
                             reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (got < 0) {
        Fail(errno, "receive");
        return std::nullopt;
    }
    // An empty datagram is valid and gives an empty string, which differs from no result.
    buffer.resize(static_cast<size_t>(got));
    return UdpDatagram{std::move(buffer), FromAddress(from)};
}

void UdpSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    // Resetting to -1 lets Close run again, as it does in the destructor, without closing a
    // descriptor number that has been reused.
    fd_ = -1;
}

uint16_t UdpSocket::localPort() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    // After a Bind to port 0 this is how to learn the port the system chose. 0 means closed or
    // failed.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

}  // namespace engine
