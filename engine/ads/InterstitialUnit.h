#pragma once
// The interstitial side of the local ad service: a load that ends ready or
// failed, and a show that opens, succeeds and closes (or fails to show).
// The game loads the next interstitial itself after each one.

#include <memory>
#include <string>

#include "engine/ads/AdShow.h"
#include "engine/app/MainLoopTimer.h"

namespace engine {

class AdService;

class InterstitialUnit {
public:
    explicit InterstitialUnit(AdService& service);

    bool Ready() const { return ready_; }
    void Load();
    void Show(const std::string& placement);
    std::shared_ptr<AdShow> Current() const { return current_; }

private:
    void FinishLoad();
    void Fail(int code, const std::string& description);
    void OnShowTimer();
    void Close();

    AdService& service_;
    bool ready_ = false;
    MainLoopTimer loadTimer_;
    MainLoopTimer showTimer_;
    std::shared_ptr<AdShow> current_;
};

}  // namespace engine
