#pragma once
// The ad on screen, as the desktop window shows it: a full-screen backdrop
// over the game with what is playing, its countdown and a close button.
// While it is up, the player's taps go to it, not to the game.

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {
class AdShow;
}

namespace engine::render {
class LabelCache;
}

namespace engine::window {

using render::DrawList;
using render::LabelCache;

class AdOverlay {
public:
    // Adds the overlay on top of a frame's drawing (its texts through `labels`).
    static void Draw(DrawList& list, LabelCache& labels, const AdShow& show);
    // A tap at a screen point: the close button closes the ad, anywhere else is a click on it.
    static void Tap(AdShow& show, Vector2 screenPoint);
    // The close button, in screen pixels.
    static ui::Rect CloseButton();
};

}  // namespace engine::window
