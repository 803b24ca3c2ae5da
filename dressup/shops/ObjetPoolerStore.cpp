/*
 * Keeps one list of views per shop and lends them by visibility: an inactive view is free, an
 * active one is in use. Awake fills the lists in advance, Pooled hands out the first free view,
 * and ResetAll frees them again. The caller must activate a view before asking for the next, or it
 * gets the same one twice.
 */
#include "dressup/shops/ObjetPoolerStore.h"

#include "engine/ui/ScrollRect.h"

void ObjetPoolerStore::Awake() {
    Registration::Claim(this);
    for (bool clothing : {true, false}) {
        if (!Parent(clothing)) continue;
        for (int i = 0; i < pooledAmount; ++i) {
            if (engine::GameObject* view = NewView(clothing)) view->SetActive(false);
        }
    }
}

engine::GameObject* ObjetPoolerStore::NewView(bool clothing) {
    engine::GameObject* parent = Parent(clothing);
    if (!pooledObjectStore || !parent) return nullptr;
    engine::GameObject* view = pooledObjectStore(parent);
    if (view) Pool(clothing).emplace_back(view);
    return view;
}

engine::GameObject* ObjetPoolerStore::Pooled(bool clothing) {
    for (auto& view : Pool(clothing)) {
        if (view && !view->activeSelf()) return view.get();
    }
    // With nine views all active, a tenth request adds one, or gives null when willGrow is false.
    return willGrow ? NewView(clothing) : nullptr;
}

void ObjetPoolerStore::ResetAll(bool clothing) {
    engine::GameObject* parent = Parent(clothing);
    if (!parent) return;
    if (auto* scroll = parent->GetComponentInParent<engine::ui::ScrollRect>()) {
        scroll->SetVerticalNormalizedPosition(1);
    }
    for (auto& view : Pool(clothing)) {
        if (!view) continue;
        view->transform()->SetParent(parent->transform(), false);
        view->SetActive(false);
    }
}

engine::GameObject* ObjetPoolerStore::GetThisChildClothing(const std::string& name,
                                                           bool esClothing) {
    // Visibility is not tested, so a hidden view still bearing the name matches.
    for (auto& view : Pool(esClothing)) {
        if (view && view->name == name) return view.get();
    }
    return nullptr;
}

void ObjetPoolerStore::hideThisChildClothing(const std::string& name, bool esClothing) {
    if (engine::GameObject* view = GetThisChildClothing(name, esClothing)) view->SetActive(false);
}
