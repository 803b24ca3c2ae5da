/*
 * Keeps the scene references, the pending reward and the delays that the results sequence works
 * from. Other code reaches the component through Instance(), reports each catch with the two
 * actualizar methods and ends the game with FinalizarGameplayMinijuego. The rest of the payout
 * then runs from the exit button.
 */
#pragma once
// The balloon game's labels and results: the take shown as it is caught,
// then the results panel whose exit control credits the coins as hearts and
// the diamonds as stars and returns to the dress-up scene.

#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UIManagerGatoFlotador : public engine::Component {
    ENGINE_COMPONENT("UIManagerGatoFlotador")
public:
    // Seconds a catch effect stays visible.
    static constexpr double kFlash = 0.3;
    // Id of the daily task that gains one step when a game ends; it is searched for in the Merge
    // list.
    static constexpr int kTareaJugar = 4;
    static constexpr int kEscenaDressUp = 1;
    // Tint the exit button gets once it has been pressed.
    static inline const engine::Color kSalirUsado{0.9f, 0.7f, 0.7f, 1};

    using Obj = engine::Ref<engine::GameObject>;
    using Label = engine::Ref<engine::ui::Text>;
    using Fx = engine::Ref<engine::ParticleSystem>;
    // Set by the scene.
    Label monedas, diamantes;
    Obj monedasAnim, diamantesAnim;
    Obj recompenzasPanel, esperaPanel;
    Label monedasGanadas, diamantesGanados, monedasActuales, diamantesActuales;
    Obj monedasGanadasAnim, diamantesGanadosAnim;
    Obj tapToStart;
    Fx particulasDiamantes, particulasMonedas, particulasRecogerItem;
    Obj particulasConfetti;
    engine::Ref<engine::ui::Button> salirMiniJuegoButton;

    // Reward waiting to be credited. FinalizarGameplayMinijuego sets it and Acreditar reads it
    // after its delay, so it must not change in between.
    int monedasCantiad = 0, diamantesCantiad = 0;
    // Seconds after the exit press. Go by the values, not the names: dosSegundos holds 1.5.
    double dosSegundos = 1.5, TresSegundos = 2, medioSegundo = 0.5;

    // Can be null, for instance before an instance has claimed the registration in Awake.
    static UIManagerGatoFlotador* Instance() { return Registration::Get(); }
    engine::GameObject* TapToStart() const { return tapToStart.get(); }
    engine::ParticleSystem* ParticulasRecogerItem() const { return particulasRecogerItem.get(); }

    void actualizarMonedas(const std::string& cantidad);
    void actualizarDiamantes(const std::string& cantidad);
    void AbrirRecompenzaPanel();
    void CerrarRecompenzaPanel();
    void FinalizarGameplayMinijuego(int diamantes, int monedas);
    void recibirMonedasYDiamantes();
    void SumarUnoDailyTaskById(int idDailyTask);
    void CambiarEscena();

protected:
    void Awake() override;

private:
    using Registration = engine::SceneInstance<UIManagerGatoFlotador, engine::Wins::First>;

    void Flash(const Obj& flash);
    void MostrarSaldos();
    engine::Routine Acreditar();
    engine::Routine Salir();
    engine::Routine MostrarEspera();
};
