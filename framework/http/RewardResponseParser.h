#pragma once
// Reads the reward-claim service's reply. A reply can grant currencies and
// set the player's age, so it is taken only from the configured service
// (the setting "rewardClaim.address": https, or plain http to this machine
// for the test services).

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/WebRequest.h"
#include "framework/http/RewardResponse.h"

namespace Quorlin::Http {

class RewardResponseParser {
public:
    static constexpr std::string_view kAddressSetting = "rewardClaim.address";

    // None for an empty text; none, logged, for text that is not a JSON
    // object or has a member of the wrong type.
    static std::optional<RewardResponse> ParseData(std::string_view text);

    // The reply of a finished request, when the request went to the reward
    // service; none (logged) when it went anywhere else.
    static std::optional<RewardResponse> ParseReply(const engine::WebRequest& request);
    // Whether `url` points at the configured reward service.
    static bool IsRewardServiceAddress(std::string_view url);
};

}  // namespace Quorlin::Http
