#pragma once
// The index of the editor character's layer objects: one image object per
// category under the root "Personaje", drawn in sibling order. Looks up a
// layer or a sub-part ("sueter_0"), reads the drawing order as names, puts
// a saved order back on the editor character or a room character, and moves
// the active layer one step in the drawing order.
//
// The instance of the scene being shown is the one in use: every dress-up
// scene's index registers itself when created, so after a reload the new
// scene's layers are the ones found.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class GameObject;
}

class moverCapa : public engine::Component {
    ENGINE_COMPONENT("moverCapa")
public:
    static moverCapa* Instance() { return Registration::Get(); }

    std::vector<std::string> capasActuales;
    engine::Ref<engine::GameObject> personajeActual;
    engine::Ref<engine::GameObject> personaje;
    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::GameObject> menuPos;
    std::vector<engine::Ref<engine::GameObject>> layers;
    std::map<std::string, int, std::less<>> nombrelayer;
    engine::Ref<engine::GameObject> fondo;
    engine::Ref<engine::GameObject> piso;
    // Holder of the room's characters: a room character is its direct child.
    engine::Ref<engine::GameObject> personajesEscena;

    engine::GameObject* obtenerItem(std::string_view nombre);
    engine::GameObject* obtenerItem(std::string_view nombre, engine::GameObject* raiz);
    std::vector<std::string> ObtenerOrdenCapas();
    void ordenarCapas(const std::vector<std::string>& orden, std::string_view nombreRaiz);
    void ordenarCapas(const std::vector<std::string>& orden, engine::GameObject* raiz);
    void ReestablecerCapas();
    void moverCapaAbajo();
    void moverCapaArriba();
    void mostrarMenu();
    void mostrarMenuPos();

    // "Personaje" is the editor character; any other name a room character.
    engine::GameObject* Raiz(std::string_view nombre) const;
    // Builds the layer list now when it is not built yet.
    void ConstruirCapas();

protected:
    void Awake() override;
    void Start() override { ConstruirCapas(); }
    int ExecutionOrder() const override { return -20; }

private:
    engine::GameObject* CapaDelPanel() const;
    bool built_ = false;
    using Registration = engine::SceneInstance<moverCapa, engine::Wins::Last>;
};
