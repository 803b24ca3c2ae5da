// How AdsManager listens to the ad service. Every listener is tied to the
// component's lifetime and removed on disable; the start-complete listener
// stays for good.

#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "services/ads/AdsManager.h"

namespace Quorlin::VarnoxFramework {

using engine::AdError;
using engine::Log;

// The event's argument types are deduced from the event, so callers pass a plain lambda. The
// remover keeps a reference to the event and not a copy, so the event must stay in place until
// Unsubscribe has run the remover.
template <class... A, class F>
void AdsManager::Listen(engine::Event<A...>& event, F handler) {
    engine::ListenerId id = event.Add(Lifetime(), std::move(handler));
    unsubscribe_.push_back([&event, id] { event.Remove(id); });
}

void AdsManager::OnEnable() {
    // This listener is added directly and not through Listen, so it has no remover and Unsubscribe
    // leaves it in place. The flag keeps a disable and enable cycle from adding it a second time.
    if (!listensForInit_) {
        listensForInit_ = true;
        Service().events.initializationComplete.Add(Lifetime(), [] { InitializedFlag() = true; });
    }
    Subscribe();
}

void AdsManager::OnDisable() {
    Unsubscribe();
}

void AdsManager::Subscribe() {
    // A filled remover list doubles as the mark of being subscribed. Without this test a second
    // call would register every handler again, and one ad event would then be handled twice.
    if (!unsubscribe_.empty()) return;
    SubscribeRewarded();
    SubscribeInterstitial();
    SubscribeOfferwall();
    Listen(Service().events.impression,
           [this](const engine::AdImpression& impression) { LogImpression(impression); });
}

void AdsManager::Unsubscribe() {
    // The removers must run before the list is cleared, since they hold the only kept listener
    // ids. The empty list is what lets the next Subscribe register again.
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

void AdsManager::SubscribeRewarded() {
    auto& e = Service().events;
    Listen(e.rewardedVideoAvailabilityChanged, [this](bool available) { AdAvailable(available); });
    Listen(e.rewardedVideoOpened, [] { Log::Info("RewardedVideoAdOpenedEvent"); });
    Listen(e.rewardedVideoStarted, [] { Log::Info("RewardedVideoAdStartedEvent"); });
    Listen(e.rewardedVideoEnded, [this] { RewardedVideoAdEndedEvent(); });
    // The reward and the close may arrive in either order. Their handlers meet in the shared video
    // record, which decides when the video ends.
    Listen(e.rewardedVideoRewarded,
           [this](const engine::AdPlacement& placement) { AdFinished(placement); });
    Listen(e.rewardedVideoClosed, [this] { RewardedVideoAdClosedEvent(); });
    Listen(e.rewardedVideoShowFailed,
           [this](const AdError& error) { RewardedVideoAdShowFailedEvent(error); });
    Listen(e.rewardedVideoClicked,
           [](const engine::AdPlacement&) { Log::Info("RewardedVideoAdClickedEvent"); });
}

void AdsManager::SubscribeInterstitial() {
    auto& e = Service().events;
    Listen(e.interstitialReady, [this] {
        Log::Info("InterstitialAdReadyEvent");
        onInterstitialLoaded();
    });
    Listen(e.interstitialLoadFailed, [this](const AdError& error) {
        Log::Info("InterstitialAdLoadFailedEvent");
        Log::Info(error.description);
        // A failed load is reported through the same event as a close, with false and the error,
        // so a listener waiting for the interstitial to end needs only one event. A real close
        // passes true and no error.
        onInterstitialClosed(false, error);
        RestoreOrientation();
    });
    Listen(e.interstitialOpened, [this] {
        Log::Info("InterstitialAdOpenedEvent");
        onInterstitialOpened();
    });
    Listen(e.interstitialClicked, [this] {
        Log::Info("InterstitialAdClickedEvent");
        onInterstitialClicEvent();
    });
    Listen(e.interstitialClosed, [this] {
        Log::Info("InterstitialAdClosedEvent");
        onInterstitialClosed(true, std::nullopt);
        RestoreOrientation();
    });
    Listen(e.interstitialShowFailed, [this](const AdError& error) {
        Log::Info("InterstitialAdShowFailedEvent");
        Log::Info(error.description);
        onInterstitialClosed(false, error);
    });
    Listen(e.interstitialShowSucceeded, [] { Log::Info("InterstitialAdShowSucceededEvent"); });
}

void AdsManager::SubscribeOfferwall() {
    auto& e = Service().events;
    Listen(e.offerwallAvailable, [](bool available) {
        Log::Info(std::string("OfferwallAvailableEvent ") + (available ? "True" : "False"));
    });
    Listen(e.offerwallOpened, [] { Log::Info("OfferwallOpenedEvent"); });
    Listen(e.offerwallCredited, [this](const std::map<std::string, int>& credits) {
        // Only the "credits" entry counts: {"credits": 50} raises 50, while a map without that key
        // raises 0, still marked as a success. Each report replaces totalCreditRewarded and does
        // not add to it.
        auto it = credits.find("credits");
        totalCreditRewarded = it == credits.end() ? 0 : it->second;
        RaiseCredit(totalCreditRewarded, true, std::nullopt);
    });
    // Both kinds of failure raise 0 credits with the error and leave totalCreditRewarded as the
    // last credit set it.
    Listen(e.offerwallCreditsFailed,
           [this](const AdError& error) { RaiseCredit(0, false, error); });
    Listen(e.offerwallShowFailed, [this](const AdError& error) { RaiseCredit(0, false, error); });
    Listen(e.offerwallClosed, [this] { StartCoroutine(OfferwallClosed()); });
}

}  // namespace Quorlin::VarnoxFramework
