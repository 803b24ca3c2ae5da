// The worlds.

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/progress/CurrentWorldName.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/Mundos.h"

using Entities::Database::Mundos;
using progress::kWorldsDocument;
using progress::ProgressDocument;

namespace {

// Looks up worlds in their stored document and records what has been unlocked. The name of the
// current world is kept apart, behind CurrentWorldName, and ObtenerMundoActual joins the two by
// searching for the record with that name. Reads go through ReadWorlds, and changes go through
// ChangeFirstWorld, which alters the first matching record. Worlds are told apart by name or by
// _indice, not by their place in the list.
std::vector<Mundo> ReadWorlds(const char* operation) {
    auto worlds = ProgressDocument::Read<Mundos>(kWorldsDocument, operation);
    return worlds ? std::move(worlds->mundos) : std::vector<Mundo>{};
}

// An unknown name and an unreadable list both end in a default-built world, so callers can't tell
// the two apart.
Mundo WorldNamed(const std::string& name, const char* operation) {
    for (auto& world : ReadWorlds(operation)) {
        if (world._nombre == name) return world;
    }
    return Mundo();
}

template <class Match, class Apply>
bool ChangeFirstWorld(const char* operation, Match&& match, Apply&& apply) {
    return ProgressDocument::Change<Mundos>(kWorldsDocument, operation, [&](Mundos& worlds) {
        auto world = std::find_if(worlds.mundos.begin(), worlds.mundos.end(), match);
        // When no world matches, apply doesn't run and the worlds stay as they were.
        if (world != worlds.mundos.end()) apply(*world);
    });
}

}  // namespace

Mundo DatabaseManager::ObtenerMundoActual() const {
    return WorldNamed(progress::CurrentWorldName::Get(), "ObtenerMundoActual");
}

Mundo DatabaseManager::ObtenerMundoPorNombre(const std::string& nombreMundo) const {
    return WorldNamed(nombreMundo, "ObtenerMundoPorNombre");
}

bool DatabaseManager::ObtenerMundoSiguienteDesbloqueado(int indice) const {
    // Widened before adding, because the largest int plus 1 would overflow. An indice of 2 looks
    // for the world numbered 3.
    int64_t next = static_cast<int64_t>(indice) + 1;
    for (const auto& world : ReadWorlds("ObtenerMundoSiguienteDesbloqueado")) {
        // The first world with that number decides, wherever it stands in the list.
        if (world._indice == next) return world._desbloqueado;
    }
    // The last world has no successor, so it ends here too.
    return false;
}

std::vector<std::string> DatabaseManager::ObtenerMundosNombre() const {
    // Reading the current world first stores its default, as the choosers expect.
    progress::CurrentWorldName::Get();
    std::vector<std::string> names;
    for (const auto& world : ReadWorlds("ObtenerMundosNombre")) {
        names.push_back(TextOrEmpty(world._nombre));
    }
    return names;
}

std::vector<std::string> DatabaseManager::ObtenerMundosDesbloqueadosNombre() const {
    std::vector<std::string> names;
    for (const auto& world : ReadWorlds("ObtenerMundosDesbloqueadosNombre")) {
        if (world._desbloqueado) names.push_back(TextOrEmpty(world._nombre));
    }
    return names;
}

// The name is not compared with the world list here. One that matches no record makes
// ObtenerMundoActual return the empty world.
void DatabaseManager::ActualizarMundoActual(const std::string& nombre) {
    progress::CurrentWorldName::Set(nombre);
}

bool DatabaseManager::ActualizarMundoSiguiente(int indice) {
    // indice is the number of the world to unlock, not of the one before it: passing 3 unlocks
    // world 3, whereas ObtenerMundoSiguienteDesbloqueado is asked about the same world with 2.
    return ChangeFirstWorld(
        "ActualizarMundoSiguiente", [&](const Mundo& world) { return world._indice == indice; },
        [](Mundo& world) { world._desbloqueado = true; });
}

// nombre is the name of the world, not of the item. Each call adds 1, so calling twice for one
// item counts it twice.
bool DatabaseManager::ActualizarItemDesbloqueadoMundo(const std::string& nombre) {
    return ChangeFirstWorld(
        "ActualizarItemDesbloqueadoMundo",
        [&](const Mundo& world) { return world._nombre == nombre; },
        [](Mundo& world) { progress::AddOne(world._unlockedItems); });
}
