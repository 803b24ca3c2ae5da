#pragma once
// The exchange over a real IPv4 UDP socket: the host's first address, a
// connected socket (so only that peer's reply is taken), closed afterwards.
// Blocks up to the time-out.

#include "framework/time/UdpExchange.h"

namespace Quorlin::TimeManager {

class SocketUdpExchange : public UdpExchange {
public:
    std::optional<std::string> Exchange(std::string_view host, uint16_t port,
                                        std::string_view request, std::chrono::milliseconds timeout,
                                        UdpExchangeFailure& failure) override;
};

}  // namespace Quorlin::TimeManager
