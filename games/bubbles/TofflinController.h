#pragma once
// Shows the mascot variant of the chosen world (templates by world index,
// each made once per scene load and reused), in the current mood.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class TofflinAnimController;

class TofflinController : public engine::Component {
    ENGINE_COMPONENT("TofflinController")
public:
    std::vector<std::string> tofflinsRef;  // prefab paths by world index; set by the scene
    std::vector<engine::Ref<engine::GameObject>> tofflinsCreados;
    int indiceActual = 0;
    engine::Ref<TofflinAnimController> _myAnimController;

    void cambiarTofflin(int indice);

protected:
    void Awake() override;
    void OnEnable() override;
};
