/*
 * Tells the bound popup that its closing has ended when the animator leaves this state; an empty
 * Ref makes it a no-op.
 */
#include "framework/popups/NavItemCloseLink.h"

#include "framework/popups/NavigationItem.h"

namespace Quorlin::VarnoxFramework {

void NavItemCloseLink::SetNavItem(NavigationItem* navItem) {
    item = engine::Ref<NavigationItem>(navItem);
}

void NavItemCloseLink::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (NavigationItem* target = item.get()) target->OnCloseAnimationEnds();
}

}  // namespace Quorlin::VarnoxFramework
