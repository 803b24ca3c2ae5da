/*
 * Keeps a rewarded video loaded and plays it. Load and FinishLoad repeat until a fill makes one
 * available, Show uses it up and starts playTimer_, and End and Close raise the later events,
 * after which Close loads the next video. The reward is raised by End, before the close, or by
 * FlushPendingReward, after it; a video closed before its end pays nothing. The reward and its
 * timing are fixed in Show, so settings changed during a video do not affect it.
 */
#include "engine/ads/RewardedVideoUnit.h"

#include "engine/ads/AdService.h"
#include "engine/ads/AdSimulation.h"
#include "engine/core/Log.h"

namespace engine {

RewardedVideoUnit::RewardedVideoUnit(AdService& service)
    : service_(service),
      loadTimer_([this] { FinishLoad(); }),
      playTimer_([this] { OnPlayTimer(); }),
      rewardTimer_([this] { FlushPendingReward(); }) {}

void RewardedVideoUnit::Load() {
    // No load starts while a video is showing, which is why Close empties current_ before it calls
    // Load.
    if (available_ || current_ || loadTimer_.Running()) return;
    loadTimer_.Start(AdSimulation::Rewarded().loadSeconds * 1000.0);
}

void RewardedVideoUnit::FinishLoad() {
    RewardedSimulation sim = AdSimulation::Rewarded();
    if (sim.fill) {
        SetAvailable(true);
        return;
    }
    // No fill: try again later, as a mediation service keeps doing.
    loadTimer_.Start(sim.retrySeconds * 1000.0);
}

void RewardedVideoUnit::SetAvailable(bool available) {
    if (available_ == available) return;
    available_ = available;
    service_.Raise([available](AdEvents& e) { e.rewardedVideoAvailabilityChanged(available); });
}

void RewardedVideoUnit::Fail(int code, const std::string& description) {
    service_.Raise(
        [error = AdError{code, description}](AdEvents& e) { e.rewardedVideoShowFailed(error); });
}

void RewardedVideoUnit::Show(const std::string& placement) {
    if (current_) return Fail(AdErrorCode::AlreadyShowing, "A video is already showing");
    if (!available_) return Fail(AdErrorCode::NoFill, "No rewarded video to show");
    RewardedSimulation sim = AdSimulation::Rewarded();
    // Done before the outcome is tested, so the loss of availability is raised ahead of opened or
    // show-failed, and the Load after a failure is not turned away.
    SetAvailable(false);
    if (sim.outcome == RewardedOutcome::ShowFailed) {
        Fail(AdErrorCode::ShowFailed, "The rewarded video could not be shown");
        Load();
        return;
    }
    reward_ = AdSimulation::RewardFor(placement);
    closeEarly_ = sim.outcome == RewardedOutcome::ClosedEarly && !service_.Windowed();
    rewardedFirst_ = sim.order == RewardOrder::RewardedFirst;
    rewardDelay_ = sim.rewardDelaySeconds;
    auto alive = service_.AliveToken();
    current_ = std::make_shared<AdShow>(
        AdShow::Kind::RewardedVideo, placement, sim.watchSeconds,
        [this, alive] {
            if (!alive.expired()) Close();
        },
        [this, alive] {
            if (alive.expired()) return;
            service_.Raise([p = reward_](AdEvents& e) { e.rewardedVideoClicked(p); });
        });
    Log::Info("Showing a rewarded video for placement " + placement);
    service_.Raise([](AdEvents& e) { e.rewardedVideoOpened(); });
    service_.Raise([](AdEvents& e) { e.rewardedVideoStarted(); });
    service_.ReportImpression("rewarded_video", placement);
    // With the default lengths the timer runs 1000 ms for an early close and 3000 ms for a full
    // video.
    playTimer_.Start((closeEarly_ ? sim.closeAfterSeconds : sim.watchSeconds) * 1000.0);
}

void RewardedVideoUnit::OnPlayTimer() {
    if (!current_) return;
    // Skipping End leaves the show without its ended mark, and Close then finds no reward due.
    if (closeEarly_) return Close();
    End();
    if (!service_.Windowed()) Close();
}

void RewardedVideoUnit::End() {
    current_->MarkEnded();
    service_.Raise([](AdEvents& e) { e.rewardedVideoEnded(); });
    if (rewardedFirst_) service_.Raise([p = reward_](AdEvents& e) { e.rewardedVideoRewarded(p); });
}

void RewardedVideoUnit::Close() {
    if (!current_ || current_->Closed()) return;
    playTimer_.Stop();
    std::shared_ptr<AdShow> show = std::move(current_);
    show->MarkClosed();
    service_.Raise([](AdEvents& e) { e.rewardedVideoClosed(); });
    if (show->Ended() && !rewardedFirst_) {
        // Pays a reward still waiting from the video before, which the next line would overwrite.
        // With a delay of 10 seconds, a 1 second load and a 3 second video, the second close can
        // come about 4 seconds after the first, while the first reward is still pending.
        FlushPendingReward();
        pendingReward_ = reward_;
        hasPendingReward_ = true;
        if (rewardDelay_ > 0) {
            rewardTimer_.Start(rewardDelay_ * 1000.0);
        } else {
            FlushPendingReward();
        }
    }
    Load();
}

void RewardedVideoUnit::FlushPendingReward() {
    if (!hasPendingReward_) return;
    // Cleared before the event is raised, so the timer and a later Close cannot pay the same
    // reward twice.
    hasPendingReward_ = false;
    rewardTimer_.Stop();
    service_.Raise([p = pendingReward_](AdEvents& e) { e.rewardedVideoRewarded(p); });
}

}  // namespace engine
