#pragma once
// This app's ids in the two app stores, an authored data asset at
// "CrossPromo/CrossPromoID". The cross-promotion request uses the package id
// (`googleId`).

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Describe.h"

struct CrossPromoID {
    static constexpr std::string_view kResourcePath = "CrossPromo/CrossPromoID";

    std::string appleId;
    std::string googleId;

    // None, logged, when the asset is missing or unreadable.
    static std::optional<CrossPromoID> Load();

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("appleId", &CrossPromoID::appleId),
                                        Field("googleId", &CrossPromoID::googleId));
    }
};
