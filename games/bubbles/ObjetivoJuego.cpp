/*
 * Picks a random bubble of the current cycle and copies its picture to the target image.
 */
#include "games/bubbles/ObjetivoJuego.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

void ObjetivoJuego::EstablecerObjetivo() {
    if (_burbujas.empty()) return;
    engine::GameObject* bubble =
        _burbujas[engine::Random::Range(0, static_cast<int>(_burbujas.size()))].get();
    engine::GameObject* target = _objetivo.get();
    // The picture sits on the bubble's first child. If the bubble, target, child or image is
    // missing, the previous target picture stays.
    if (!bubble || !target || bubble->transform()->childCount() == 0) return;
    auto* kind = bubble->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
    auto* image = target->GetComponent<engine::ui::Image>();
    if (kind && image) image->sprite = kind->sprite;
}

void ObjetivoJuego::CambiarObjetivo(std::vector<engine::Ref<engine::GameObject>> burbujas) {
    _burbujas = std::move(burbujas);
    EstablecerObjetivo();
}
