#pragma once
// The root of the cross-promotion service's reply: {"data": {...}}.

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Describe.h"
#include "framework/crosspromo/CrossPromoConfig.h"

namespace QuorlinCrossPromo {

struct CrossPromoData {
    CrossPromoConfig data;

    // None, with the reason in `error`, for text that is not such a reply.
    // Members that are absent or null keep their defaults; others are ignored.
    static std::optional<CrossPromoData> Parse(std::string_view text, std::string* error);

    static constexpr auto Fields() {
        return engine::serial::Describe(engine::serial::Field("data", &CrossPromoData::data));
    }
};

}  // namespace QuorlinCrossPromo
