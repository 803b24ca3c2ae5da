#include "engine/render/RedrawGate.h"

#include <utility>

namespace engine::render {

bool RedrawGate::Offer(DrawList& list) {
    if (!invalid_ && list.SameAs(last_)) return false;
    invalid_ = false;
    std::swap(list, last_);
    // The picture before lets go of its pixels now: what only it showed (a scene that has
    // gone) is released with the frame that replaces it.
    list.Reset(0, 0, list.clearColor());
    return true;
}

}  // namespace engine::render
