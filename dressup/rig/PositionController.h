#pragma once
// The positioning frame over the active layer: shown by a tap on the
// position button, dragged to move the layer freely; the layer can also be
// flipped and put back at its initial position. Any category change and a
// save hide the frame.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
class DragAndDropDressUp;

class PositionController : public engine::Component {
    ENGINE_COMPONENT("PositionController")
public:
    bool activo = false;
    engine::Ref<engine::GameObject> recuadro;  // the positioning frame
    DragAndDropDressUp* myDragger = nullptr;
    std::string panelActivo;
    bool SeActivaronBotones = false;
    std::vector<engine::Ref<engine::GameObject>> botones;

    void moverLibreCategoria();
    void ponerLibreCategoria(const std::string& categoria);
    void quitarLibreCategoria(const std::string& categoria);
    void girarPosicion();
    void resetearPosicion();
    void quitarRecuadro();
    void cambiarCategoria();
    void ActivarBotonesEditor();

protected:
    void Start() override;
};
