#pragma once
// Wraps the ad-mediation service. When created it tells the service about
// the player (child-directed and consent flags from the stored age and the
// opt-outs, an audience segment, a user id for adults) and starts it; then
// it polls rewarded-video readiness, shows videos and interstitials, keeps
// the sound muted while a video plays, puts the screen orientation back
// afterwards, and turns the service's callbacks into its own events.
//
// A rewarded video ends exactly once on onVideoAdHasEnded: completed 0.25 s
// after both its rewarded and closed events (in either order); not completed
// at once when no video is ready or the show fails, and about 1 s of real
// time after a close that no reward followed.
//
// The application key is a setting ("ads.appKey") and is never logged.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdRecords.h"
#include "engine/core/Event.h"
#include "engine/core/Screen.h"
#include "engine/scene/Component.h"

namespace engine {
class AdService;
}

namespace Quorlin::VarnoxFramework {

class AdsManager : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.AdsManager")

    using OptionalError = std::optional<engine::AdError>;

    static constexpr const char* kAppKeySetting = "ads.appKey";
    static constexpr const char* kNotReadyPlacement = "AdNotReady";
    static constexpr double kRewardDelaySeconds = 0.25;
    static constexpr double kNoRewardGraceSeconds = 1.0;

    engine::Event<int, bool, OptionalError> onOfferwallCreditAvaible;
    bool adLastCheckedReady = false;
    engine::Event<bool> onAdAvaible;
    // (placement record, completed, placement name, error)
    engine::Event<engine::AdPlacement, bool, std::string, OptionalError> onVideoAdHasEnded;
    engine::Event<bool, OptionalError> onInterstitialClosed;
    engine::Event<> onInterstitialLoaded;
    engine::Event<> onInterstitialOpened;
    engine::Event<> onInterstitialClicEvent;
    int totalCreditRewarded = 0;
    bool videoended = false;
    bool videoclosed = false;
    bool adPlaying = false;
    float audioVolume = 1;
    // Declared for listeners; nothing raises it.
    engine::Event<> onRewardedClosed;
    std::string platformAppKey;
    std::string placementName;
    engine::ScreenOrientation originalScreenOrientation = engine::ScreenOrientation::Portrait;

    // The service reported its start complete.
    static bool initialized();

    void ShowVideo(const std::string& placement);
    void ShowInsterstitial(const std::string& placement);
    void LoadInterstitial();
    void LoadRewardedVideo();
    void GetOfferWallCredits();
    void ShowOfferwall();
    void GiveGemsReward();
    static void OpenTestSuite();

    bool adReady() const;
    bool interstitialReady() const;
    bool offerwallReady() const;

    virtual void CreateSegment(const std::string& segmentName);
    void AdAvailable(bool value);

    // The user id the service gets for a device id: its characters without
    // "-", reordered so the raw id never leaves the device as it is.
    static std::string UserIdFor(const std::string& deviceId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Video;

    static engine::AdService& Service();
    static bool& InitializedFlag();
    void TellServiceAboutPlayer();
    void SetMinorFlags();
    void SetAdultFlags();
    void Subscribe();
    void Unsubscribe();
    void SubscribeRewarded();
    void SubscribeInterstitial();
    void SubscribeOfferwall();
    template <class... A, class F>
    void Listen(engine::Event<A...>& event, F handler);

    engine::Routine CheckForAD();
    engine::Routine OfferwallCredits();
    engine::Routine RewardUser(std::shared_ptr<Video> video, engine::AdPlacement placement);
    engine::Routine NoRewardGrace(std::shared_ptr<Video> video);
    engine::Routine OfferwallClosed();

    void AdFinished(const engine::AdPlacement& placement);
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const engine::AdError& error);
    void FinishVideo(const std::shared_ptr<Video>& video, const engine::AdPlacement& placement,
                     bool completed, const OptionalError& error);
    void RaiseCredit(int amount, bool completed, const OptionalError& error);
    void LogImpression(const engine::AdImpression& impression);

    // The sound seam: the master volume is what a video silences.
    void MuteSound();
    void RestoreSound();
    void RestoreOrientation();

    std::shared_ptr<Video> video_;
    bool muted_ = false;
    bool listensForInit_ = false;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Quorlin::VarnoxFramework
