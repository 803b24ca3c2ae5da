/*
 * Runs the local interstitial through two main-loop timers. Load starts the first, and FinishLoad
 * turns its end into a ready or a load-failed event. Show uses up the loaded ad and opens an
 * AdShow, which ends through Close, called by the show timer or by the show's own callback.
 * current_ is set while a show is open and so also guards against a second one.
 */
#include "engine/ads/InterstitialUnit.h"

#include "engine/ads/AdService.h"
#include "engine/ads/AdSimulation.h"
#include "engine/core/Log.h"

namespace engine {

InterstitialUnit::InterstitialUnit(AdService& service)
    : service_(service),
      loadTimer_([this] { FinishLoad(); }),
      showTimer_([this] { OnShowTimer(); }) {}

void InterstitialUnit::Load() {
    if (loadTimer_.Running()) return;
    if (ready_) {
        // Already loaded: say so again, as the caller waits for it.
        service_.Raise([](AdEvents& e) { e.interstitialReady(); });
        return;
    }
    loadTimer_.Start(AdSimulation::Interstitial().loadSeconds * 1000.0);
}

void InterstitialUnit::FinishLoad() {
    if (!AdSimulation::Interstitial().fill) {
        service_.Raise([](AdEvents& e) {
            e.interstitialLoadFailed(AdError{AdErrorCode::NoFill, "No interstitial to load"});
        });
        return;
    }
    // Set before the event goes out, so a handler that calls Show finds the ad loaded.
    ready_ = true;
    service_.Raise([](AdEvents& e) { e.interstitialReady(); });
}

void InterstitialUnit::Fail(int code, const std::string& description) {
    service_.Raise(
        [error = AdError{code, description}](AdEvents& e) { e.interstitialShowFailed(error); });
}

void InterstitialUnit::Show(const std::string& placement) {
    if (current_) return Fail(AdErrorCode::AlreadyShowing, "An interstitial is already showing");
    if (!ready_) return Fail(AdErrorCode::NoFill, "No interstitial is loaded");
    InterstitialSimulation sim = AdSimulation::Interstitial();
    // Cleared before the outcome is looked at: a show that fails also uses up the ad, and Load
    // must run again before the next one.
    ready_ = false;
    if (sim.outcome == InterstitialOutcome::ShowFailed)
        return Fail(AdErrorCode::ShowFailed, "The interstitial could not be shown");
    // Current() shares the AdShow, so its callbacks may run after the service is gone; they test
    // this token before touching `this`.
    auto alive = service_.AliveToken();
    current_ = std::make_shared<AdShow>(
        AdShow::Kind::Interstitial, placement, sim.showSeconds,
        [this, alive] {
            if (!alive.expired()) Close();
        },
        [this, alive] {
            if (!alive.expired()) service_.Raise([](AdEvents& e) { e.interstitialClicked(); });
        });
    Log::Info("Showing an interstitial for placement " + placement);
    service_.Raise([](AdEvents& e) { e.interstitialOpened(); });
    service_.Raise([](AdEvents& e) { e.interstitialShowSucceeded(); });
    service_.ReportImpression("interstitial", placement);
    showTimer_.Start(sim.showSeconds * 1000.0);
}

void InterstitialUnit::OnShowTimer() {
    if (!current_) return;
    current_->MarkEnded();
    // With a window the show stays open past its time, marked as ended, until the close callback
    // runs.
    if (!service_.Windowed()) Close();
}

void InterstitialUnit::Close() {
    if (!current_ || current_->Closed()) return;
    showTimer_.Stop();
    // Emptying current_ first lets Current() report no show by the time of the closed event, while
    // the local pointer keeps the object alive to the end of this method.
    std::shared_ptr<AdShow> show = std::move(current_);
    show->MarkClosed();
    service_.Raise([](AdEvents& e) { e.interstitialClosed(); });
}

}  // namespace engine
