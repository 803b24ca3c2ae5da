#pragma once
// The local ad-mediation service: rewarded videos, interstitials and an
// offerwall that stand in for a real network, played by the settings in
// AdSimulation so every path can be tried. One instance per Application
// (Instance()); each new Application starts a fresh one.
//
// Every event is raised on the main loop, posted through the Application's
// main-thread queue, so it reaches listeners at the start of the next frame
// at the earliest. Shows run on real time. Headless, a show ends by itself;
// with a window (SetWindowed) the front end draws CurrentShow() and the
// player closes it.
//
// Main loop only. The application key and the user id are kept but never
// logged.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdEvents.h"
#include "engine/ads/AdRecords.h"
#include "engine/ads/AdShow.h"
#include "engine/ads/InterstitialUnit.h"
#include "engine/ads/RewardedVideoUnit.h"

namespace engine {

class AdService {
public:
    static AdService& Instance();

    AdService();
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    AdEvents events;

    // Before Init: what the game tells the networks about the player.
    void SetMetaData(std::string_view key, std::string_view value);
    std::optional<std::string> MetaData(std::string_view key) const;
    void SetConsent(bool consent);
    std::optional<bool> Consent() const { return consent_; }
    // "is_child_directed" set to "true".
    bool ChildDirected() const;
    void SetSegment(AdSegment segment);
    std::optional<AdSegment> Segment() const { return segment_; }
    void SetUserId(std::string_view userId);
    const std::string& UserId() const { return userId_; }
    void SetClientSideCallbacks(bool on) { clientSideCallbacks_ = on; }
    void SetAdaptersDebug(bool on) { adaptersDebug_ = on; }

    // Starts the service; without a key nothing starts (logged).
    void Init(std::string_view appKey,
              std::vector<AdUnit> units = {AdUnit::RewardedVideo, AdUnit::Interstitial});
    bool IsInitialized() const { return initialized_; }
    bool HasUnit(AdUnit unit) const;
    const std::string& AppKey() const { return appKey_; }
    void ValidateIntegration();
    void OpenTestSuite();
    void OnApplicationPause(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    bool IsRewardedVideoAvailable() const;
    void LoadRewardedVideo();
    void ShowRewardedVideo(std::string_view placement);
    // None when the service knows no such placement.
    std::optional<AdPlacement> GetPlacementInfo(std::string_view placement) const;
    bool IsPlacementCapped(std::string_view placement) const;

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial(std::string_view placement);

    bool IsOfferwallAvailable() const;
    void ShowOfferwall();
    void GetOfferwallCredits();

    // The front end: a window shows the ads and the player closes them.
    void SetWindowed(bool windowed) { windowed_ = windowed; }
    bool Windowed() const { return windowed_; }
    // The ad on screen, or none.
    std::shared_ptr<AdShow> CurrentShow() const;

    // For the service's own units: raise an event on the main loop.
    void Raise(std::function<void(AdEvents&)> raise);
    void ReportImpression(const std::string& adUnit, const std::string& placement);
    std::weak_ptr<const void> AliveToken() const { return alive_; }

private:
    bool Ready(AdUnit unit, const char* what);

    std::shared_ptr<const void> alive_;
    std::map<std::string, std::string, std::less<>> metaData_;
    std::optional<bool> consent_;
    std::optional<AdSegment> segment_;
    std::string userId_;
    std::string appKey_;
    std::vector<AdUnit> units_;
    bool initialized_ = false;
    bool clientSideCallbacks_ = false;
    bool adaptersDebug_ = false;
    bool paused_ = false;
    bool windowed_ = false;
    RewardedVideoUnit rewarded_;
    InterstitialUnit interstitial_;
};

}  // namespace engine
