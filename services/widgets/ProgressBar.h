#pragma once
// A fill bar: every frame the fill image shows the current value over the
// maximum. A bar whose maximum is 0 shows empty rather than an undefined
// fill.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class ProgressBar : public engine::Component {
    ENGINE_COMPONENT("ProgressBar")
public:
    engine::Ref<engine::ui::Image> _mascara;
    float _valorMaximo = 0;
    float _valorActual = 0;

    // The fill image's current fill amount (0 without one).
    float PorcentajeLlenado() const;
    // Sets the fill at once; the next frame's step puts current / maximum back.
    void ActualizarProgressBar(float percent);
    // Current / maximum, or 0 when that is not a number one can fill with.
    float FillFraction() const;

protected:
    void Awake() override {}
    void Start() override;
    void Update() override;
    void FixedUpdate() override {}
};
