#pragma once
// The board's slots: built from the stored board when the scene is made, one
// more on request (up to 16), and the whole board written back on every
// pause and resume of the app and before the scene switches to the dress-up
// scene. A cat being dragged is saved in the slot it came from.

#include <string>
#include <vector>

#include "data/records/EspacioJuego.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "services/scenes/EspaciosManagerBase.h"

class EspaciosManager : public EspaciosManagerBase {
    ENGINE_COMPONENT("EspaciosManager")
public:
    static constexpr int kMaxSlots = 16;

    static EspaciosManager* Instance() { return Registration::Get(); }

    // Set in the scene.
    engine::Ref<engine::GameObject> panelEspacios;  // parent of every slot
    std::string espacioPrefab;                      // the slot template's prefab path
    engine::Ref<engine::GameObject> AgregarEspacioButton;

    std::vector<EspacioJuego> EspaciosJuego;  // as read at the start

    void colocarEspacios();
    void agregarEspacio();
    void guardarEspacios() override;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::GameObject* NuevoEspacio(const std::string& name);
    using Registration = engine::SceneInstance<EspaciosManager, engine::Wins::First>;
};
