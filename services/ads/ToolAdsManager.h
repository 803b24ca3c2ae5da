#pragma once
// The ad facade the app root holds (Varnox::Ads()); the game calls only this.
// A rewarded video takes a placement name and a one-shot callback that gets
// the reward and whether the video was watched; interstitials are refused
// for players who opted out of tracking and for minors. Each callback runs
// at most once and is then forgotten.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlacementReward.h"

namespace Quorlin::VarnoxFramework {

class ToolAdsManager : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ToolAdsManager")

    using VideoCallback = std::function<void(PlacementReward, bool)>;

    static constexpr const char* kAdWatchedEvent = "AdWatched";
    // A service placement that stands for any: reported under the caller's name.
    static constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";

    engine::Ref<AdsManager> _adsManager;
    // Shown while a rewarded video is requested.
    engine::Ref<engine::GameObject> loaderObject;
    VideoCallback _videoEndCallback;
    std::function<void(int, bool)> _offerwallCallback;
    std::function<void(PlacementReward)> _interstitialCallback;
    std::function<void()> _onIntertitialClickCallback;
    std::function<void()> _onInterstitialLoadedCallback;
    std::function<void()> _onInterstitialShowedCallback;
    std::function<void(bool)> _onInterstitialClosedCallback;
    bool itsSubscribed = false;
    bool comingBackFromVideo = false;
    engine::Event<bool> onVideoAdAvaible;
    std::function<void()> onOfferwallLoadedS;

    AdsManager* GetAdsManager() const { return _adsManager.get(); }

    // Replaces a pending callback. Without a wrapper it is kept and never called.
    void ShowVideoAd(VideoCallback callback, const std::string& placementName);
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& placement);
    void ShowInterstitial(const std::string& placement) { ShowInterstitial(nullptr, placement); }
    void LoadInterstitial() { LoadInterstitial(nullptr, nullptr, nullptr); }
    void LoadInterstitial(std::function<void()> OnLoaded, std::function<void()> OnShow,
                          std::function<void(bool)> OnClose);
    bool IsInterstitialAvaible() const;
    bool IsAdAvaible() const;
    bool IsAdCappedAvailable(const std::string& placementName) const;
    // The reward amount configured for the placement; -1 for an unknown placement.
    int GetRewardVideoAd(const std::string& placementName) const;
    void SetInterstitialClickAction(std::function<void()> callback);
    void CheckOfferwallCredits();
    void ShowOfferwall(std::function<void()> callback);
    void OnOfferwallOpen();

    void OnVideoHasFinished(const engine::AdPlacement& placement, bool completed,
                            const std::string& placementName,
                            const std::optional<engine::AdError>& error);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool RefusesInterstitials();
    // Subscribes to the wrapper's events when not yet subscribed.
    void Subscribe();
    void Unsubscribe();
    template <class... A, class F>
    void Listen(engine::Event<A...>& event, F handler);

    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Quorlin::VarnoxFramework
