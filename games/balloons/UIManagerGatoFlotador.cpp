/*
 * Shows the balloon game's running take, then pays it out through the results panel.
 * FinalizarGameplayMinijuego stores both amounts in fields, opens the panel and wires the exit
 * button to recibirMonedasYDiamantes. That press starts three coroutines side by side: Acreditar
 * writes the reward to the database, MostrarEspera covers the screen and Salir loads the next
 * scene. They share nothing but the component's fields, so their order rests on the delays alone,
 * and medioSegundo has to stay below TresSegundos for the credit to land before the scene changes.
 */
#include "games/balloons/UIManagerGatoFlotador.h"

#include "data/DatabaseManager.h"
#include "data/smallvalues/Helper.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "services/audio/AudioManager.h"

namespace {
// A reference that yields null is skipped, so callers can pass labels the scene left unset.
void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* t = label.get()) t->text = text;
}
}  // namespace

// The first instance to claim the registration stays; a later one destroys its whole game object,
// not just this component, and returns before claiming.
void UIManagerGatoFlotador::Awake() {
    if (Registration::Get() && Registration::Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
}

// Turns the object on and schedules it off after kFlash seconds. The object's name is part of the
// timer's name, so differently named coin and diamond flashes keep separate timers.
void UIManagerGatoFlotador::Flash(const Obj& flash) {
    engine::GameObject* object = flash.get();
    if (!object) return;
    object->SetActive(true);
    // The callback keeps a reference instead of the raw pointer and looks it up again, because the
    // object may be gone when the timer fires.
    Obj held = flash;
    Invoke("OcultarFlash" + object->name, kFlash, [held] {
        if (engine::GameObject* o = held.get()) o->SetActive(false);
    });
}

void UIManagerGatoFlotador::actualizarMonedas(const std::string& cantidad) {
    SetLabel(monedas, cantidad);
    Flash(monedasAnim);
}

void UIManagerGatoFlotador::actualizarDiamantes(const std::string& cantidad) {
    SetLabel(diamantes, cantidad);
    Flash(diamantesAnim);
}

void UIManagerGatoFlotador::AbrirRecompenzaPanel() {
    if (recompenzasPanel) recompenzasPanel->SetActive(true);
}

// Fires the closing trigger first and deactivates the panel half a second later, since switching
// it off at once would cut the animation short.
void UIManagerGatoFlotador::CerrarRecompenzaPanel() {
    if (!recompenzasPanel) return;
    if (auto* anim = recompenzasPanel->GetComponentInChildren<engine::Animator>())
        anim->SetTrigger("isClose");
    Obj panel = recompenzasPanel;
    Invoke("CerrarRecompenzaPanel", 0.5, [panel] {
        if (engine::GameObject* p = panel.get()) p->SetActive(false);
    });
}

// Reads both balances afresh from the database, so it shows the old totals when the panel opens
// and the new ones after Acreditar.
void UIManagerGatoFlotador::MostrarSaldos() {
    DatabaseManager& db = DatabaseManager::Instance();
    double stars = db.ObtenerMonedasJugadorById(CoinType::PremiumCurrency);
    double hearts = db.ObtenerMonedasJugadorById(CoinType::StandardCurrency);
    // Up to 1000 stars are written out in full; 1001 already goes through the abbreviation. Hearts
    // take the abbreviation at every size.
    SetLabel(diamantesActuales, stars > 1000 ? Helper::BigNumberAbbreviation(stars, 2)
                                             : engine::NumberText::FormatRoundTrip(stars));
    SetLabel(monedasActuales, Helper::BigNumberAbbreviation(hearts, 2));
}

// Diamonds come before coins, and both are plain ints, so swapped arguments would compile
// unnoticed.
void UIManagerGatoFlotador::FinalizarGameplayMinijuego(int diamantesGanadosJuego,
                                                       int monedasGanadasJuego) {
    SumarUnoDailyTaskById(kTareaJugar);
    if (particulasConfetti) {
        particulasConfetti->SetActive(true);
        if (auto* fx = particulasConfetti->GetComponent<engine::ParticleSystem>()) fx->Play();
    }
    diamantesCantiad = diamantesGanadosJuego;
    monedasCantiad = monedasGanadasJuego;
    AbrirRecompenzaPanel();
    MostrarSaldos();
    SetLabel(diamantesGanados, engine::NumberText::FormatInt(diamantesCantiad));
    SetLabel(monedasGanadas, engine::NumberText::FormatInt(monedasCantiad));
    if (engine::ui::Button* exit = salirMiniJuegoButton.get()) {
        // Old listeners go first, so a second call can't leave two handlers on the button and pay
        // the reward twice.
        exit->onClick.RemoveAllListeners();
        exit->onClick.AddListener(Lifetime(), [this] { recibirMonedasYDiamantes(); });
    }
}

void UIManagerGatoFlotador::recibirMonedasYDiamantes() {
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoCoins();
    if (particulasDiamantes) particulasDiamantes->Play();
    if (particulasMonedas) particulasMonedas->Play();
    if (engine::ui::Button* exit = salirMiniJuegoButton.get()) {
        // Dropping the listener and disabling the button keeps a second tap from starting the
        // payout again.
        exit->onClick.RemoveAllListeners();
        if (auto* image = exit->GetComponent<engine::ui::Image>()) image->color = kSalirUsado;
        exit->SetInteractable(false);
    }
    // Clears just the text; the amounts stay in the int fields, which Acreditar reads later.
    SetLabel(monedasGanadas, "");
    SetLabel(diamantesGanados, "");
    if (monedasGanadasAnim) monedasGanadasAnim->SetActive(true);
    if (diamantesGanadosAnim) diamantesGanadosAnim->SetActive(true);
    // All three delays count from this moment: credit at 0.5 s, waiting panel at 1.5 s, scene
    // change at 2 s with the default values.
    StartCoroutine(Acreditar());
    StartCoroutine(Salir());
    StartCoroutine(MostrarEspera());
}

// The update takes the new total, not the difference: with 120 stars stored and 3 diamonds won it
// writes 123.
engine::Routine UIManagerGatoFlotador::Acreditar() {
    co_await engine::WaitForSeconds{medioSegundo};
    DatabaseManager& db = DatabaseManager::Instance();
    db.ActualizarMonedasJugadorById(
        CoinType::PremiumCurrency,
        db.ObtenerMonedasJugadorById(CoinType::PremiumCurrency) + diamantesCantiad);
    db.ActualizarMonedasJugadorById(
        CoinType::StandardCurrency,
        db.ObtenerMonedasJugadorById(CoinType::StandardCurrency) + monedasCantiad);
    MostrarSaldos();
}

engine::Routine UIManagerGatoFlotador::Salir() {
    co_await engine::WaitForSeconds{TresSegundos};
    engine::Log::Info("Show ads HERE");
    CambiarEscena();
}

engine::Routine UIManagerGatoFlotador::MostrarEspera() {
    co_await engine::WaitForSeconds{dosSegundos};
    if (particulasConfetti) particulasConfetti->SetActive(false);
    if (esperaPanel) esperaPanel->SetActive(true);
}

// Looks the task up in the Merge list and adds one only while it is unclaimed and below its
// maximum: 2 of 3 is counted, 3 of 3 is not. An id that isn't in the list changes nothing.
void UIManagerGatoFlotador::SumarUnoDailyTaskById(int idDailyTask) {
    DatabaseManager& db = DatabaseManager::Instance();
    for (const DailyTask& task : db.ObtenerTodosDailyTask(TypeDailyTask::Merge)) {
        if (task.idDailyTask != idDailyTask) continue;
        if (!task.reclamado && task.progresoActual < task.progresoMaximo)
            db.SumarUnoDailyTaskById(idDailyTask, TypeDailyTask::Merge);
        return;
    }
}

void UIManagerGatoFlotador::CambiarEscena() {
    engine::SceneManager::LoadScene(kEscenaDressUp);
}
