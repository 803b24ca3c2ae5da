/*
 * Times a shop's restock from a stored clock time, so the period also runs while the game is
 * closed. Start reads that time and EmpezarConteo restocks if the period is over, then starts the
 * coroutine that refreshes the label and restocks at each expiry. Restock saves the new start and
 * has StoreManager draw the offer.
 */
#include "dressup/shops/StoreTimer.h"

#include <algorithm>
#include <cmath>

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/shops/StoreManager.h"
#include "dressup/shops/UIManagerStore.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/IdiomaController.h"

namespace {

uint64_t NowTicks() {
    return static_cast<uint64_t>(engine::DateTime::Now().Ticks());
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void StoreTimer::Start() {
    if (IdiomaController* running = IdiomaController::instance()) {
        idioma = running;
        timeLeft = IDIOMA::GetTextoTraducido(typeText::MergeGame, kTimeLeftText);
        // timeLeft holds translated text, so it must be fetched again when the language changes.
        running->ChangingLanguage.Add(Lifetime(), [this] {
            timeLeft = IDIOMA::GetTextoTraducido(typeText::MergeGame, kTimeLeftText);
        });
    }
    std::string stored = ManejadorDatos::Instance().obtenerTiempoRestartTienda(myType);
    auto ticks = engine::NumberText::ParseUInt64(stored);
    if (!ticks) {
        // Unreadable: count the period from now rather than restock at once.
        engine::Log::Error("StoreTimer: the stored restock time \"" + stored +
                           "\" is not a number; counting from now");
        ticks = NowTicks();
    }
    ultimoRestart = *ticks;
    EmpezarConteo();
}

float StoreTimer::SegundosRestantes() const {
    // 25,000,000 ticks give 2500 ms. The subtraction is unsigned: a start time later than now
    // wraps to a huge elapsed time, and the shop counts as ready.
    uint64_t elapsedMs = (NowTicks() - ultimoRestart) / 10000;
    return (msToWait - static_cast<float>(elapsedMs)) / 1000.0f;
}

bool StoreTimer::isStoreReady() const {
    return SegundosRestantes() < 0;
}

// 3725 seconds give h = 1 and r = 125, shown as "1H 02 : 05". The upper bound keeps the cast to
// int in range.
std::string StoreTimer::TextoTiempo(float secondsLeft) {
    // A clock set back gives huge negative values: show nothing left.
    double s = std::clamp(static_cast<double>(secondsLeft), 0.0, 2.0e9);
    int h = static_cast<int>(s) / 3600;
    int r = static_cast<int>(s - 3600.0 * h);
    return std::to_string(h) + "H " + TwoDigits(r / 60) + " : " + TwoDigits(r % 60);
}

std::string StoreTimer::ObtenerSegundoEspera() const {
    return timeLeft + TextoTiempo(SegundosRestantes());
}

void StoreTimer::Restock() {
    // Moved on before the draw, so listeners of storeRecharged already see the new period.
    ultimoRestart = NowTicks();
    ManejadorDatos::Instance().actualizarTiempoRestartTienda(
        engine::NumberText::FormatUInt(ultimoRestart), myType);
    if (StoreManager* shop = StoreManager::Instance()) {
        shop->DibujarOferta(myType != OpcionTienda::Furniture);
    }
}

void StoreTimer::ReestablecerConteoPorAd() {
    Restock();
    EmpezarConteo();
}

void StoreTimer::EmpezarConteo() {
    // Several periods missed while away give one restock, since the count restarts from now.
    if (isStoreReady()) Restock();
    isWaitTime = true;
    // Stops the earlier loop, so that two never run side by side.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Conteo());
}

void StoreTimer::ActualizarEtiqueta() {
    UIManagerStore* ui = UIManagerStore::InstanceOrNull();
    if (!ui) return;
    if (myType == OpcionTienda::Clothig) {
        ui->EstablecerTextoEsperaTienda(ObtenerSegundoEspera());
    } else if (myType == OpcionTienda::Furniture) {
        ui->EstablecerTextoEsperaTiendaFurniture(ObtenerSegundoEspera());
    }
}

engine::Routine StoreTimer::Conteo() {
    while (isWaitTime) {
        // The wait comes first, so the label is first written after one interval.
        co_await engine::WaitForSeconds(waitBtwnUpdates);
        ActualizarEtiqueta();
        if (isStoreReady()) Restock();
    }
}

// A second clothing timer destroys its own object and the first stays registered.
void StoreClothingTimer::Awake() {
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
}

// The same rule, kept separately for furniture, lets both timers coexist.
void StoreFurnitureTimer::Awake() {
    if (Registration::Get()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
}
