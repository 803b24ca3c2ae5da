#pragma once
// One app the configuration advertises: its id (also the name of its media
// folder), its package id, its pictures, its share of the random choice and
// its tracking and store addresses.

#include <string>
#include <vector>

#include "engine/serial/Describe.h"
#include "framework/crosspromo/CrossPromoMedia.h"

namespace QuorlinCrossPromo {

struct CrossPromoPromotedApplication {
    static constexpr std::string_view kStoreAddressSetting = "crossPromo.storeAddress";

    std::string id;
    std::string name;
    std::string appleId;  // not requested, stays empty
    std::string googleId;
    std::vector<CrossPromoMedia> media;
    int weight = 0;
    std::string impressionUrl;
    std::string clickUrl;

    // The click address, or else the store's page of the app's package id.
    std::string GetStoreURL() const;

    static constexpr auto Fields() {
        using engine::serial::Field;
        using App = CrossPromoPromotedApplication;
        return engine::serial::Describe(
            Field("id", &App::id), Field("name", &App::name), Field("appleId", &App::appleId),
            Field("googleId", &App::googleId), Field("media", &App::media),
            Field("weight", &App::weight), Field("impressionUrl", &App::impressionUrl),
            Field("clickUrl", &App::clickUrl));
    }
};

}  // namespace QuorlinCrossPromo
