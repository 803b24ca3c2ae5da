/*
 * Decides whether the current world may start a bubble game and runs the countdown while it may
 * not. CambioMundo loads the world's stored flag and time, EmpezarConteo derives isWaitTime from
 * them, and Conteo redraws the bar until the rest is over. ThingHappened passes the resting state
 * to its listeners. Picking another world only marks the change; the running countdown stops on
 * seeing the mark, and ActivarGameplay then loads the new world. SetGamePlay and
 * EstablecerTiempoEspera write under nombreMundo, so that name has to be set before either is
 * called.
 */
#include "games/bubbles/AwakeManager.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/shops/UIManagerStore.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/SeleccionMundoManager.h"
#include "games/bubbles/TiempoEspera.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/currency/PriceCurrencyManager.h"
#include "services/neighbours/AdManager.h"
#include "services/widgets/UIControllerAdPanel.h"
#include "services/widgets/UIControllerPanelWarning.h"

namespace {
uint64_t Ahora() {
    return static_cast<uint64_t>(engine::DateTime::Now().Ticks());
}
}  // namespace

// A duplicate returns before the registration below, so the ad callbacks belong to the instance
// that stays.
void AwakeManager::Awake() {
    if (Registration::Get() && Registration::Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    // A video ends the rest; it is offered only while the world rests.
    AdManager::RegistrarDueno(typeOfAd::RestartColdDownCat, *this,
                              {.puedeVerAd = [this] { return !isGameplayReady(); },
                               .pagar =
                                   [this] {
                                       // This sets and stores the flag but raises no event; a
                                       // running Conteo notices it on its next pass, clears
                                       // isWaitTime and tells the listeners.
                                       SetGamePlay(true);
                                       return std::string();
                                   },
                               .textoEspera = [this] { return ObtenerSegundoEspera(); }});
}

void AwakeManager::Start() {
    if (SeleccionMundoManager* chooser = SeleccionMundoManager::InstanceOrNull()) {
        chooser->cambioMundo.Add(Lifetime(),
                                 [this](const std::string& nombre) { cambiarNombreMundo(nombre); });
        chooser->iniciarMundo.Add(Lifetime(), [this] { ActivarGameplay(); });
        // The chooser has shown its first world already: every write is for that world.
        if (nombreMundo.empty()) nombreMundo = chooser->ObtenerNombreMundoActual();
    }
    CambioMundo();
}

// Takes the name from the chooser, not from nombreMundo; without a chooser the data is read under
// an empty name.
void AwakeManager::CambioMundo() {
    std::string nombre;
    if (SeleccionMundoManager* chooser = SeleccionMundoManager::InstanceOrNull())
        nombre = chooser->ObtenerNombreMundoActual();
    ManejadorDatos& datos = ManejadorDatos::Instance();
    std::string texto = datos.obtenerTiempoEsperaGameplay(nombre);
    std::optional<uint64_t> ticks = TiempoEspera::LeerTicks(texto);
    if (!ticks) {
        // A damaged value reads as absent: the rest starts from now again.
        engine::Log::Error("FechaUltimoGameplay" + nombre + " no es un número: " + texto);
        ticks = Ahora();
        // Written back so the next load finds a valid number instead of starting the rest over
        // once more.
        datos.actualizarTiempoEsperaGameplay(engine::NumberText::FormatUInt(*ticks), nombre);
    }
    ultimoGameplay = *ticks;
    gameplayReady = datos.obtenerGameplayReady(nombre);
    EmpezarConteo();
}

void AwakeManager::EmpezarConteo() {
    if (isGameplayReady()) {
        isWaitTime = false;
    } else {
        isWaitTime = true;
        // The old countdown is stopped first, so two of them don't redraw the same bar.
        if (conteo_) StopCoroutine(conteo_);
        conteo_ = StartCoroutine(Conteo());
    }
    ThingHappened.Invoke(isWaitTime);
}

// Ready in either of two ways: the flag is set, or msToWait milliseconds (60000, one minute) have
// passed since ultimoGameplay.
bool AwakeManager::isGameplayReady() const {
    return gameplayReady || TiempoEspera::Terminado(Ahora(), ultimoGameplay, msToWait);
}

float AwakeManager::GetTimeLeft() const {
    return TiempoEspera::SegundosRestantes(Ahora(), ultimoGameplay, msToWait);
}

// The argument merely selects this overload; the time comes from ultimoGameplay.
std::string AwakeManager::GetTimeLeft(uint64_t) const {
    return TiempoEspera::TextoMinutosSegundos(GetTimeLeft());
}

// Waits before each pass, so the first redraw comes one interval after the start. It ends when the
// world changes or the rest is over.
engine::Routine AwakeManager::Conteo() {
    while (true) {
        co_await engine::WaitForSeconds{waitBtwnUpdates};
        ColocarSEgundosEspera();
        // Leaves isWaitTime as it is, because ActivarGameplay works it out again for the new
        // world.
        if (cambioMundo) {
            engine::Log::Info("se interrumpio el conteo!");
            co_return;
        }
        if (isGameplayReady()) {
            isWaitTime = false;
            // Set in memory only; on a later load the stored time shows that the rest has run out.
            gameplayReady = true;
            ThingHappened.Invoke(false);
            co_return;
        }
        isWaitTime = true;
    }
}

void AwakeManager::ColocarSEgundosEspera() {
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    if (!ui) return;
    float left = GetTimeLeft();
    // The time left is in seconds and msToWait in milliseconds, hence the division: 30 s left of
    // 60000 ms gives 30 / 60 = 0.5, a half-full bar.
    if (engine::ui::Image* bar = ui->ProgressBarCountDown())
        bar->SetFillAmount(left / (msToWait / 1000));
    if (engine::ui::Text* text = ui->ProgressBarCountDownText())
        text->text = TiempoEspera::TextoMinutosSegundos(left);
}

// Starts a new rest from now, in memory and in storage alike. It doesn't touch gameplayReady, so a
// world whose flag is set stays ready until SetGamePlay(false).
void AwakeManager::EstablecerTiempoEspera() {
    ultimoGameplay = Ahora();
    ManejadorDatos::Instance().actualizarTiempoEsperaGameplay(
        engine::NumberText::FormatUInt(ultimoGameplay), nombreMundo);
}

void AwakeManager::SetGamePlay(bool ready) {
    gameplayReady = ready;
    ManejadorDatos::Instance().actualizarGameplayReady(ready, nombreMundo);
    if (ready) {
        if (auto* warning = UIControllerPanelWarning::InstanceOrNull())
            warning->abrirWarningPanel(kReiniciado);
    }
}

// The first name received and a repeat of the current one don't count as a change: "" to A leaves
// cambioMundo alone, A to B sets it.
void AwakeManager::cambiarNombreMundo(const std::string& nombre) {
    nombreMundoAnterior = nombreMundo;
    nombreMundo = nombre;
    if (nombre != nombreMundoAnterior && !nombreMundoAnterior.empty()) cambioMundo = true;
}

void AwakeManager::ActivarGameplay() {
    if (!cambioMundo) return;
    // Has to be clear before the new countdown makes its first pass, or Conteo would take it for
    // another change and stop.
    cambioMundo = false;
    CambioMundo();
}

void AwakeManager::AbrirPanelReinicarPorAd() {
    // The price is refreshed even when the world isn't resting; the panel opens only during a
    // rest.
    if (UIManagerStore* store = UIManagerStore::InstanceOrNull())
        store->actualizarPrecioCouldDown(precioColdDownCat);
    if (!isWaitTime) return;
    AdManager* ads = AdManager::InstanceOrNull();
    if (!ads) {
        engine::Log::Info("Ad manager does not exist");
        return;
    }
    ads->abrirPanelColdDownCat();
}

void AwakeManager::verAd() {
    AdManager* ads = AdManager::InstanceOrNull();
    if (!ads) {
        engine::Log::Info("Ad manager does not exist");
        return;
    }
    // The type must be chosen before VerAd; it is the one whose callbacks Awake registered.
    ads->SetTypoAd(typeOfAd::RestartColdDownCat);
    ads->VerAd();
}

void AwakeManager::ComprarColdDown() {
    PriceCurrencyManager* price = PriceCurrencyManager::InstanceOrNull();
    // Payment comes first: if it fails, no panel closes and the rest goes on.
    if (!price || !price->ComprarItem(precioColdDownCat, CoinType::PremiumCurrency)) return;
    if (UIControllerAdPanel* overlay = UIControllerAdPanel::InstanceOrNull())
        overlay->cerrarPanelLoadingAd();
    if (UIManagerStore* store = UIManagerStore::InstanceOrNull()) store->cerrarPanelComprarPorAd();
    SetGamePlay(true);
}
