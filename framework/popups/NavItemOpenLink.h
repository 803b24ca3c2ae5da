#pragma once
// Placed on a popup animator's "open" state: when the animator leaves the
// state, the popup hears that its opening has ended.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Ref.h"

namespace Quorlin::VarnoxFramework {

class NavigationItem;

class NavItemOpenLink : public engine::StateMachineBehaviour {
public:
    engine::Ref<NavigationItem> item;

    void SetNavItem(NavigationItem* navItem);
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

}  // namespace Quorlin::VarnoxFramework
