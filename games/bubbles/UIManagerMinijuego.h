/*
 * Holds the scene's references to panels, buttons, pictures and texts, together with the methods
 * that switch them. The game methods follow the course of a game, from the chosen world through
 * play to its end, and the reward methods then fill, reopen and close the reward panel. Other code
 * gets the component from Instance and reads some widgets through accessors, whose pointers are
 * null when the reference is unset.
 */
#pragma once
// The bubble-game scene's panels: the world chooser, the rest countdown, the
// tap-to-start prompt, the game's bars and target, and the reward panel on
// which the gifts are handed out after a game.

#include <vector>

#include "data/records/CoinType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/GiftType.h"

class CurrencyManager;
class ParticleSystemManager;
class ProgressBarRecompenza;

class UIManagerMinijuego : public engine::Component {
    ENGINE_COMPONENT("UIManagerMinijuego")
public:
    // Positions in two different lists: 0 to 2 index _buttonRecibirRegalo, while 3 indexes
    // _imageRecibirRegalo, which therefore needs at least four entries for the item picture to
    // show.
    static constexpr int BTN_RECIBIR_REGALOS = 0;
    static constexpr int BTN_RECIBIR_MONEDAS = 1;
    static constexpr int BTN_NO_RECIBIR = 2;
    static constexpr int IMG_ITEM = 3;
    // Seconds from the isClose trigger to the panel being switched off; a longer closing animation
    // would be cut short.
    static constexpr double kCerrarPanel = 0.5;
    static constexpr const char* kMejorSuerte = "Better luck next time";

    using Obj = engine::Ref<engine::GameObject>;
    // Set by the scene.
    Obj _panelGameplay, _panelMenuMinijuego, _tapToStartText;
    Obj _ObjetivoImg, _ProgressBarJuego, _ProgressBarRecompenzas;
    Obj esperaPanel;
    engine::Ref<ProgressBarRecompenza> _progressBarRewardsDesbloqueados;
    Obj _imgRegalo, _txtRegalo;
    Obj _panelRecompenzas;
    Obj salirMiniJuegoButton, siguienteRegaloJuegoButton;
    // The order must match the BTN_ constants, or the wrong button is offered for a gift.
    std::vector<Obj> _buttonRecibirRegalo;  // gift box, chest, no gift
    std::vector<Obj> _imageRecibirRegalo;   // the won item's picture at IMG_ITEM
    engine::Ref<engine::ui::Image> _SpriteRecibirRegalo;
    // Entries that are absent or unset are skipped by SetRewardText, so a shorter list loses text
    // but does not fail.
    std::vector<engine::Ref<engine::ui::Text>> _RecompenzasText;  // main, second line, hearts
    Obj _panelSeleccionMundo;
    std::vector<engine::Ref<engine::ui::Image>> _imgsMundo;
    std::vector<engine::Ref<engine::ui::Text>> _MundoText;
    Obj _PanelAwakeCountdown;
    engine::Ref<engine::ui::Image> _ProgressBarCountDown;
    engine::Ref<engine::ui::Text> _ProgressBarCountDownText;
    // The bubbles are children of the spawner, so switching this object off hides them as well.
    Obj _spawnerObject;  // the bubble spawner's object

    // Both are null until Start has run, and stay null if the manager did not exist then.
    engine::Ref<CurrencyManager> currencyManager;
    engine::Ref<ParticleSystemManager> psManager;
    // Go by the values, not the names: these are seconds, and dosSegundos is 1.5. Keep it below
    // TresSegundos, or the restart begins before the waiting panel appears.
    double dosSegundos = 1.5, TresSegundos = 2, medioSegundo = 0.5;

    // Null until an instance has claimed the registration in Awake, so callers need to check.
    static UIManagerMinijuego* Instance() { return Registration::Get(); }

    engine::GameObject* AnimRegalo() const { return _imgRegalo.get(); }
    engine::GameObject* TxtRegalo() const { return _txtRegalo.get(); }
    engine::GameObject* PanelSeleccionMundo() const { return _panelSeleccionMundo.get(); }
    // The three list accessors return the lists themselves, so a caller's change is kept here.
    std::vector<engine::Ref<engine::ui::Image>>& ImgsMundo() { return _imgsMundo; }
    std::vector<engine::Ref<engine::ui::Text>>& MundoText() { return _MundoText; }
    std::vector<engine::Ref<engine::ui::Text>>& RegalosTxt() { return _RecompenzasText; }
    engine::GameObject* PanelAwakeCountdown() const { return _PanelAwakeCountdown.get(); }
    engine::ui::Image* ProgressBarCountDown() const { return _ProgressBarCountDown.get(); }
    engine::ui::Text* ProgressBarCountDownText() const { return _ProgressBarCountDownText.get(); }

    // Around a game.
    void SePuedeIniciarJuego();
    void IniciarMinijuegoSeleccionado();
    void IniciarGameplayMinijuego();
    void FinalizarGameplayMinijuego();
    void EsconderItemsDeJuego();
    void AbrirPanelSeleccionarMundo();
    void ActivarGameplay();
    void AbrirEscenaDressup();
    void establecerBotonRecibirMonedas();
    void MostrarAds();
    void ColocarGanancia(engine::Vector2 posicion, CoinType coin);

    // The reward panel.
    void EstablecerInterfazParaRecibirRegalo(GiftType gift);
    void EstablecerInterfazParaAbrirRegalo();
    void abrirPanelRecompenzas();
    void activarBotonRegalo(int index);
    void ActivarBtnSiguiente(bool hayRegalos);
    void ColocarSpriteRegalo(const engine::ui::SpritePtr& sprite);
    void ponerTextoRegalos(const std::string& txt);
    void AbrirRecompenzas();
    // Hides the panel at once; CerrarRecompenzas uses it as the target of its timer.
    void CerrarRegalos_anim();
    void CerrarRecompenzas();
    void CambiarRewardsGainedText(int cantidadRewards);
    void NoRecibirRegalo();
    void FinalizarMostrarRecompenzas();
    void ReiniciarGameplayMinijuego();
    void SumarUnoDailyTaskById(int idDailyTask);

protected:
    void Awake() override;
    void Start() override;

private:
    using Registration = engine::SceneInstance<UIManagerMinijuego, engine::Wins::First>;

    static void Show(const Obj& object, bool shown);
    void SetRewardText(size_t index, const std::string& text);
    // Started together by MostrarAds; each waits for its own delay before it acts.
    engine::Routine Reiniciar();
    engine::Routine MostrarEspera();
};
