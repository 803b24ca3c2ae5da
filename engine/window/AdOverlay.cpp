/*
 * Paints a full-screen notice over the game while an ad runs and turns taps into calls on its
 * AdShow. Boxes are worked out in screen pixels, and a frame taken from the surface mapping
 * carries them onto the surface. Draw and Tap both ask CloseButton for its place, so the button
 * drawn and the area that closes the ad stay together. Nothing is remembered between calls;
 * progress is read from the show.
 */
#include "engine/window/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ads/AdShow.h"
#include "engine/core/Screen.h"
#include "engine/render/LabelCache.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfaceMapping.h"
#include "engine/render/TextPainter.h"

namespace engine::window {

using namespace engine::render;

namespace {

const Color kBackdrop{0.05f, 0.05f, 0.08f, 0.94f};
const Color kPanel{0.2f, 0.22f, 0.3f, 1};
const Color kButton{0.85f, 0.85f, 0.88f, 1};
const Color kInk{1, 1, 1, 1};
const Color kButtonInk{0.1f, 0.1f, 0.12f, 1};

// Screen pixels onto the surface.
LocalFrame ScreenFrame(const SurfaceMapping& m) {
    // Maps the origin and a one-pixel step along each axis; the differences are the axis vectors.
    // If (0, 0) lands on (0, 600) and (1, 0) on (0.5, 600), the x axis is (0.5, 0).
    Vector2 o = m.ToSurface({0, 0});
    return {o, m.ToSurface({1, 0}) - o, m.ToSurface({0, 1}) - o};
}

void Write(Painter& raster, LabelCache& labels, const LocalFrame& frame, const std::string& text,
           ui::Rect box, float size, Color color, bool bold) {
    TextRequest request;
    request.runs.push_back({text, bold, false, color, size, {}});
    request.width = box.width;
    request.height = box.height;
    request.scale = frame.PixelsPerUnit();
    request.alignment = ui::TextAnchor::MiddleCenter;
    request.truncate = false;
    std::shared_ptr<const TextPicture> picture = labels.Get(request);
    TextPainter::Draw(raster, picture, frame, box.x, box.y, box.width, box.height, {1, 1, 1, 1});
}

std::string Countdown(const AdShow& show) {
    bool video = show.kind() == AdShow::Kind::RewardedVideo;
    if (show.Ended()) return video ? "Reward earned: close to collect it" : "Ad finished";
    // Rounded up, so 4.2 seconds left reads as 5 and the last fraction of a second as 1, not 0.
    int seconds = static_cast<int>(std::ceil(show.SecondsLeft()));
    return (video ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
}

}  // namespace

ui::Rect AdOverlay::CloseButton() {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a 1080 by 1920 screen the side is 108 and the margin 32.4, which puts the button at
    // (939.6, 1779.6). The minimum of 24 applies below a width of 240.
    float side = std::max(24.0f, w * 0.1f), margin = w * 0.03f;
    return {w - margin - side, h - margin - side, side, side};
}

void AdOverlay::Draw(DrawList& list, LabelCache& labels, const AdShow& show) {
    SurfaceMapping mapping(list.width(), list.height());
    Painter raster(list);
    LocalFrame frame = ScreenFrame(mapping);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    raster.Fill(frame.QuadOf(0, 0, w, h), kBackdrop);
    // Centred: 8% is left on either side of the 84% width, and 38% on either side of the 24%
    // height.
    ui::Rect panel{w * 0.08f, h * 0.38f, w * 0.84f, h * 0.24f};
    raster.Fill(frame.QuadOf(panel.x, panel.y, panel.width, panel.height), kPanel);
    bool video = show.kind() == AdShow::Kind::RewardedVideo;
    std::string title =
        std::string(video ? "Rewarded video" : "Advertisement") + "\n" + show.placement();
    // Follows the screen height, as the panel does: at 1920 the title is about 54 pixels in a
    // half-panel of 230, room for its two lines.
    float text = h * 0.028f;
    Write(raster, labels, frame, title,
          {panel.x, panel.y + panel.height / 2, panel.width, panel.height / 2}, text, kInk, true);
    Write(raster, labels, frame, Countdown(show), {panel.x, panel.y, panel.width, panel.height / 2},
          text * 0.8f, kInk, false);
    ui::Rect close = CloseButton();
    // Static because the fill is handed its address and the draw list outlives this call.
    static const DiscShape kDisc;
    Quad button = frame.QuadOf(close.x, close.y, close.width, close.height);
    raster.Fill(button, kButton, {&kDisc, button});
    Write(raster, labels, frame, "X", close, close.height * 0.5f, kButtonInk, true);
}

void AdOverlay::Tap(AdShow& show, Vector2 screenPoint) {
    // The whole square closes the ad, including corners outside the drawn disc. A tap elsewhere,
    // even on the backdrop, counts as a click on the ad.
    if (CloseButton().Contains(screenPoint))
        show.Close();
    else
        show.Click();
}

}  // namespace engine::window
