/*
 * Maps parameterless or single-flag button operations to the manager's placements, so each one can
 * be tried with and without its entrance animation. Every operation goes through Manager, and the
 * manager does the actual showing.
 */
#include "framework/crosspromo/CrossPromoExample.h"

#include "engine/core/Log.h"
#include "framework/crosspromo/CrossPromoManager.h"

namespace QuorlinCrossPromo {

namespace {

using Direction = CrossPromoManager::AdDirection;

// The registered manager; a demo tap without one is logged and does nothing.
CrossPromoManager* Manager() {
    // Looked up on each tap and not kept, so a manager that comes or goes with a scene is noticed.
    CrossPromoManager* manager = CrossPromoManager::Instance();
    if (!manager) engine::Log::Warning("[CrossPromo] no CrossPromoManager to show a placement");
    return manager;
}

}  // namespace

void CrossPromoExample::ShowBanner() {
    if (auto* m = Manager()) m->ShowBanner(Direction::None);
}
void CrossPromoExample::ShowBannerAnimated() {
    // The banner enters from the top; the other animated placements here use Pop.
    if (auto* m = Manager()) m->ShowBanner(Direction::Top);
}
void CrossPromoExample::ShowIcon() {
    if (auto* m = Manager()) m->ShowIcon(Direction::None);
}
void CrossPromoExample::ShowIconAnimated() {
    if (auto* m = Manager()) m->ShowIcon(Direction::Pop);
}
void CrossPromoExample::ShowRectangle(bool animated) {
    if (auto* m = Manager()) m->ShowRectangle(animated ? Direction::Pop : Direction::None);
}
void CrossPromoExample::ShowPopup() {
    if (auto* m = Manager()) m->ShowPopup(Direction::None);
}
void CrossPromoExample::ShowPopupAnimated() {
    if (auto* m = Manager()) m->ShowPopup(Direction::Pop);
}
void CrossPromoExample::ShowFullscreen() {
    // No parent is passed, unlike in the boot, and the result is ignored because nothing here
    // waits for the placement to close.
    if (auto* m = Manager()) m->ShowFullscreen();
}

}  // namespace QuorlinCrossPromo
