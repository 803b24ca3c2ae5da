/*
 * Passes the game's ad requests to AdsManager and turns the wrapper's events back into the
 * callbacks the game gave. A request first stores its callback and makes sure the facade is
 * subscribed, and only then calls the wrapper, because the answer may come inside that call. Video
 * results return through OnVideoHasFinished, which builds the reward, hides the loader and runs
 * the callback.
 */
#include "services/ads/ToolAdsManager.h"

#include <utility>

#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/privacy/CCPA.h"
#include "services/ads/OneShot.h"
#include "services/analytics/QXAnalyticsAdapter.h"

namespace Quorlin::VarnoxFramework {

void ToolAdsManager::ShowVideoAd(VideoCallback callback, const std::string& placementName) {
    _videoEndCallback = std::move(callback);
    AdsManager* ads = GetAdsManager();
    if (!ads) return;
    Subscribe();
    // The loader must be shown before the request: when no video is available, ShowVideo ends at
    // once and OnVideoHasFinished hides the loader within the call. In the reverse order it would
    // stay on screen.
    if (loaderObject) loaderObject->SetActive(true);
    ads->ShowVideo(placementName);
    comingBackFromVideo = true;
}

void ToolAdsManager::OnVideoHasFinished(const engine::AdPlacement& placement, bool completed,
                                        const std::string& placementName,
                                        const std::optional<engine::AdError>& error) {
    // If the service reports "DefaultRewardedVideo" for a request made as "shop", the reward is
    // named "shop"; any other service name is kept as it is.
    std::string name =
        placement.placementName == kDefaultPlacement ? placementName : placement.placementName;
    PlacementReward reward(name, placement.rewardName, placement.rewardAmount);
    if (error) engine::Log::Info(error->description);
    // The loader is hidden before the callback runs, so a callback that requests the next video
    // can show it again.
    if (loaderObject) loaderObject->SetActive(false);
    comingBackFromVideo = true;
    OneShot::Run(_videoEndCallback, reward, completed);
    if (completed)
        QXAnalyticsAdapter::SendEvent(kAdWatchedEvent, {{"placement", reward.PlacementName}});
}

bool ToolAdsManager::RefusesInterstitials() {
    return CCPA::isGDPRorCCPAOut() || CCPA::isMinor();
}

void ToolAdsManager::ShowInterstitial(std::function<void(bool)> callback,
                                      const std::string& placement) {
    // A refusal answers the caller at once with false and leaves a stored close callback
    // untouched.
    if (RefusesInterstitials()) {
        if (callback) callback(false);
        return;
    }
    _onInterstitialClosedCallback = std::move(callback);
    if (AdsManager* ads = GetAdsManager()) {
        Subscribe();
        ads->ShowInsterstitial(placement);
    }
}

void ToolAdsManager::LoadInterstitial(std::function<void()> OnLoaded, std::function<void()> OnShow,
                                      std::function<void(bool)> OnClose) {
    AdsManager* ads = GetAdsManager();
    if (RefusesInterstitials() || !ads) return;
    Subscribe();
    // All three slots are replaced together, so a null argument clears the callback that was
    // waiting there. The close slot is shared with ShowInterstitial.
    _onInterstitialLoadedCallback = std::move(OnLoaded);
    _onInterstitialShowedCallback = std::move(OnShow);
    _onInterstitialClosedCallback = std::move(OnClose);
    ads->LoadInterstitial();
}

bool ToolAdsManager::IsInterstitialAvaible() const {
    // In the editor the answer is true even without a wrapper, so the game's ad buttons can be
    // tried there.
    if (engine::Platform::IsEditor()) return true;
    AdsManager* ads = GetAdsManager();
    return ads && ads->interstitialReady();
}

bool ToolAdsManager::IsAdAvaible() const {
    if (engine::Platform::IsEditor()) return true;
    AdsManager* ads = GetAdsManager();
    return ads && ads->adReady();
}

bool ToolAdsManager::IsAdCappedAvailable(const std::string& placementName) const {
    return !engine::AdService::Instance().IsPlacementCapped(placementName);
}

int ToolAdsManager::GetRewardVideoAd(const std::string& placementName) const {
    auto info = engine::AdService::Instance().GetPlacementInfo(placementName);
    // -1 sets an unknown placement apart from a known one whose reward is 0.
    return info ? info->rewardAmount : -1;
}

void ToolAdsManager::SetInterstitialClickAction(std::function<void()> callback) {
    _onIntertitialClickCallback = std::move(callback);
}

void ToolAdsManager::CheckOfferwallCredits() {
    if (AdsManager* ads = GetAdsManager()) ads->GetOfferWallCredits();
}

void ToolAdsManager::ShowOfferwall(std::function<void()> callback) {
    onOfferwallLoadedS = std::move(callback);
}

void ToolAdsManager::OnOfferwallOpen() {
    if (onOfferwallLoadedS) onOfferwallLoadedS();
}

}  // namespace Quorlin::VarnoxFramework
