#include "engine/render/RedrawGate.h"

#include <utility>

namespace engine::render {

bool RedrawGate::Offer(DrawList& list) {
    if (!invalid_ && list.SameAs(last_)) return false;
    invalid_ = false;
    std::swap(list, last_);
    return true;
}

}  // namespace engine::render
