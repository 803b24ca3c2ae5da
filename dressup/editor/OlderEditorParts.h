#pragma once
// Early editor parts kept with the editor, which nothing in the game calls: a
// single-pool button pooler, an early option handler, and the empty
// purchase-items component.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

// One pool of option buttons (50 by default, growing) under one container.
class ObjectPooler : public engine::Component {
    ENGINE_COMPONENT("ObjectPooler")
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    Template pooledObject;
    int pooledAmount = 50;
    bool willGrow = true;
    engine::Ref<engine::GameObject> parent;  // the container
    engine::ui::SpritePtr basicImg;          // put back on a button taken from the pool
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;

    // Renames the container "PANEL" + theme, scrolls it to the top-left and
    // hides every pooled button.
    void setParentName(const std::string& newTheme);
    // The first hidden button, shown with the basic image; a new one when all are
    // in use and the pool grows; none otherwise.
    engine::GameObject* getPooledObject();

protected:
    void Start() override;

private:
    engine::GameObject* Nuevo();
};

// The early option handler.
class OpcionSeleccionada : public engine::Component {
    ENGINE_COMPONENT("OpcionSeleccionada")
public:
    // The resource sprite "fondo1" on the object named "Fondo" (its name logged).
    void CambiarFondo();
    // "Sprites/" + category + "/" + the selected control's name on the object
    // named after the category.
    void CambiarItem(const std::string& categoria);
    void CrearDragables() {}
    void popo() {}
};

// The purchase-items component of the early editor: no behaviour.
class ControlItemsDeCompra : public engine::Component {
    ENGINE_COMPONENT("ControlItemsDeCompra")
};
