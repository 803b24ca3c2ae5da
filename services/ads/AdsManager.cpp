/*
 * Starts the ad-mediation service with the player's privacy flags already set, then passes show,
 * load and readiness requests on to it. Awake sets the flags, calls Init and launches two
 * coroutines, one asking once for offerwall credits and one polling for rewarded videos. Results
 * reach the game through this component's events. The sound and orientation helpers rely on state
 * saved earlier: the volume at the first mute, and the screen orientation at Awake.
 */
#include "services/ads/AdsManager.h"

#include "engine/ads/AdService.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/settings/Settings.h"
#include "framework/privacy/CCPA.h"

namespace Quorlin::VarnoxFramework {

using engine::AdError;
using engine::AdPlacement;
using engine::Log;

namespace {

// Meta-data the networks read; the names are the mediation service's.
constexpr const char* kChildDirected = "is_child_directed";
constexpr const char* kDoNotSell = "do_not_sell";
constexpr const char* kMaxContentRating = "network_a_max_ad_content_rating";
constexpr const char* kChildDirectedTag = "network_a_tag_for_child_directed_treatment";
constexpr const char* kUnderAgeTag = "network_a_tag_for_under_age_of_consent";
constexpr const char* kChildProtectionB = "network_b_child_protection";
constexpr const char* kChildProtectionC = "network_c_child_protection";
constexpr const char* kCacheFlag = "network_d_cache_flag";

// Age sent in the segment while none is stored.
constexpr int kSegmentDefaultAge = 99;

// Meta-data values are text, so a bool has to be spelled out.
const char* Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

bool& AdsManager::InitializedFlag() {
    static bool initialized = false;
    // As a static local, this registers the reset callback just once, on the first call; the
    // callback puts the flag back to false.
    static bool reset = engine::RegisterStaticReset([] { InitializedFlag() = false; });
    (void)reset;
    return initialized;
}

bool AdsManager::initialized() {
    return InitializedFlag();
}

engine::AdService& AdsManager::Service() {
    return engine::AdService::Instance();
}

// The same device id gives the same user id each time, and no character but "-" is lost. For
// "ab-cd-e" the compact form is "abcde"; the odd places from the end give "db", the even ones from
// the start "ace", so the result is "dbace".
std::string AdsManager::UserIdFor(const std::string& deviceId) {
    std::string compact;
    for (char c : deviceId)
        if (c != '-') compact += c;
    // Odd places from the end, then even places from the start.
    std::string id;
    // The test compares before it decrements, so the body sees the last index down to 0, and an
    // empty id gives no pass although size_t cannot go below zero.
    for (size_t i = compact.size(); i-- > 0;)
        if (i % 2 == 1) id += compact[i];
    for (size_t i = 0; i < compact.size(); i += 2) id += compact[i];
    return id;
}

void AdsManager::Awake() {
    // Taken before an ad can turn the screen; RestoreOrientation goes back to this value.
    originalScreenOrientation = engine::Screen::orientation();
    platformAppKey = engine::Settings::GetString(kAppKeySetting);
    // The flags go in before Init so that the service has them when it starts.
    TellServiceAboutPlayer();
    Service().SetClientSideCallbacks(true);
    Service().SetMetaData(kCacheFlag, "IMAGE");
    Service().Init(platformAppKey, {engine::AdUnit::RewardedVideo, engine::AdUnit::Interstitial});
    StartCoroutine(OfferwallCredits());
    StartCoroutine(CheckForAD());
    Service().ValidateIntegration();
    Service().SetAdaptersDebug(true);
}

// Read once, from the age stored now: a first launch counts as an adult.
void AdsManager::TellServiceAboutPlayer() {
    // Set ahead of the choice, so minors and adults get the same rating limit.
    Service().SetMetaData(kMaxContentRating, "T");
    if (CCPA::isMinor()) {
        SetMinorFlags();
    } else {
        SetAdultFlags();
    }
}

void AdsManager::SetMinorFlags() {
    // These values are fixed: the stored opt-outs are not consulted for a minor, and no user id is
    // set on this path.
    Service().SetMetaData(kChildDirected, "true");
    Service().SetConsent(false);
    Service().SetMetaData(kDoNotSell, "true");
    Service().SetMetaData(kChildDirectedTag, "true");
    Service().SetMetaData(kUnderAgeTag, "true");
    CreateSegment("minorUsers");
}

void AdsManager::SetAdultFlags() {
    Service().SetMetaData(kChildDirected, "false");
    // An opt-out under either law withdraws consent; CCPA's also forbids selling.
    Service().SetConsent(!CCPA::isGDPRorCCPAOut());
    Service().SetMetaData(kDoNotSell, Flag(CCPA::isCCPA()));
    Service().SetMetaData(kChildDirectedTag, "false");
    Service().SetMetaData(kUnderAgeTag, "false");
    Service().SetMetaData(kChildProtectionB, "false");
    Service().SetMetaData(kChildProtectionC, "false");
    CreateSegment("adultUsers");
    Service().SetUserId(UserIdFor(engine::DeviceInfo::Id()));
    engine::PlayerPrefs::SetString("ADID", "");
}

void AdsManager::CreateSegment(const std::string& segmentName) {
    engine::AdSegment segment;
    segment.name = segmentName;
    // With no stored age the segment gets 99, in line with a first launch counting as an adult.
    segment.age = engine::PlayerPrefs::GetInt(CCPA::kPlayerAge, kSegmentDefaultAge);
    segment.paying = engine::PlayerPrefs::GetInt("PremiumUser", 0);
    Service().SetSegment(segment);
}

void AdsManager::OnApplicationPause(bool paused) {
    Service().OnApplicationPause(paused);
}

engine::Routine AdsManager::CheckForAD() {
    co_await engine::WaitForSeconds(1);
    Service().ValidateIntegration();
    for (;;) {
        bool ready = Service().IsRewardedVideoAvailable();
        // Only a change to ready raises the event; a change to not ready is just remembered, so
        // that the next video is announced again. Polls of false, true, true, false, true raise it
        // twice, at the second and the fifth.
        if (ready != adLastCheckedReady) {
            adLastCheckedReady = ready;
            if (ready) AdAvailable(true);
        }
        co_await engine::WaitForSeconds(5);
    }
}

// Asks once, about one second of real time after Awake starts it.
engine::Routine AdsManager::OfferwallCredits() {
    co_await engine::WaitForSecondsRealtime(1);
    Service().GetOfferwallCredits();
}

void AdsManager::AdAvailable(bool value) {
    Log::Info("AdAvailable" + engine::NumberText::FormatBool(value));
    onAdAvaible.Invoke(value);
}

bool AdsManager::adReady() const {
    return Service().IsRewardedVideoAvailable();
}

bool AdsManager::interstitialReady() const {
    return Service().IsInterstitialReady();
}

bool AdsManager::offerwallReady() const {
    return Service().IsOfferwallAvailable();
}

void AdsManager::ShowInsterstitial(const std::string& placement) {
    Log::Info(name() + ", ShowInsterstitial");
    Service().ShowInterstitial(placement);
}

void AdsManager::LoadInterstitial() {
    Service().LoadInterstitial();
}

void AdsManager::LoadRewardedVideo() {
    Service().LoadRewardedVideo();
}

void AdsManager::GetOfferWallCredits() {
    Service().GetOfferwallCredits();
}

void AdsManager::ShowOfferwall() {
    if (offerwallReady()) {
        Service().ShowOfferwall();
    } else {
        // Listeners still get an answer when no offerwall can be shown: no credit, not completed,
        // no error.
        RaiseCredit(0, false, std::nullopt);
    }
}

void AdsManager::GiveGemsReward() {
    Log::Info("GiveGemsReward");
}

void AdsManager::OpenTestSuite() {
    // The test suite opens only after the service has reported its start complete; before that the
    // call just logs.
    if (!initialized()) {
        Log::Error("Ads Not initialized");
        return;
    }
    Service().OpenTestSuite();
    Log::Error("Ads Initialized");
}

void AdsManager::RaiseCredit(int amount, bool completed, const OptionalError& error) {
    if (onOfferwallCreditAvaible.HasListeners()) onOfferwallCreditAvaible(amount, completed, error);
}

engine::Routine AdsManager::OfferwallClosed() {
    // Waiting for the end of the frame lets a credit raised earlier in the same frame reach
    // listeners before this empty result.
    co_await engine::WaitForEndOfFrame{};
    RaiseCredit(0, false, std::nullopt);
}

void AdsManager::LogImpression(const engine::AdImpression& impression) {
    using engine::NumberText;
    Log::Info("Impression revenue " + NumberText::FormatDouble(impression.revenue) +
              ", lifetime revenue " + NumberText::FormatDouble(impression.lifetimeRevenue) +
              ", ad network " + impression.adNetwork + ", ad unit " + impression.adUnit);
}

void AdsManager::MuteSound() {
    // Only the first mute saves the volume. At 0.8, a second call without this check would save 0
    // over the 0.8, and RestoreSound would leave the game silent.
    if (!muted_) audioVolume = engine::AudioListener::volume;
    engine::AudioListener::volume = 0;
    muted_ = true;
}

void AdsManager::RestoreSound() {
    // Without a mute in force there is nothing to put back, and writing audioVolume would
    // overwrite a volume set since.
    if (!muted_) return;
    engine::AudioListener::volume = audioVolume;
    muted_ = false;
}

void AdsManager::RestoreOrientation() {
    // The order matters: the first call turns the screen back to the saved orientation, the second
    // lets it rotate freely again. Swapped, the screen would stay locked to the saved orientation.
    engine::Screen::SetOrientation(originalScreenOrientation);
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

}  // namespace Quorlin::VarnoxFramework
