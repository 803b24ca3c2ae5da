#pragma once
// One request datagram out, one reply datagram back: all the time client
// needs of the network, so its byte handling can be checked without one.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::TimeManager {

struct UdpExchangeFailure {
    int code = 0;  // the socket's error number
    std::string reason;
};

class UdpExchange {
public:
    virtual ~UdpExchange() = default;
    // The reply, or none with `failure` filled in (name lookup, connection,
    // send, time-out).
    virtual std::optional<std::string> Exchange(std::string_view host, uint16_t port,
                                                std::string_view request,
                                                std::chrono::milliseconds timeout,
                                                UdpExchangeFailure& failure) = 0;
};

}  // namespace Quorlin::TimeManager
