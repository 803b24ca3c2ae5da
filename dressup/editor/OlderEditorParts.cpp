/*
 * Keeps one container's option buttons in a reusable pool, and changes the pictures of scene
 * objects found by name. The pool is filled with hidden buttons on the first frame; a caller then
 * renames the container for a theme, which hides all pooled buttons, and takes buttons one at a
 * time. The option handler loads a sprite by resource path and puts it on the named object's
 * Image.
 */
#include "dressup/editor/OlderEditorParts.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

engine::ui::Image* ImagenDe(const std::string& nombre) {
    engine::GameObject* objeto = engine::GameObject::Find(nombre);
    return objeto ? objeto->GetComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

void ObjectPooler::Start() {
    for (int i = 0; i < pooledAmount; ++i)
        if (engine::GameObject* boton = Nuevo()) boton->SetActive(false);
}

// Without a template or container nothing is made. A new button joins the pool but keeps the
// active state its template gave it, so Start hides it afterwards.
engine::GameObject* ObjectPooler::Nuevo() {
    if (!pooledObject || !parent) return nullptr;
    engine::GameObject* boton = pooledObject(parent.get());
    if (boton) pooledObjects.emplace_back(boton);
    return boton;
}

void ObjectPooler::setParentName(const std::string& newTheme) {
    if (!parent) return;
    parent->name = "PANEL" + newTheme;
    if (auto* scroll = parent->GetComponentInParent<engine::ui::ScrollRect>())
        scroll->SetNormalizedPosition({0, 1});
    // Hiding a button also frees it: getPooledObject treats an inactive button as available.
    for (auto& boton : pooledObjects)
        if (boton) boton->SetActive(false);
}

engine::GameObject* ObjectPooler::getPooledObject() {
    for (auto& boton : pooledObjects) {
        if (!boton || boton->activeSelf()) continue;
        boton->SetActive(true);
        if (auto* image = boton->GetComponent<engine::ui::Image>()) image->sprite = basicImg;
        return boton.get();
    }
    return willGrow ? Nuevo() : nullptr;
}

void OpcionSeleccionada::CambiarFondo() {
    engine::ui::SpritePtr sprite = engine::render::SpriteLibrary::Load("fondo1");
    if (engine::ui::Image* fondo = ImagenDe("Fondo")) fondo->sprite = sprite;
    engine::Log::Info(sprite ? sprite->name : "fondo1 is not a resource");
}

void OpcionSeleccionada::CambiarItem(const std::string& categoria) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* elegido = events ? events->currentSelectedGameObject() : nullptr;
    engine::ui::Image* capa = ImagenDe(categoria);
    // Both the selected control and the layer must exist. Category "falda" with a control named
    // "falda_3" loads "Sprites/falda/falda_3".
    if (!elegido || !capa) return;
    capa->sprite =
        engine::render::SpriteLibrary::Load("Sprites/" + categoria + "/" + elegido->name);
}
