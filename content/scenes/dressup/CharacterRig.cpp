// The character rig the editor, the room and the start screen show.

#include <string>

#include "content/prefabs/UiParts.h"
#include "content/scenes/dressup/EditorPanels.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace content::scenes {

using dressup::Layer;
using dressup::Shape;
using dressup::UiParts;
using engine::GameObject;

// Builds a character as a box of the shape's canvas size with one image for each name in
// Shape().layers, in that order, and gives the body, ears and hands a starting sprite. Other
// layers get no sprite here.
GameObject* BuildCharacterRig(engine::Scene& scene, const char* name, GameObject* parent) {
    GameObject* root = UiParts::Box(scene, name, parent, {0, 0}, Shape().canvas);
    for (const std::string& layer : Shape().layers) {
        engine::ui::Image* image = Layer(scene, layer, root);
        if (layer == "cuerpo") {
            image->sprite = UiParts::Sprite("Sprites/cuerpo/cuerpo_0");
            // The second body picture and the head area hang under the body image, not the root,
            // so moving the body moves them too.
            Layer(scene, "cuerpo_1", image->gameObject());
            UiParts::Box(scene, "cabeza", image->gameObject(), {0, 420}, {460, 430});
        } else if (layer == "sueter") {
            Layer(scene, "sueter_0", image->gameObject());
        } else if (layer == "orejas") {
            image->sprite = UiParts::Sprite("Sprites/orejas/orejas_0");
        } else if (layer == "manos") {
            image->sprite = UiParts::Sprite("Sprites/manos/manos_2");
        }
    }
    return root;
}

}  // namespace content::scenes
