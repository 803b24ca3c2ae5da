/*
 * Turns two tick readings and a waiting time into the seconds left, a finished flag and a
 * countdown text, and reads a stored tick text back. The functions keep no state; Terminado builds
 * on SegundosRestantes, which builds on MilisegundosDesde.
 */
#include "games/bubbles/TiempoEspera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"

namespace TiempoEspera {

uint64_t MilisegundosDesde(uint64_t ahora, uint64_t ultimo) {
    return (ahora - ultimo) / 10000;
}

float SegundosRestantes(uint64_t ahora, uint64_t ultimo, float msToWait) {
    return (msToWait - static_cast<float>(MilisegundosDesde(ahora, ultimo))) / 1000.0f;
}

// Exactly zero seconds left still counts as waiting. With 90000 ms to wait, 30000 ms elapsed
// leaves 60 s.
bool Terminado(uint64_t ahora, uint64_t ultimo, float msToWait) {
    return SegundosRestantes(ahora, ultimo, msToWait) < 0;
}

namespace {
// The sign is added after the padding, so -5 gives "-05".
std::string DosCifras(int value) {
    std::string digits = engine::NumberText::FormatInt(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}
}  // namespace

std::string TextoMinutosSegundos(float segundosRestantes) {
    // Out of range (a game long past) saturates instead of being undefined.
    float clamped = std::clamp(segundosRestantes, -2147483520.0f, 2147483520.0f);
    // NaN shows as "00:00"; 125.9 is cut to 125 and gives "02:05".
    int s = std::isnan(clamped) ? 0 : static_cast<int>(clamped);
    int minutes = s / 60;
    int seconds = s - 60 * minutes;
    return DosCifras(minutes) + ":" + DosCifras(seconds);
}

std::optional<uint64_t> LeerTicks(std::string_view texto) {
    // Signs and spaces are refused here, whatever the parser would accept.
    if (texto.empty()) return std::nullopt;
    for (char c : texto)
        if (c < '0' || c > '9') return std::nullopt;
    return engine::NumberText::ParseUInt64(texto);
}

}  // namespace TiempoEspera
