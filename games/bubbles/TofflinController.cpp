/*
 * Swaps the mascot to suit a world index. On enable it takes the chooser's position, or 0 without
 * a chooser; cambiarTofflin then hides the variants made so far, reuses or makes the wanted one,
 * and hands its animator to TofflinAnimController so that the mood carries over.
 */
#include "games/bubbles/TofflinController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefabs.h"
#include "games/bubbles/SeleccionMundoManager.h"
#include "games/bubbles/TofflinAnimController.h"

namespace {
// A prefab path's last part names the variant.
std::string NombreDe(const std::string& path) {
    // "A/B" gives "B"; a path without a slash comes back whole.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void TofflinController::Awake() {
    _myAnimController = GetComponent<TofflinAnimController>();
    tofflinsCreados.clear();
}

void TofflinController::OnEnable() {
    SeleccionMundoManager* chooser = SeleccionMundoManager::InstanceOrNull();
    cambiarTofflin(chooser ? chooser->PosicionActual() : 0);
}

void TofflinController::cambiarTofflin(int indice) {
    // A bad index returns before anything is hidden, so the current variant stays on show.
    if (indice < 0 || indice >= static_cast<int>(tofflinsRef.size())) {
        engine::Log::Error("No hay Tofflin para el mundo " + std::to_string(indice));
        return;
    }
    for (auto& created : tofflinsCreados)
        if (created) created->SetActive(false);
    std::string name = NombreDe(tofflinsRef[indice]);
    engine::GameObject* variant = nullptr;
    for (auto& created : tofflinsCreados)
        if (created && created->name == name) variant = created.get();
    if (!variant) {
        variant = engine::Prefabs::Instantiate(tofflinsRef[indice], transform());
        if (!variant) return;
        // The search above compares names, so the variant must carry the path's last part to be
        // found and reused next time.
        variant->name = name;
        tofflinsCreados.emplace_back(variant);
    } else {
        variant->SetActive(true);
    }
    if (TofflinAnimController* mood = _myAnimController.get()) {
        mood->TofflinAnimator(variant->GetComponentInChildren<engine::Animator>(true));
        mood->SetMoodTofflin();
    }
    indiceActual = indice;
}
