#pragma once
// Tells, once per object, when the screen shows something that stands in for
// a picture: the name card drawn for a sprite without pixels, or a flat
// colour square (an opaque, icon-sized image with no sprite and no label on
// it). Backdrops, panels, bars and labelled buttons are not reported. Window
// journeys read these log lines to fail on placeholder art.

#include <string>

namespace engine::ui {
class Graphic;
class Image;
}  // namespace engine::ui

namespace engine::render {

class PlaceholderReport {
public:
    static constexpr const char* kNameCardLog = "Drew a name card for a missing sprite: ";
    static constexpr const char* kFlatSquareLog = "Drew a flat square where a picture belongs: ";
    // Squares up to this side (canvas units) stand for icons and pictures.
    static constexpr float kIconSide = 320;

    static void NameCard(const ui::Graphic& graphic, const std::string& spriteName);
    // Logs when the sprite-less image is a flat square standing for a picture.
    static void FlatFill(const ui::Image& image);
    static bool IsFlatSquare(const ui::Image& image);
    // Forgets what was told, so it is told again.
    static void Reset();
};

}  // namespace engine::render
