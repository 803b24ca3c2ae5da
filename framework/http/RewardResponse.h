#pragma once
// The reward-claim service's reply. Keys that are absent leave a field at
// zero or empty; `bundles` is none when the reply has no such key.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/serial/Describe.h"
#include "framework/http/RewardResponseData.h"

namespace Quorlin::Http {

struct RewardResponse {
    std::int32_t success = 0;
    std::string reply;
    std::string message;
    std::string game;  // the product the code belongs to
    std::optional<std::vector<RewardResponseData>> bundles;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("success", &RewardResponse::success), Field("reply", &RewardResponse::reply),
            Field("message", &RewardResponse::message), Field("game", &RewardResponse::game),
            Field("bundles", &RewardResponse::bundles));
    }
};

// Scene objects bind their handlers of a reward reply to one of these.
using OnRewardResponse = engine::Event<const RewardResponse&>;

}  // namespace Quorlin::Http
