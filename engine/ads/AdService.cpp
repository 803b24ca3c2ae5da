/*
 * Front door of the local ad service: it checks that the service and the unit are started, then
 * passes the work to the rewarded or interstitial unit, or answers offerwall calls itself from the
 * simulation settings. Results don't come back as return values but as events, which go through
 * Raise onto the main-thread queue. Init has to come first, since requests made before it are
 * ignored or answered with a failure event. Consent and metadata are only stored, and Init logs
 * their state.
 */
#include "engine/ads/AdService.h"

#include <algorithm>

#include "engine/ads/AdSimulation.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/settings/Settings.h"
#include "engine/threads/MainThreadQueue.h"

namespace engine {

namespace {

std::unique_ptr<AdService>& Slot() {
    return RunState<std::unique_ptr<AdService>>();
}

const char* ConsentText(const std::optional<bool>& consent) {
    if (!consent) return "unset";
    return *consent ? "given" : "refused";
}

}  // namespace

// Created on first use and kept in run state, so a reference shouldn't be held across a change of
// Application.
AdService& AdService::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AdService>();
    return *slot;
}

// The number behind the token is never read; only its expiry matters. The token is declared before
// the two units and so exists by the time they receive the service.
AdService::AdService() : alive_(std::make_shared<int>(0)), rewarded_(*this), interstitial_(*this) {}

AdService::~AdService() = default;

void AdService::SetMetaData(std::string_view key, std::string_view value) {
    metaData_[std::string(key)] = std::string(value);
}

std::optional<std::string> AdService::MetaData(std::string_view key) const {
    auto it = metaData_.find(key);
    if (it == metaData_.end()) return std::nullopt;
    return it->second;
}

void AdService::SetConsent(bool consent) {
    consent_ = consent;
}

// Only the exact text "true" counts; an unset key or "True" gives false.
bool AdService::ChildDirected() const {
    return MetaData("is_child_directed") == "true";
}

void AdService::SetSegment(AdSegment segment) {
    segment_ = std::move(segment);
}

void AdService::SetUserId(std::string_view userId) {
    userId_ = std::string(userId);
}

// The first call with a key wins. A call without one leaves the service uninitialized, so a later
// call can still start it.
void AdService::Init(std::string_view appKey, std::vector<AdUnit> units) {
    if (initialized_) {
        Log::Warning("The ad service is already started");
        return;
    }
    if (appKey.empty()) {
        Log::Error("The ad service has no application key; ads stay off");
        return;
    }
    appKey_ = std::string(appKey);
    units_ = std::move(units);
    initialized_ = true;
    Log::Info(std::string("Ad service started (consent ") + ConsentText(consent_) +
              ", child-directed " + (ChildDirected() ? "yes" : "no") + ")");
    // Posted ahead of the load and the offerwall event. Listeners added right after Init returns
    // still hear it, because nothing is raised during the call itself.
    Raise([](AdEvents& e) { e.initializationComplete(); });
    if (HasUnit(AdUnit::RewardedVideo)) rewarded_.Load();
    // The default unit list has no offerwall, so this event is raised only when the caller asks
    // for that unit.
    if (HasUnit(AdUnit::Offerwall)) {
        bool available = AdSimulation::OfferwallAvailable();
        Raise([available](AdEvents& e) { e.offerwallAvailable(available); });
    }
}

bool AdService::HasUnit(AdUnit unit) const {
    return std::find(units_.begin(), units_.end(), unit) != units_.end();
}

void AdService::ValidateIntegration() {
    Log::Info("Ad integration: the local service needs no network adapters");
}

void AdService::OpenTestSuite() {
    Log::Info("The local ad service has no test suite to open");
}

bool AdService::IsRewardedVideoAvailable() const {
    return initialized_ && rewarded_.Available();
}

// A call made too early is silently ignored, while LoadInterstitial answers the same case with a
// failure event.
void AdService::LoadRewardedVideo() {
    if (initialized_ && HasUnit(AdUnit::RewardedVideo)) rewarded_.Load();
}

