#pragma once
// Plain records the ad-mediation service hands out.

#include <string>

namespace engine {

// The ad units the service can be started with.
enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };

// A rewarded-video placement as configured in the service: its name and the
// reward it pays.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct AdError {
    int code = 0;
    std::string description;
};

// The audience segment the game reports.
struct AdSegment {
    std::string name;
    int age = 0;
    int paying = 0;
};

// One shown ad, as the service reports it for revenue tracking.
struct AdImpression {
    std::string adUnit;
    std::string adNetwork;
    std::string placement;
    double revenue = 0;
    double lifetimeRevenue = 0;
};

}  // namespace engine

namespace engine {

// Error codes of the local service.
struct AdErrorCode {
    static constexpr int NotInitialized = 1;
    static constexpr int NoFill = 2;
    static constexpr int ShowFailed = 3;
    static constexpr int AlreadyShowing = 4;
    static constexpr int UnitNotStarted = 5;
};

}  // namespace engine
