/*
 * Sets the room's background and floor sprites from item names, and shows or hides the background
 * object. Empty names and "none" select the blank sprite, while other names become resource paths.
 * Each picture is handled separately, so a missing one does not stop the other from being set.
 */
#include "dressup/rig/ControlFondo.h"

#include "dressup/editor/ItemText.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void ControlFondo::OcultarFondo() {
    if (fondo) fondo->gameObject()->SetActive(false);
}

void ControlFondo::MostrarFondo() {
    if (fondo) fondo->gameObject()->SetActive(true);
}

// Any name containing "_0" loads "fondo_0"; others, such as "fondo_3", load
// "Sprites/fondo/fondo_3".
void ControlFondo::ponerFondo(const std::string& nombre) {
    if (!fondo) return;
    if (nombre.empty() || nombre == "none")
        fondo->sprite = mascara;
    else if (dressup::Contains(nombre, "_0"))
        fondo->sprite = engine::render::SpriteLibrary::Load("Sprites/fondo/fondo_0");
    else
        fondo->sprite = engine::render::SpriteLibrary::Load("Sprites/fondo/" + nombre);
}

void ControlFondo::ponerFondo(const engine::ui::SpritePtr& imagen) {
    if (fondo) fondo->sprite = imagen;
}

// Unlike the background, the floor also takes the name "mascara" as blank.
void ControlFondo::ponerPiso(const std::string& nombre) {
    if (!piso) return;
    if (nombre.empty() || nombre == "none" || nombre == "mascara")
        piso->sprite = mascara;
    else
        piso->sprite = engine::render::SpriteLibrary::Load("Sprites/piso/" + nombre);
}

void ControlFondo::ponerPisoFondo(const std::string& fondoNombre, const std::string& pisoNombre) {
    ponerFondo(fondoNombre);
    ponerPiso(pisoNombre);
}
