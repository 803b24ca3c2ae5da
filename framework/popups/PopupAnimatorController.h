#pragma once
// The animator every stock popup plays: "hidden" (the default), "open"
// (then "shown"), and "close" (then "hidden"). The open and close states
// carry the links that tell the popup its animation ended; both scale the
// popup a little for a soft pop in and out.

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace Quorlin::VarnoxFramework {

std::shared_ptr<engine::AnimatorController> MakePopupAnimatorController(float openSeconds = 0.25f,
                                                                        float closeSeconds = 0.2f);

}  // namespace Quorlin::VarnoxFramework
