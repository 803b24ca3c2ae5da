// How the facade listens to its wrapper: subscribed when created, dropped
// when disabled and taken up again when enabled.

#include "services/ads/OneShot.h"
#include "services/ads/ToolAdsManager.h"

namespace Quorlin::VarnoxFramework {

template <class... A, class F>
void ToolAdsManager::Listen(engine::Event<A...>& event, F handler) {
    engine::ListenerId id = event.Add(Lifetime(), std::move(handler));
    // The wrapper's events live with it: removing after it is gone is skipped.
    unsubscribe_.push_back([wrapper = _adsManager, &event, id] {
        if (wrapper) event.Remove(id);
    });
}

void ToolAdsManager::Awake() {
    Subscribe();
}

void ToolAdsManager::OnEnable() {
    Subscribe();
}

void ToolAdsManager::OnDisable() {
    Unsubscribe();
}

void ToolAdsManager::Subscribe() {
    AdsManager* ads = GetAdsManager();
    if (itsSubscribed || !ads) return;
    Listen(ads->onAdAvaible, [this](bool available) { onVideoAdAvaible(available); });
    Listen(ads->onVideoAdHasEnded, [this](engine::AdPlacement placement, bool completed,
                                          std::string name, AdsManager::OptionalError error) {
        OnVideoHasFinished(placement, completed, name, error);
    });
    Listen(ads->onInterstitialClicEvent, [this] { OneShot::Run(_onIntertitialClickCallback); });
    Listen(ads->onInterstitialLoaded, [this] { OneShot::Run(_onInterstitialLoadedCallback); });
    Listen(ads->onInterstitialOpened, [this] { OneShot::Run(_onInterstitialShowedCallback); });
    Listen(ads->onInterstitialClosed, [this](bool closed, AdsManager::OptionalError) {
        OneShot::Run(_onInterstitialClosedCallback, closed);
    });
    itsSubscribed = true;
}

void ToolAdsManager::Unsubscribe() {
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
    itsSubscribed = false;
}

}  // namespace Quorlin::VarnoxFramework
