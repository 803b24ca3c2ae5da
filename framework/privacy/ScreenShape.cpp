/*
 * Compares the screen's width and height anew at each call; nothing is cached.
 */
#include "framework/privacy/ScreenShape.h"

#include "engine/core/Screen.h"

namespace Quorlin::VarnoxFramework {

bool ScreenShape::IsLandscape() {
    return engine::Screen::width() > engine::Screen::height();
}

}  // namespace Quorlin::VarnoxFramework