void AdService::ShowRewardedVideo(std::string_view placement) {
    std::optional<AdError> refusal;
    if (!initialized_) {
        refusal = AdError{AdErrorCode::NotInitialized, "The ad service is not started"};
    } else if (!HasUnit(AdUnit::RewardedVideo)) {
        refusal = AdError{AdErrorCode::UnitNotStarted, "Rewarded videos were not started"};
    }
    if (refusal) {
        // The error is copied into the closure, which runs after this function has returned and
        // the local refusal is gone.
        Raise([error = *refusal](AdEvents& e) { e.rewardedVideoShowFailed(error); });
        return;
    }
    rewarded_.Show(std::string(placement));
}

// Placement details come straight from the settings, so this and the cap check work before Init as
// well.
std::optional<AdPlacement> AdService::GetPlacementInfo(std::string_view placement) const {
    return AdSimulation::Placement(placement);
}

bool AdService::IsPlacementCapped(std::string_view placement) const {
    return AdSimulation::IsCapped(placement);
}

void AdService::LoadInterstitial() {
    std::optional<AdError> refusal;
    if (!initialized_) {
        refusal = AdError{AdErrorCode::NotInitialized, "The ad service is not started"};
    } else if (!HasUnit(AdUnit::Interstitial)) {
        refusal = AdError{AdErrorCode::UnitNotStarted, "Interstitials were not started"};
    }
    if (refusal) {
        Raise([error = *refusal](AdEvents& e) { e.interstitialLoadFailed(error); });
        return;
    }
    interstitial_.Load();
}

bool AdService::IsInterstitialReady() const {
    return initialized_ && interstitial_.Ready();
}

void AdService::ShowInterstitial(std::string_view placement) {
    if (!initialized_ || !HasUnit(AdUnit::Interstitial)) {
        Raise([](AdEvents& e) {
            e.interstitialShowFailed(
                AdError{AdErrorCode::NotInitialized, "Interstitials were not started"});
        });
        return;
    }
    interstitial_.Show(std::string(placement));
}

bool AdService::IsOfferwallAvailable() const {
    return initialized_ && HasUnit(AdUnit::Offerwall) && AdSimulation::OfferwallAvailable();
}

void AdService::ShowOfferwall() {
    if (!IsOfferwallAvailable()) {
        Raise([](AdEvents& e) {
            e.offerwallShowFailed(AdError{AdErrorCode::NoFill, "No offerwall to show"});
        });
        return;
    }
    // The offerwall has no screen of its own: opened and closed are posted back to back, and
    // CurrentShow doesn't report it.
    Raise([](AdEvents& e) { e.offerwallOpened(); });
    Raise([](AdEvents& e) { e.offerwallClosed(); });
}

void AdService::GetOfferwallCredits() {
    if (!IsOfferwallAvailable()) {
        Raise([](AdEvents& e) {
            e.offerwallCreditsFailed(
                AdError{AdErrorCode::UnitNotStarted, "The offerwall was not started"});
        });
        return;
    }
    // A negative setting counts as 0. The setting isn't reduced by the call, so asking again
    // credits the same amount again.
    int credits = std::max(0, Settings::GetInt("ads.offerwall.credits", 0));
    Raise([credits](AdEvents& e) {
        // Both entries carry the same number: a setting of 50 gives credits 50 and totalCredits
        // 50.
        e.offerwallCredited({{"credits", credits}, {"totalCredits", credits}});
    });
}

// A rewarded video takes precedence if both units hold a show.
std::shared_ptr<AdShow> AdService::CurrentShow() const {
    if (auto show = rewarded_.Current()) return show;
    return interstitial_.Current();
}

// Posting instead of calling keeps listeners from running inside the request that caused the
// event. Without an Application there is no queue to post to, and the event is lost, not kept for
// later.
void AdService::Raise(std::function<void(AdEvents&)> raise) {
    Application* app = Application::Current();
    if (!app) {
        Log::Warning("An ad event was dropped: no main loop is running");
        return;
    }
    // The closure holds a plain this and may outlive the service, for instance when a run ends
    // with events still queued. The weak token is therefore tested when the closure runs, before
    // events is touched.
    app->mainThread().Post([this, alive = AliveToken(), raise = std::move(raise)] {
        if (!alive.expired()) raise(events);
    });
}

void AdService::ReportImpression(const std::string& adUnit, const std::string& placement) {
    // Local ads earn nothing, so both revenue figures are 0 and the network is named "local".
    Raise([impression = AdImpression{adUnit, "local", placement, 0.0, 0.0}](AdEvents& e) {
        e.impression(impression);
    });
}

}  // namespace engine
