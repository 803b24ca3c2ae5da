#pragma once
// The merge scene's holder of the board editor: it has the slots built as
// soon as the scene is made and keeps the first slot as the selected one.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class EspaciosManager;

class EditSceneManager : public engine::Component {
    ENGINE_COMPONENT("EditSceneManager")
public:
    // The last one created.
    static EditSceneManager* current() { return Registration::Get(); }

    engine::Ref<EspaciosManager> espacioManager;  // set in the scene
    engine::Ref<engine::GameObject> GatoSeleccionado;
    std::string EsCamaoFondo;

protected:
    using Registration = engine::SceneInstance<EditSceneManager, engine::Wins::Last>;
    void Awake() override;
};
