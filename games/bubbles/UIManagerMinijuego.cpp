/*
 * Switches the bubble scene's panels as a game moves from choosing a world, through the countdown
 * and the tap prompt, to play and the rewards. Show skips unset references, so a missing panel
 * does not stop the rest of a change. Coins, levels, gifts and scene loading are left to their
 * managers. After the rewards, FinalizarMostrarRecompenzas deals with a level-up first, then with
 * won clothing, and restarts the scene when neither is pending.
 */
#include "games/bubbles/UIManagerMinijuego.h"

#include "data/DatabaseManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/GiftManager.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/neighbours/AdManager.h"
#include "services/progression/LevelPresenter.h"
#include "services/scenes/SceneGameManager.h"

namespace {
// SumarUnoDailyTaskById looks this id up among the Merge tasks.
constexpr int kTareaJugar = 4;

void SetOtrosPaneles(bool value) {
    if (GameplayManager* game = GameplayManager::Instance()) game->OtrosPanelesActivos(value);
}
}  // namespace

// The first instance to register stays; a later one destroys its own object and leaves the
// registration as it was.
void UIManagerMinijuego::Awake() {
    if (Registration::Get() && Registration::Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
}

void UIManagerMinijuego::Start() {
    // Looked up once. Where a manager was absent, ColocarGanancia and abrirPanelRecompenzas skip
    // its coins or effects.
    currencyManager = CurrencyManager::InstanceOrNull();
    psManager = ParticleSystemManager::InstanceOrNull();
    if (!_panelGameplay) engine::Log::Error("_panelGameplay es NULL :: Asignar en el inspector");
    if (!_panelMenuMinijuego)
        engine::Log::Error("_panelMenuMinijuego es NULL :: Asignar en el inspector");
    if (!_tapToStartText) engine::Log::Error("_tapToStartText es NULL :: Asignar en el inspector");
    if (!_progressBarRewardsDesbloqueados)
        engine::Log::Error("_progressBarRewardsDesbloqueados es NULL :: Asignar en el inspector");
}

void UIManagerMinijuego::Show(const Obj& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void UIManagerMinijuego::SetRewardText(size_t index, const std::string& text) {
    if (index < _RecompenzasText.size() && _RecompenzasText[index])
        _RecompenzasText[index]->text = text;
}

// Undoes the waiting state that IniciarMinijuegoSeleccionado sets, where the countdown shows and
// the tap prompt is hidden.
void UIManagerMinijuego::SePuedeIniciarJuego() {
    Show(_tapToStartText, true);
    Show(_PanelAwakeCountdown, false);
}

void UIManagerMinijuego::IniciarMinijuegoSeleccionado() {
    SetOtrosPaneles(false);
    Show(_panelRecompenzas, false);
    Show(_tapToStartText, false);
    Show(_ProgressBarJuego, false);
    Show(_panelSeleccionMundo, false);
    Show(_panelGameplay, true);
    Show(_panelMenuMinijuego, true);
    Show(_PanelAwakeCountdown, true);
}

void UIManagerMinijuego::IniciarGameplayMinijuego() {
    Show(_ProgressBarRecompenzas, true);
    Show(_PanelAwakeCountdown, false);
    Show(_tapToStartText, false);
    Show(_ObjetivoImg, true);
    Show(_panelMenuMinijuego, false);
    Show(_ProgressBarJuego, true);
    Show(_panelSeleccionMundo, false);
}

void UIManagerMinijuego::FinalizarGameplayMinijuego() {
    Show(_ProgressBarRecompenzas, false);
    if (AwakeManager* awake = AwakeManager::Instance()) {
        awake->EstablecerTiempoEspera();
        awake->EmpezarConteo();
    }
    Show(_ObjetivoImg, false);
    Show(_ProgressBarJuego, false);
    Show(_panelSeleccionMundo, false);
}

void UIManagerMinijuego::EsconderItemsDeJuego() {
    Show(_spawnerObject, false);
}

void UIManagerMinijuego::AbrirPanelSeleccionarMundo() {
    SetOtrosPaneles(true);
    Show(_panelGameplay, false);
    Show(_panelMenuMinijuego, false);
    Show(_panelRecompenzas, false);
    Show(_panelSeleccionMundo, true);
}

// While the chooser is on screen this does nothing, so the value that AbrirPanelSeleccionarMundo
// passed on stays in force until the chooser has closed.
void UIManagerMinijuego::ActivarGameplay() {
    if (!_panelSeleccionMundo || !_panelSeleccionMundo->activeInHierarchy()) SetOtrosPaneles(false);
}

void UIManagerMinijuego::AbrirEscenaDressup() {
    if (SceneGameManager* scenes = SceneGameManager::InstanceOrNull()) scenes->AbrirEscenaDressup();
}

void UIManagerMinijuego::establecerBotonRecibirMonedas() {
    SumarUnoDailyTaskById(kTareaJugar);
    if (GameplayManager* game = GameplayManager::Instance()) game->GameplayActivo(false);
}

// Both routines start now and run side by side. With the default delays the waiting panel appears
// at 1.5 s and the restart begins at 2 s, so the panel is up for about half a second before it.
void UIManagerMinijuego::MostrarAds() {
    StartCoroutine(Reiniciar());
    StartCoroutine(MostrarEspera());
}

engine::Routine UIManagerMinijuego::Reiniciar() {
    co_await engine::WaitForSeconds{TresSegundos};
    engine::Log::Info("Show ads HERE");
    ReiniciarGameplayMinijuego();
}

engine::Routine UIManagerMinijuego::MostrarEspera() {
    co_await engine::WaitForSeconds{dosSegundos};
    Show(esperaPanel, true);
}

void UIManagerMinijuego::ColocarGanancia(engine::Vector2 posicion, CoinType coin) {
    // Other coin types give neither the effect nor a coin.
    if (coin != CoinType::StandardCurrency && coin != CoinType::PremiumCurrency) return;
    if (ParticleSystemManager* fx = psManager.get()) fx->mostrarPlusOne(posicion.x, posicion.y);
    if (CurrencyManager* coins = currencyManager.get()) coins->AddCoins(1, coin);
}

// A gift of type item gets the gift box button, and other types get the chest. The next and exit
// buttons stay hidden until a later step, such as ActivarBtnSiguiente, shows one of them.
void UIManagerMinijuego::EstablecerInterfazParaRecibirRegalo(GiftType gift) {
    abrirPanelRecompenzas();
    activarBotonRegalo(gift == GiftType::item ? BTN_RECIBIR_REGALOS : BTN_RECIBIR_MONEDAS);
    Show(siguienteRegaloJuegoButton, false);
    Show(salirMiniJuegoButton, false);
}

void UIManagerMinijuego::EstablecerInterfazParaAbrirRegalo() {
    abrirPanelRecompenzas();
    activarBotonRegalo(IMG_ITEM);
}

void UIManagerMinijuego::abrirPanelRecompenzas() {
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    if (ParticleSystemManager* fx = psManager.get()) fx->mostrarConfetti();
    engine::GameObject* panel = _panelRecompenzas.get();
    if (!panel) return;
    // Activating an active panel would change nothing, so a panel that is already open is told
    // through its animator instead.
    if (panel->activeSelf()) {
        if (auto* anim = panel->GetComponentInChildren<engine::Animator>())
            anim->SetTrigger("isOpenAgain");
    } else {
        panel->SetActive(true);
    }
}

// Clears the buttons and the item picture first, so at most one control is left on. IMG_ITEM is
// tested before the button range because it indexes the picture list, not the buttons. An index
// outside both leaves them hidden.
void UIManagerMinijuego::activarBotonRegalo(int index) {
    for (auto& control : _buttonRecibirRegalo) Show(control, false);
    if (static_cast<size_t>(IMG_ITEM) < _imageRecibirRegalo.size())
        Show(_imageRecibirRegalo[IMG_ITEM], false);
    if (index == IMG_ITEM) {
        if (static_cast<size_t>(IMG_ITEM) < _imageRecibirRegalo.size())
            Show(_imageRecibirRegalo[IMG_ITEM], true);
    } else if (index >= 0 && static_cast<size_t>(index) < _buttonRecibirRegalo.size()) {
        Show(_buttonRecibirRegalo[index], true);
    }
}

// One of the two buttons is shown and the other hidden: next while gifts remain, exit once there
// are none.
void UIManagerMinijuego::ActivarBtnSiguiente(bool hayRegalos) {
    Show(siguienteRegaloJuegoButton, hayRegalos);
    Show(salirMiniJuegoButton, !hayRegalos);
}

void UIManagerMinijuego::ColocarSpriteRegalo(const engine::ui::SpritePtr& sprite) {
    if (engine::ui::Image* image = _SpriteRecibirRegalo.get()) image->sprite = sprite;
}

void UIManagerMinijuego::ponerTextoRegalos(const std::string& txt) {
    SetRewardText(0, txt);
}

void UIManagerMinijuego::AbrirRecompenzas() {
    Show(_panelRecompenzas, true);
}

void UIManagerMinijuego::CerrarRegalos_anim() {
    Show(_panelRecompenzas, false);
}

void UIManagerMinijuego::CerrarRecompenzas() {
    if (_panelRecompenzas) {
        if (auto* anim = _panelRecompenzas->GetComponentInChildren<engine::Animator>())
            anim->SetTrigger("isClose");
    }
    // The panel goes off after a delay so that the closing animation has time to show. The timer
    // is set even if no animator was found.
    Invoke("CerrarRegalos_anim", kCerrarPanel, [this] { CerrarRegalos_anim(); });
}

void UIManagerMinijuego::CambiarRewardsGainedText(int cantidadRewards) {
    // A count of 3 reads "x 3".
    SetRewardText(0, "x " + engine::NumberText::FormatInt(cantidadRewards));
}

// Entry 0 is blanked because it may still hold the text of an earlier gift; the message goes into
// entry 1.
void UIManagerMinijuego::NoRecibirRegalo() {
    Show(_panelRecompenzas, true);
    SetRewardText(0, "");
    SetRewardText(1, kMejorSuerte);
    Show(siguienteRegaloJuegoButton, false);
    activarBotonRegalo(BTN_NO_RECIBIR);
    Show(salirMiniJuegoButton, true);
}

// Runs in passes. A pending level-up takes the first pass and its close action calls this method
// again, so the level check is repeated before the clothing check. When clothing was won, this
// pass ends without a restart.
void UIManagerMinijuego::FinalizarMostrarRecompenzas() {
    LevelPresenter* level = LevelPresenter::InstanceOrNull();
    if (level && level->ShowLevelUp()) {
        Show(_panelRecompenzas, false);
        // The action is held by the presenter and may outlive this component, so the weak lifetime
        // is tested before any member is used.
        level->AddActionToCloseRewardPanel([this, alive = Lifetime()] {
            if (!alive.expired()) FinalizarMostrarRecompenzas();
        });
        level->ShowPanelLevelUp();
        return;
    }
    games::GiftManager* gifts = games::GiftManager::Current();
    if (gifts && gifts->HuboRecompenzaDeRopa()) {
        Show(_panelRecompenzas, true);
        gifts->MostrarRecompenzasRecolectadas();
        return;
    }
    ReiniciarGameplayMinijuego();
}

void UIManagerMinijuego::ReiniciarGameplayMinijuego() {
    CerrarRecompenzas();
    // Counted before the restart is requested, so this game is already included when the scene
    // manager runs.
    if (AdManager* ads = AdManager::InstanceOrNull()) ads->IncreaseCounterGameplayForAds();
    if (SceneGameManager* scenes = SceneGameManager::InstanceOrNull())
        scenes->ReiniciarEscenaMinijuegoAd();
}

void UIManagerMinijuego::SumarUnoDailyTaskById(int idDailyTask) {
    DatabaseManager& db = DatabaseManager::Instance();
    for (const DailyTask& task : db.ObtenerTodosDailyTask(TypeDailyTask::Merge)) {
        if (task.idDailyTask != idDailyTask) continue;
        // Progress of 2 out of 3 goes up; 3 out of 3, or a claimed task, is left alone.
        if (!task.reclamado && task.progresoActual < task.progresoMaximo)
            db.SumarUnoDailyTaskById(idDailyTask, TypeDailyTask::Merge);
        // Ids are taken as unique: the first match ends the search, whether or not it was raised.
        return;
    }
}
