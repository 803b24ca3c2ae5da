#pragma once
// Gives labels their real sizes: installs a measurer that lays text out with
// the faces it is drawn with. Sizes of recent texts are remembered, since
// layouts ask for them every frame.

namespace engine::render {

class TextMeasurer {
public:
    // True when the faces are usable and the measurer is in place; otherwise labels keep the
    // estimate.
    static bool Install();
    static void Uninstall();
};

}  // namespace engine::render
