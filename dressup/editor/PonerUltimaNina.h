#pragma once
// The last saved character shown on a screen of its own (the start screen):
// on its first frame a base rig takes the drawing order, flips, items, colours
// and positions of the character saved last.

#include <optional>
#include <string>

#include "data/records/Personaje.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

class PonerUltimaNina : public engine::Component {
    ENGINE_COMPONENT("PonerUltimaNina")
public:
    // The base rig: its direct children are the layers ("sueter_0" under
    // "sueter", "cuerpo_1" under "cuerpo").
    engine::Ref<engine::GameObject> _personajeBase;
    engine::Ref<engine::GameObject> _personaje;
    engine::ui::SpritePtr _ManosSimples, _ManosMedias, _Mascara;
    std::string itemsColor = "cejas_cuernos_alas_cabelloFrente_cabelloAtras_colitas_cuerpo";

    // Puts `personaje` on the base rig (what the first frame does with the last saved one).
    void Poner(const Personaje& personaje);

protected:
    void Start() override;

private:
    engine::GameObject* Capa(const std::string& nombre) const;
    void Vestir(const std::string& categoria, const std::string& nombre);
    void Ordenar(const std::vector<std::string>& orden);
};
