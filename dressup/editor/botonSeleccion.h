#pragma once
// The images of the category buttons, normal and selected, by category.
// Loaded once on the first frame and kept across scene loads.

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Sprite.h"

class botonSeleccion : public engine::Component {
    ENGINE_COMPONENT("botonSeleccion")
public:
    static botonSeleccion* Instance() { return Registration::Get(); }

    std::vector<engine::ui::SpritePtr> normales;
    std::vector<engine::ui::SpritePtr> seleccionados;

    engine::ui::SpritePtr devolverBotonSeleccionado(std::string_view categoria, bool seleccionado);
    static int categoriaR(std::string_view categoria);
    void Cargar();

protected:
    void Awake() override;
    void Start() override { Cargar(); }

private:
    bool loaded_ = false;
    using Registration = engine::SceneInstance<botonSeleccion, engine::Wins::First>;
};
