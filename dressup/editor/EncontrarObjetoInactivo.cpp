/*
 * Searches an object tree by recursing through each Transform's children and stops at the first
 * match, so among duplicate names the earliest in preorder wins.
 */
#include "dressup/editor/EncontrarObjetoInactivo.h"

#include "engine/scene/GameObject.h"

engine::GameObject* EncontrarObjetoInactivo::EncontrarObjeto(engine::GameObject* parent,
                                                             std::string_view name) {
    if (!parent) return nullptr;
    if (parent->name == name) return parent;
    for (engine::Transform* child : parent->transform()->children())
        if (auto* found = EncontrarObjeto(child->gameObject(), name)) return found;
    return nullptr;
}
