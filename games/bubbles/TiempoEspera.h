#pragma once
// The arithmetic of a world's rest after a game: ticks of the local clock
// (100 ns), elapsed milliseconds in unsigned 64-bit arithmetic (a clock set
// back wraps to a very long time), and the mm:ss countdown text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TiempoEspera {

// Milliseconds since `ultimo`, as (now - ultimo) / 10000 in unsigned arithmetic.
uint64_t MilisegundosDesde(uint64_t ahora, uint64_t ultimo);
// (msToWait - elapsed) / 1000; negative once the rest is over.
float SegundosRestantes(uint64_t ahora, uint64_t ultimo, float msToWait);
bool Terminado(uint64_t ahora, uint64_t ultimo, float msToWait);
// Whole seconds as "mm:ss", each part at least two digits ("00:59", "01:00").
std::string TextoMinutosSegundos(float segundosRestantes);
// A stored tick text: unsigned decimal digits only.
std::optional<uint64_t> LeerTicks(std::string_view texto);

}  // namespace TiempoEspera
