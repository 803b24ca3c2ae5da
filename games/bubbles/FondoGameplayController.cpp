/*
 * Swaps the pictures of the background layers from a world's sprite sheet: the first sprite goes
 * to layer 0, the second to layer 2. Layer 1 takes its picture from layer 0.
 */
#include "games/bubbles/FondoGameplayController.h"

#include "engine/render/SpriteSheets.h"

// A layer index beyond the list or an unset image is ignored.
void FondoGameplayController::Poner(size_t layer, const engine::ui::SpritePtr& sprite) {
    if (layer < _imgsMundoFondo.size() && _imgsMundoFondo[layer])
        _imgsMundoFondo[layer]->sprite = sprite;
}

void FondoGameplayController::CambiarFondo(const std::string& nombreMundo, bool unlocked) {
    auto sheet = engine::SpriteSheets::LoadAll("Sprites/Mundo/" + nombreMundo);
    // With fewer than two sprites the layers keep their pictures, yet the trigger and the lock
    // overlay below still follow the call.
    if (sheet.size() >= 2) {
        Poner(0, sheet[0]);
        Poner(2, sheet[1]);
    }
    if (engine::Animator* anim = _animFondo.get()) anim->SetTrigger("change");
    // The change animation's event hands the old picture to the middle layer.
    cambiarFondoTransicion();
    if (engine::GameObject* lock = _MascaraBloqueo.get()) lock->SetActive(!unlocked);
    if (!unlocked && sheet.size() >= 2 && _imgFondoBloqueo) _imgFondoBloqueo->sprite = sheet[1];
}

void FondoGameplayController::CambiarFondoSinAnim(const std::string& nombreMundo) {
    auto sheet = engine::SpriteSheets::LoadAll("Sprites/Mundo/" + nombreMundo);
    if (sheet.size() < 2) return;
    Poner(0, sheet[0]);
    Poner(2, sheet[1]);
    // No transition runs here, so the middle layer gets the new picture directly.
    Poner(1, sheet[0]);
}

void FondoGameplayController::cambiarFondoTransicion() {
    if (_imgsMundoFondo.size() > 1 && _imgsMundoFondo[0] && _imgsMundoFondo[1])
        _imgsMundoFondo[1]->sprite = _imgsMundoFondo[0]->sprite;
}
