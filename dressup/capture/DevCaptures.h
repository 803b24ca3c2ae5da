#pragma once
// Development aids of the pictures: a full-screen capture and a frame that
// follows the character's place on the screen. They keep their files only
// inside the authoring environment, so in our builds they leave nothing.

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class RectTransform;
}

class PngUploaderCapture : public engine::Component {
    ENGINE_COMPONENT("PngUploaderCapture")
public:
    void CapturaCompleta();
};

class RecuadroPersonaje : public engine::Component {
    ENGINE_COMPONENT("RecuadroPersonaje")
public:
    engine::Ref<engine::ui::RectTransform> myTrasform;
    bool whileActive = false;
    float proporcion = 0;
    bool esTablet = false;
    std::string nombreArchivo = "hola";
    // The frame's screen point, computed once a second while whileActive.
    engine::Vector2 puntoEnPantalla;

    // The frame's own screen rectangle, kept as `nombreArchivo` only when authoring.
    void Capturar();

protected:
    void Start() override;
};
