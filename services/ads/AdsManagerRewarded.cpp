// The rewarded-video flow of AdsManager.

#include "engine/ads/AdService.h"
#include "engine/core/Log.h"
#include "services/ads/AdsManager.h"

namespace Quorlin::VarnoxFramework {

using engine::AdPlacement;
using engine::Log;

// One requested video: what has happened to it, so it ends exactly once.
struct AdsManager::Video {
    // The record keeps its own name because the manager's placementName is overwritten by every
    // ShowVideo call, even one that starts no video.
    std::string placementName;
    bool rewarded = false;
    bool closed = false;
    bool finished = false;
};

void AdsManager::ShowVideo(const std::string& placement) {
    placementName = placement;
    if (!Service().IsRewardedVideoAvailable()) {
        // With no video available the request ends inside this call, so a caller must have its
        // listener and state ready beforehand. It is reported under kNotReadyPlacement and not
        // under the requested name.
        onVideoAdHasEnded(AdPlacement{}, false, kNotReadyPlacement, std::nullopt);
        return;
    }
    if (adPlaying) return;
    adPlaying = true;
    videoended = false;
    videoclosed = false;
    // Each video gets a fresh record. Coroutines of an earlier video hold their own pointer to the
    // old one, so a late wait cannot end the new video.
    video_ = std::make_shared<Video>(Video{placement});
    originalScreenOrientation = engine::Screen::orientation();
    MuteSound();
    Service().ShowRewardedVideo(placement);
}

void AdsManager::AdFinished(const AdPlacement& placement) {
    adPlaying = false;
    adLastCheckedReady = false;
    Log::Info("AdFinished");
    if (!video_ || video_->finished) {
        Log::Warning("A reward came after its video had ended; it was not granted");
        return;
    }
    // This is set before the coroutine starts because NoRewardGrace reads it after its wait: a
    // reward that arrives during the grace time stops the video from ending as unpaid.
    video_->rewarded = true;
    StartCoroutine(RewardUser(video_, placement));
    videoended = true;
}

// Paid once the video was both rewarded and closed, whichever came first.
engine::Routine AdsManager::RewardUser(std::shared_ptr<Video> video, AdPlacement placement) {
    // If the close came first, the condition already holds. The captured pointer keeps the record
    // alive even after video_ moves on to another video.
    co_await engine::WaitUntil([video] { return video->closed; });
    co_await engine::WaitForSeconds(kRewardDelaySeconds);
    FinishVideo(video, placement, true, std::nullopt);
}

void AdsManager::RewardedVideoAdClosedEvent() {
    adPlaying = false;
    videoclosed = true;
    RestoreOrientation();
    RestoreSound();
    if (!video_) return;
    video_->closed = true;
    // A close that no reward follows still ends the video, as not completed.
    if (!video_->rewarded && !video_->finished) StartCoroutine(NoRewardGrace(video_));
}

engine::Routine AdsManager::NoRewardGrace(std::shared_ptr<Video> video) {
    co_await engine::WaitForSecondsRealtime(kNoRewardGraceSeconds);
    // The flag is read again after the wait. If a reward came meanwhile, RewardUser ends the video
    // instead.
    if (!video->rewarded) FinishVideo(video, AdPlacement{}, false, std::nullopt);
}

void AdsManager::RewardedVideoAdShowFailedEvent(const engine::AdError& error) {
    Log::Info(error.description);
    adPlaying = false;
    RestoreOrientation();
    RestoreSound();
    FinishVideo(video_, AdPlacement{}, false, error);
}

void AdsManager::RewardedVideoAdEndedEvent() {
    adPlaying = false;
    videoended = true;
}

void AdsManager::FinishVideo(const std::shared_ptr<Video>& video, const AdPlacement& placement,
                             bool completed, const OptionalError& error) {
    std::string name = placementName;
    // The mark is set before the event is raised, so a second route to the end returns here, even
    // from inside a listener. Without a record the name of the last request is used.
    if (video) {
        if (video->finished) return;
        video->finished = true;
        name = video->placementName;
    }
    onVideoAdHasEnded(placement, completed, name, error);
}

}  // namespace Quorlin::VarnoxFramework
