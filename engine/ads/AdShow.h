#pragma once
// The ad on screen: what a window front end draws as a full-screen overlay
// (the placement, a countdown, a close button) and where it sends the
// player's taps. Headless, the service closes it by itself.

#include <functional>
#include <string>

namespace engine {

class AdShow {
public:
    enum class Kind { RewardedVideo, Interstitial };

    AdShow(Kind kind, std::string placement, double lengthSeconds, std::function<void()> onClose,
           std::function<void()> onClick);

    Kind kind() const { return kind_; }
    const std::string& placement() const { return placement_; }
    double LengthSeconds() const { return length_; }
    // Real seconds until the end of the countdown, never below 0.
    double SecondsLeft() const;
    // The countdown ran out: a rewarded video was watched to its end.
    bool Ended() const { return ended_; }
    bool Closed() const { return closed_; }

    // The player's close button; closing a video before its end forfeits the reward.
    void Close();
    void Click();

    void MarkEnded() { ended_ = true; }
    void MarkClosed() { closed_ = true; }

private:
    Kind kind_;
    std::string placement_;
    double length_;
    double endsAt_;
    bool ended_ = false;
    bool closed_ = false;
    std::function<void()> onClose_;
    std::function<void()> onClick_;
};

}  // namespace engine
