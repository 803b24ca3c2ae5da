// The world's background: the current and previous world pictures, the front
// layer and the lock mask of a locked world.

#include "content/prefabs/UiParts.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/FondoGameplayController.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;

// Stacks three full-size pictures and a lock mask under one root, and gives the
// FondoGameplayController on that root references to all four. A picture's place in the name list
// is also its index in _imgsMundoFondo, so reordering the names changes which picture sits at each
// index.
void BuildBackground(engine::Scene& scene, GameObject* canvas) {
    GameObject* root = UiParts::Fill(scene, "Fondo", canvas);
    auto* fondo = root->AddComponent<FondoGameplayController>();
    for (const char* layer : {"FondoActual", "FondoAnterior", "FondoFrente"}) {
        auto* image = UiParts::Picture(UiParts::Fill(scene, layer, root), UiParts::kLight);
        fondo->_imgsMundoFondo.emplace_back(image);
    }
    // Index 2 is FondoFrente, the last name in the loop; its low alpha lets the layers behind it
    // show through.
    fondo->_imgsMundoFondo[2]->color = {1, 1, 1, 0.35f};
    GameObject* lock = UiParts::Fill(scene, "MascaraBloqueo", root);
    fondo->_imgFondoBloqueo = UiParts::Picture(lock, {0.2f, 0.15f, 0.3f, 0.6f});
    lock->SetActive(false);
    fondo->_MascaraBloqueo = lock;
}

}  // namespace content::scenes::bubbles
