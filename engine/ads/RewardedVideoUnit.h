#pragma once
// The rewarded-video side of the local ad service: loading, availability and
// the timed show (opened, started, ended, rewarded and closed in the order the
// settings choose, or show-failed).

#include <memory>
#include <string>

#include "engine/ads/AdRecords.h"
#include "engine/ads/AdShow.h"
#include "engine/app/MainLoopTimer.h"

namespace engine {

class AdService;

class RewardedVideoUnit {
public:
    explicit RewardedVideoUnit(AdService& service);

    bool Available() const { return available_; }
    void Load();
    void Show(const std::string& placement);
    std::shared_ptr<AdShow> Current() const { return current_; }

private:
    void FinishLoad();
    void SetAvailable(bool available);
    void Fail(int code, const std::string& description);
    void OnPlayTimer();
    void End();
    void Close();
    void FlushPendingReward();

    AdService& service_;
    bool available_ = false;
    MainLoopTimer loadTimer_;
    MainLoopTimer playTimer_;
    MainLoopTimer rewardTimer_;
    std::shared_ptr<AdShow> current_;
    AdPlacement reward_;
    AdPlacement pendingReward_;
    bool hasPendingReward_ = false;
    bool closeEarly_ = false;
    bool rewardedFirst_ = true;
    double rewardDelay_ = 0;
};

}  // namespace engine
