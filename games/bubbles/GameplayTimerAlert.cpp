/*
 * Raises GameplayReady once: at load when the data or a stored timer already allows play,
 * otherwise from a coroutine that rechecks the stored timers until one has run out.
 */
#include "games/bubbles/GameplayTimerAlert.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/DateTime.h"
#include "games/bubbles/TiempoEspera.h"

void GameplayTimerAlert::Start() {
    ManejadorDatos& datos = ManejadorDatos::Instance();
    if (datos.IsAtLeastOneGameplayReady()) {
        GameplayReady.Invoke();
        return;
    }
    // Texts that don't parse as ticks are skipped. If none parse, the list stays empty and the
    // coroutine keeps polling without ever firing.
    for (const std::string& text : datos.obtenerTiempoEsperaGameplayMundosDisponibles())
        if (auto ticks = TiempoEspera::LeerTicks(text)) lastGameplayTimers.push_back(*ticks);
    if (isAtLeastOneTimerReady()) {
        GameplayReady.Invoke();
        return;
    }
    StartCoroutine(Consultar());
}

bool GameplayTimerAlert::isAtLeastOneTimerReady() const {
    auto now = static_cast<uint64_t>(engine::DateTime::Now().Ticks());
    for (uint64_t t : lastGameplayTimers)
        if (TiempoEspera::Terminado(now, t, msToWait)) return true;
    return false;
}

engine::Routine GameplayTimerAlert::Consultar() {
    while (true) {
        co_await engine::WaitForSeconds{waitBtwnUpdates};
        if (isAtLeastOneTimerReady()) {
            GameplayReady.Invoke();
            co_return;
        }
    }
}
