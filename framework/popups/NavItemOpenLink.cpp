/*
 * Tells the bound popup that its opening has ended when the animator leaves this state; an empty
 * Ref makes it a no-op.
 */
#include "framework/popups/NavItemOpenLink.h"

#include "framework/popups/NavigationItem.h"

namespace Quorlin::VarnoxFramework {

void NavItemOpenLink::SetNavItem(NavigationItem* navItem) {
    item = engine::Ref<NavigationItem>(navItem);
}

void NavItemOpenLink::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (NavigationItem* target = item.get()) target->OnOpenAnimationEnds();
}

}  // namespace Quorlin::VarnoxFramework
