#pragma once
// This app as the cross-promotion service knows it: the minimum spacing
// between two shown placements and the apps to advertise.

#include <string>
#include <vector>

#include "engine/serial/Describe.h"
#include "framework/crosspromo/CrossPromoPromotedApplication.h"

namespace QuorlinCrossPromo {

struct CrossPromoCurrentApplication {
    std::string id;
    std::string name;
    std::string appleId;  // not requested, stays empty
    std::string googleId;
    int spacingLength = 0;  // seconds; 0 = none
    std::vector<CrossPromoPromotedApplication> crossSale;

    static constexpr auto Fields() {
        using engine::serial::Field;
        using App = CrossPromoCurrentApplication;
        return engine::serial::Describe(
            Field("id", &App::id), Field("name", &App::name), Field("appleId", &App::appleId),
            Field("googleId", &App::googleId), Field("spacingLength", &App::spacingLength),
            Field("crossSale", &App::crossSale));
    }
};

}  // namespace QuorlinCrossPromo
