#pragma once
// Whether a frame needs drawing: only when its picture differs from the one
// last drawn (any graphic, text, transform, fade, active flag, animation,
// particle or scene change shows up in the frame's DrawList), or when the
// window asked for it (resized, exposed). Otherwise the screen keeps the
// last picture and nothing is drawn or presented. A corner within half a pixel
// of where the drawn picture has it is no change a player can see (an edge's
// pixels stay or move by one; a bar filling slowly): it is drawn once it has
// moved further.

#include <SDL2/SDL_rect.h>

#include <optional>

#include "engine/render/DrawList.h"

namespace engine::render {

class RedrawGate {
public:
    static constexpr float kUnseenPixels = 0.5f;

    // True when `list` must be drawn; it then becomes last() (and `list` holds the
    // previous one, to be rebuilt in place).
    bool Offer(DrawList& list);
    // The next frame is drawn whatever it shows.
    void Invalidate() { invalid_ = true; }
    const DrawList& last() const { return last_; }
    // Where last() differs from the picture drawn before it, in its pixels: everything
    // else on screen is as it was. None: the whole picture is new.
    const std::optional<SDL_Rect>& changed() const { return changed_; }
    // The same picture as a player sees it: as DrawList::SameAs, but corners may lie up
    // to `pixels` apart on screen (texture corners: as far as that many pixels of
    // their triangle).
    static bool LooksLike(const DrawList& a, const DrawList& b, float pixels);

private:
    DrawList last_;
    bool invalid_ = true;
    std::optional<SDL_Rect> changed_;
};

}  // namespace engine::render
