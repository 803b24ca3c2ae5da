#pragma once
// Item pictures are drawn on the character's whole canvas so their layers
// stack; on a button or panel showing one item that leaves a speck. Framing
// shows only the part where the art draws the item's category (the rig's
// regions), so the item fills its frame. Where the art gives the item a
// picture of its own at the size a button shows it ("Sprites/Opciones/"
// and the picture's name), that picture is used, so a panel of buttons never
// needs the items' whole layers.

#include <string>

#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
}

struct ItemFrame {
    static constexpr const char* kButtonPictures = "Sprites/Opciones/";

    // The item's button picture, or the category's part of a whole-canvas picture, one
    // view per picture;
    // the picture itself when the category has no region or the picture is
    // not of the canvas's shape (furniture, pictures already framed).
    static engine::ui::SpritePtr Framed(const engine::ui::SpritePtr& sprite,
                                        const std::string& categoria);
    // The path of the picture a button shows for the item at `path`: its button picture
    // when the art has one (every item that has one is a whole-canvas picture), else the
    // item's own (whole or framed), found without loading either.
    static std::string ShownPath(const std::string& path, const std::string& categoria);
    // Frames the image's sprite in place and keeps its aspect.
    static void Frame(engine::ui::Image* image, const std::string& categoria);
};
