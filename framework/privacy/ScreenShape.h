#pragma once
// Which way the screen is held, for the screens that lay out differently:
// landscape only when strictly wider than tall (a square screen is portrait).

namespace Quorlin::VarnoxFramework {

class ScreenShape {
public:
    static bool IsLandscape();
};

}  // namespace Quorlin::VarnoxFramework
