/*
 * Requests a rewarded video through the facade and logs one of two lines, chosen by the completed
 * flag alone; the reward's contents are ignored.
 */
#include "services/ads/TestAdScript.h"

#include "engine/core/Log.h"
#include "framework/core/Varnox.h"
#include "services/ads/ToolAdsManager.h"

namespace Quorlin::VarnoxFramework {

void TestAdScript::CallAd() {
    ToolAdsManager* ads = Varnox::Ads();
    if (!ads) {
        engine::Log::Warning("TestAdScript: there is no ad facade to ask");
        return;
    }
    ads->ShowVideoAd(
        [self = engine::Ref<TestAdScript>(this)](PlacementReward reward, bool completed) {
            // The answer can come long after the request, so the reference is tested in case this
            // component is gone by then.
            if (self) self->SuccessfulAd(reward, completed);
        },
        "testAd");
}

void TestAdScript::SuccessfulAd(const PlacementReward&, bool completed) {
    engine::Log::Info(completed ? "Video Success, reward!" : "Video Not Finished, no reward");
}

}  // namespace Quorlin::VarnoxFramework
