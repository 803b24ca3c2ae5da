/*
 * Gathers the service's outgoing signals in one object, grouped by ad format, for listeners to
 * subscribe to and the service to fire. Failures carry an AdError, and rewards and clicks on
 * videos carry the placement concerned.
 */
#pragma once
// What the ad service tells the game. Every event is raised on the main loop.

#include <map>
#include <string>

#include "engine/ads/AdRecords.h"
#include "engine/core/Event.h"

namespace engine {

struct AdEvents {
    Event<> initializationComplete;

    Event<bool> rewardedVideoAvailabilityChanged;
    Event<> rewardedVideoOpened;
    Event<> rewardedVideoStarted;
    Event<> rewardedVideoEnded;
    // The simulation's RewardOrder allows this to come after rewardedVideoClosed, so a close alone
    // doesn't prove that no reward will follow.
    Event<AdPlacement> rewardedVideoRewarded;
    Event<> rewardedVideoClosed;
    Event<AdError> rewardedVideoShowFailed;
    Event<AdPlacement> rewardedVideoClicked;

    Event<> interstitialReady;
    Event<AdError> interstitialLoadFailed;
    Event<> interstitialOpened;
    Event<> interstitialShowSucceeded;
    Event<AdError> interstitialShowFailed;
    Event<> interstitialClicked;
    Event<> interstitialClosed;

    Event<bool> offerwallAvailable;
    Event<> offerwallOpened;
    Event<AdError> offerwallShowFailed;
    Event<std::map<std::string, int>> offerwallCredited;  // holds "credits"
    Event<AdError> offerwallCreditsFailed;
    Event<> offerwallClosed;

    Event<AdImpression> impression;
};

}  // namespace engine
