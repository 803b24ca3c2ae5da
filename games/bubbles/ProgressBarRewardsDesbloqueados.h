#pragma once
// The shown world's item bar: items won over the world's total, labelled
// total first ("120/15").

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ProgressBarRewardsDesbloqueados : public engine::Component {
    ENGINE_COMPONENT("ProgressBarRewardsDesbloqueados")
public:
    engine::Ref<engine::ui::Image> _relleno;                  // set by the scene
    engine::Ref<engine::ui::Text> _rewardsDesbloqueadosText;  // set by the scene
    std::string _nombreMundoActual;
    float _valorMaximo = 0;
    float _valorActual = 0;

    void cambiarMundo(const std::string& nombre);
    void actualizarRelleno();

protected:
    void Start() override;
    void OnEnable() override;
};
