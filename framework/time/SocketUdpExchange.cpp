/*
 * Sends one request and waits for one reply on a socket that lives only for the call, so
 * successive exchanges share no socket.
 */
#include "framework/time/SocketUdpExchange.h"

#include "engine/net/UdpSocket.h"

namespace Quorlin::TimeManager {

namespace {

// Must run while the socket still exists, since the error is read from it; the returned nullopt
// becomes the caller's empty optional.
std::nullopt_t Failed(const engine::UdpSocket& socket, UdpExchangeFailure& failure) {
    failure.code = socket.lastErrorCode();
    failure.reason = socket.lastError();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SocketUdpExchange::Exchange(std::string_view host, uint16_t port,
                                                       std::string_view request,
                                                       std::chrono::milliseconds timeout,
                                                       UdpExchangeFailure& failure) {
    engine::UdpSocket socket;
    if (!socket.Connect(host, port) || !socket.Send(request)) return Failed(socket, failure);
    auto reply = socket.Receive(static_cast<int>(timeout.count()));
    if (!reply) return Failed(socket, failure);
    return reply;
}

}  // namespace Quorlin::TimeManager
