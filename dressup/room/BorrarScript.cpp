#include "dressup/room/BorrarScript.h"

#include "dressup/editor/ControlJuego.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioManager.h"

namespace {

// A touch area in world units: a child "Toque" when the thing has one (a
// character), else its own rect.
engine::ui::Rect AreaDe(engine::GameObject* objeto) {
    engine::GameObject* area = objeto;
    if (engine::Transform* toque = objeto->transform()->Find("Toque")) area = toque->gameObject();
    auto corners = engine::ui::RectTransform::Of(area)->GetWorldCorners();
    return engine::ui::Rect::MinMax(
        std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
        std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
}

}  // namespace

void BorrarScript::FixedUpdate() {
    if (!gameObject()->activeInHierarchy()) return;
    engine::ui::Rect trash = AreaDe(gameObject());
    for (const char* tag : {"Personaje", "dragable"}) {
        for (engine::GameObject* objeto : engine::GameObject::FindGameObjectsWithTag(tag)) {
            if (trash.Overlaps(AreaDe(objeto))) {
                Borrar(objeto);
                return;
            }
        }
    }
}

void BorrarScript::Borrar(engine::GameObject* objeto) {
    if (recuadro) recuadro->SetActive(false);
    std::string nombre = objeto->name;
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoaudioAlBasurero();
    objeto->tag = "lost";
    engine::Object::Destroy(objeto);
    if (ControlJuego* cj = ControlJuego::cj()) cj->ActualizarEscenaPersonajes(nombre, "borrar");
    gameObject()->SetActive(false);
}
