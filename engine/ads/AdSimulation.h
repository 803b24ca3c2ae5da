#pragma once
// How the local ad service behaves, read from the settings at each use so a
// test can change it between two shows. Every key is under "ads.":
//
//   rewarded.fill               true: videos load (else none is ever available)
//   rewarded.loadSeconds        real seconds from a load request to availability (1)
//   rewarded.retrySeconds       wait before loading again after no fill (30)
//   rewarded.watchSeconds       length of a video (3)
//   rewarded.outcome            "watched", "closedEarly" or "showFailed"
//   rewarded.closeAfterSeconds  when "closedEarly" closes the video (1)
//   rewarded.order              "rewardedFirst" or "closedFirst": which of the
//                               rewarded and closed events comes first
//   rewarded.rewardDelaySeconds with "closedFirst", the gap before rewarded (0)
//   interstitial.fill, interstitial.loadSeconds (1), interstitial.showSeconds (3),
//   interstitial.outcome        "shown" or "showFailed"
//   offerwall.available         false
//   placements.<name>.rewardName / .rewardAmount / .capped
//
// With a window (AdService::SetWindowed) the player closes a video or an
// interstitial; "closedEarly" and the show lengths' automatic close then
// do not apply.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/AdRecords.h"

namespace engine {

enum class RewardedOutcome { Watched, ClosedEarly, ShowFailed };
enum class RewardOrder { RewardedFirst, ClosedFirst };
enum class InterstitialOutcome { Shown, ShowFailed };

struct RewardedSimulation {
    bool fill = true;
    double loadSeconds = 1;
    double retrySeconds = 30;
    double watchSeconds = 3;
    double closeAfterSeconds = 1;
    double rewardDelaySeconds = 0;
    RewardedOutcome outcome = RewardedOutcome::Watched;
    RewardOrder order = RewardOrder::RewardedFirst;
};

struct InterstitialSimulation {
    bool fill = true;
    double loadSeconds = 1;
    double showSeconds = 3;
    InterstitialOutcome outcome = InterstitialOutcome::Shown;
};

class AdSimulation {
public:
    static constexpr std::string_view kDefaultPlacement = "DefaultRewardedVideo";

    static RewardedSimulation Rewarded();
    static InterstitialSimulation Interstitial();
    static bool OfferwallAvailable();
    // The placement as configured; none when the settings do not list it.
    static std::optional<AdPlacement> Placement(std::string_view name);
    // What a video shown for `name` pays: its own placement, else the default one.
    static AdPlacement RewardFor(std::string_view name);
    static bool IsCapped(std::string_view name);
};

}  // namespace engine
