/*
 * Keeps two pools of reusable panel objects, one normal and one for purchases, so that changing
 * theme does not rebuild them. An inactive object is free and an active one is taken. Call
 * setParentName first: it chooses the editor or scene container, moves both pools there and frees
 * every object. The getters then hand objects out one at a time.
 */
#include "dressup/editor/ObjetPooler.h"

#include "dressup/editor/ReferenciasGraficasManager.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;

void ObjetPooler::CrearPools() {
    if (made_) return;
    // Set before filling, so the work happens once even if a template or container is absent;
    // Tomar can still grow the pools later.
    made_ = true;
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance()) {
        // A container assigned beforehand takes priority over the shell's.
        if (!parentEditor) parentEditor = shell->contenedorEditor;
        if (!parentScene) parentScene = shell->contenedorEscena;
    }
    auto fill = [this](std::vector<engine::Ref<GameObject>>& pool, const Template& plantilla,
                       int amount) {
        if (!plantilla || !parentScene) return;
        for (int i = 0; i < amount; ++i) {
            // All start under the scene container; setParentName moves them if the editor is in
            // use.
            GameObject* made = plantilla(parentScene.get());
            made->SetActive(false);
            pool.emplace_back(made);
        }
    };
    fill(pooledObjects, pooledObject, pooledAmount);
    fill(pooledObjectsComprar, pooledObjectCompra, pooledAmountPurchase);
}

GameObject* ObjetPooler::CurrentParent() const {
    return _isEditor ? parentEditor.get() : parentScene.get();
}

void ObjetPooler::setParentName(const std::string& newTheme, bool isEditor) {
    CrearPools();
    _isEditor = isEditor;
    GameObject* parent = CurrentParent();
    if (!parent) return;
    parent->name = "PANEL" + newTheme;
    if (auto* scroll = parent->GetComponentInParent<engine::ui::ScrollRect>())
        scroll->SetNormalizedPosition({0, 1});
    for (auto* pool : {&pooledObjects, &pooledObjectsComprar}) {
        for (auto& object : *pool) {
            // A reference can be empty, and such slots are skipped here and in Tomar.
            if (!object) continue;
            object->transform()->SetParent(parent->transform(), false);
            object->SetActive(false);
        }
    }
}

GameObject* ObjetPooler::Tomar(std::vector<engine::Ref<GameObject>>& pool,
                               const Template& plantilla, bool resetImage) {
    CrearPools();
    for (auto& object : pool) {
        // Checks the object's own flag, so one handed out under a hidden parent still counts as
        // taken.
        if (!object || object->activeSelf()) continue;
        object->SetActive(true);
        // A reused object still shows the sprite of its last use, so normal ones go back to the
        // default background. Purchase objects keep theirs.
        if (resetImage)
            if (auto* image = object->GetComponentInChildren<engine::ui::Image>(true))
                if (auto* refs = ReferenciasGraficasManager::Instance())
                    image->sprite = refs->BtnElementoFondo();
        return object.get();
    }
    // No free object is left: without permission to grow, a template or a container, the caller
    // gets null.
    if (!willGrow || !plantilla || !CurrentParent()) return nullptr;
    GameObject* made = plantilla(CurrentParent());
    // The new object joins the pool, so the next setParentName frees it for reuse.
    pool.emplace_back(made);
    return made;
}

GameObject* ObjetPooler::getPooledObject(const std::string& /*newTheme*/) {
    return Tomar(pooledObjects, pooledObject, true);
}

GameObject* ObjetPooler::getPooledObjectComprar(const std::string& /*newTheme*/) {
    return Tomar(pooledObjectsComprar, pooledObjectCompra, false);
}
