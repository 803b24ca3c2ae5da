#pragma once
// The gift bar: correct taps fill it, and each time it is full (checked on
// the physics step) one gift is counted, up to the most gifts of a game. The
// count lives only in its label.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ProgressBarRecompenza : public engine::Component {
    ENGINE_COMPONENT("ProgressBarRecompenza")
public:
    static constexpr double kGiftFlashSeconds = 0.6;

    // Set by the scene.
    engine::Ref<engine::ui::Text> _cantidadRecompenzas;
    engine::Ref<engine::ui::Image> _mascara;
    engine::Ref<engine::ui::Image> _relleno;
    int _cantidadRecompenzasMaximas = 3;
    int _valorMinimo = 0;
    int _valorMaximo = 10;

    // Each gift counted; the mascot cheers.
    engine::Event<> ThingHappened;

    // Correct taps since the bar last emptied.
    float ValorActual() const { return _valorActual; }
    void CalcularPorcentajeRelleno();
    // Adds `cantidad` correct taps and refreshes the fill.
    void SumarProgresoRecompenza(int cantidad);
    // The gift count read back from the label (0 when it doesn't read).
    int ObtenerCantidadRecompenzas() const;
    void ocultarImgRegalo();
    void SetTofflinHappy() { ThingHappened.Invoke(); }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    float _valorActual = 0;

    void ContarRegalo();
};
