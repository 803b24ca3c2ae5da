/*
 * Deletes the dragged object once the pointer lies inside the trash's rectangle. The drag handlers
 * report the object and the screen point through Arrastrando, FixedUpdate tests the latest report,
 * and Solto withdraws it when the drag ends.
 */
#include "dressup/room/BorrarScript.h"

#include "dressup/editor/ControlJuego.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/audio/AudioManager.h"

void BorrarScript::Arrastrando(engine::GameObject* objeto, engine::Vector2 puntero) {
    arrastrado_ = objeto;
    puntero_ = puntero;
}

void BorrarScript::Solto() {
    arrastrado_ = nullptr;
}

void BorrarScript::FixedUpdate() {
    if (!gameObject()->activeInHierarchy()) return;
    engine::GameObject* objeto = arrastrado_.get();
    if (!objeto || (objeto->tag != "Personaje" && objeto->tag != "dragable")) return;
    if (!engine::ui::RectTransformUtility::RectangleContainsScreenPoint(
            engine::ui::RectTransform::Of(gameObject()), puntero_, nullptr))
        return;
    // Cleared before deleting, so the next step does not delete the same object again.
    arrastrado_ = nullptr;
    Borrar(objeto);
}

void BorrarScript::Borrar(engine::GameObject* objeto) {
    if (recuadro) recuadro->SetActive(false);
    // The name is copied before the object is destroyed because the scene update below still needs
    // it.
    std::string nombre = objeto->name;
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoaudioAlBasurero();
    // With this tag the object no longer passes the test in FixedUpdate, even if the drag reports
    // it again.
    objeto->tag = "lost";
    engine::Object::Destroy(objeto);
    if (ControlJuego* cj = ControlJuego::cj()) cj->ActualizarEscenaPersonajes(nombre, "borrar");
    gameObject()->SetActive(false);
}
