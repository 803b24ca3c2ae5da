#pragma once
// One bundle granted by the reward-claim service.

#include <cstdint>
#include <string>

#include "engine/serial/Describe.h"

namespace Quorlin::Http {

struct RewardResponseData {
    std::string reply;
    std::int32_t quantity = 0;  // the amount granted
    std::string reward_type;    // "GEMS", "COINS", "AGEGATE" (compared upper-cased)
    std::string reward_name;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("reply", &RewardResponseData::reply),
                                        Field("quantity", &RewardResponseData::quantity),
                                        Field("reward_type", &RewardResponseData::reward_type),
                                        Field("reward_name", &RewardResponseData::reward_name));
    }
};

}  // namespace Quorlin::Http
