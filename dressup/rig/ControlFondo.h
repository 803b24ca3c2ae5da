/*
 * Declares the component that holds both pictures and changes them by item name, or by a ready
 * sprite for the background.
 */
#pragma once
// The room's background and floor pictures behind the characters.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Image;
}

class ControlFondo : public engine::Component {
    ENGINE_COMPONENT("ControlFondo")
public:
    engine::Ref<engine::ui::Image> fondo;
    engine::Ref<engine::ui::Image> piso;
    // Shown in place of a picture when its name is empty or "none".
    engine::ui::SpritePtr mascara;
    engine::ui::SpritePtr subirFondo;

    void OcultarFondo();
    void MostrarFondo();
    void ponerFondo(const std::string& nombre);
    // Puts the given sprite on as it is, without the name rules of the other overload.
    void ponerFondo(const engine::ui::SpritePtr& imagen);
    void ponerPiso(const std::string& nombre);
    void ponerPisoFondo(const std::string& fondoNombre, const std::string& pisoNombre);
};
