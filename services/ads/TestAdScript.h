#pragma once
// A test control: asks the ad facade for a rewarded video for "testAd" and
// logs whether it paid.

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class PlacementReward;

class TestAdScript : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.TestAdScript")

    void CallAd();
    void SuccessfulAd(const PlacementReward& reward, bool completed);
};

}  // namespace Quorlin::VarnoxFramework
