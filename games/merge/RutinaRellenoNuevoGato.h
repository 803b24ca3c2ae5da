#pragma once
// The new-cat refill: on every physics step the fill grows by the step's time
// over the refill time; once full it asks for a spawn 0.7 s later, again and
// again until one succeeds (the board may be full, or a cat dragged).

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class RutinaRellenoNuevoGato : public engine::Component {
    ENGINE_COMPONENT("RutinaRellenoNuevoGato")
public:
    static constexpr double kSpawnDelay = 0.7;

    engine::Ref<engine::ui::Image> mascara;  // set in the scene
    float valorMaximo = 7;
    float valorActual = 0;

    float PorcentajeLlenado() const { return mascara ? mascara->fillAmount() : 0; }
    bool ReproducirAnimacionAlerta() const { return reproducirAnimacionAlerta; }
    void ReproducirAnimacionAlerta(bool value) { reproducirAnimacionAlerta = value; }
    int contadorDeAlertasActual() const { return contadorDeAlertas; }

    void SumarUnSegundoValorActual() { valorActual += 1; }
    void ReiniciarConteoParaNuevoGato() { valorActual = 0; }
    // Never down to 0 or below: the refill would then divide by nothing.
    void RestarValorMaximo(int seconds);
    void contadorMAsUno() { contadorDeAlertas += 1; }
    void PedirSpawnNewCat();

protected:
    void FixedUpdate() override;

private:
    engine::Routine EsperarSpawn();

    bool estaAnimado = false;
    bool reproducirAnimacionAlerta = true;
    bool corutinaActiva = false;
    int contadorDeAlertas = 0;
};
