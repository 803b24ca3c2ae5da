// The saved characters and the room.
#include <algorithm>

#include "data/smallvalues/ManejadorDatos.h"
#include "data/smallvalues/SmallValueKeys.h"
#include "data/smallvalues/StoredValue.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::Log;
using engine::PlayerPrefs;
using engine::Vector3;
using Keys = SmallValueKeys;
using Absent = StoredValue::Absent;

namespace {

// A character's name is its key, so it must not be one the game uses.
bool UsableName(const std::string& nombre, const char* operation) {
    // Tested before the reserved names, since an empty name would mean an empty preference key.
    if (nombre.empty()) {
        Log::Warning(std::string(operation) + ": a character needs a name");
        return false;
    }
    // Without this test a character called "personajes" could be written over the list of names
    // itself.
    if (!ManejadorDatos::EsClaveReservada(nombre)) return true;
    Log::Warning(std::string(operation) + ": \"" + nombre +
                 "\" cannot name a character, the game keeps that key for itself");
    return false;
}

}  // namespace

// Keeps two cases apart: an absent list is a valid empty one, and none means that a stored list
// doesn't read. NamesToChange relies on this to set aside only damaged lists.
std::optional<std::vector<std::string>> ManejadorDatos::ReadNames() {
    if (!PlayerPrefs::HasKey(Keys::kCharacterNames)) return std::vector<std::string>{};
    return StoredValue::Read<std::vector<std::string>>(Keys::kCharacterNames);
}

// The list of names to change. A list that doesn't read is kept once under
// "personajes.unreadable" and a new one is started, so the player's new
// character is still saved.
std::vector<std::string> ManejadorDatos::NamesToChange(const char* operation) {
    if (auto nombres = ReadNames()) return std::move(*nombres);
    const std::string aside = std::string(Keys::kCharacterNames) + ".unreadable";
    // The copy has to be made here, before the caller writes its new list under the original key.
    // An earlier copy is left in place, so the first damaged list is the one that stays.
    if (!PlayerPrefs::HasKey(aside))
        PlayerPrefs::SetString(aside, PlayerPrefs::GetString(Keys::kCharacterNames));
    Log::Error(std::string(operation) +
               ": the list of characters doesn't read; it is kept under \"" + aside +
               "\" and a new list is started");
    return {};
}

bool ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) {
    if (!UsableName(nombre, "guardar")) return false;
    // The character and its place in the list are stored together or not at all.
    return PlayerPrefs::Batch([&] {
        // Called inside the batch, so the copy of a damaged list belongs to the same transaction
        // as the list that replaces it.
        std::vector<std::string> nombres = NamesToChange("guardar");
        // Counts saves, not characters: saving under a name already listed adds one as well.
        aumentarContador();
        StoredValue::Write(nombre, p);
        // A name already listed keeps its place. Saving "a", "b" and then "a" again leaves "a",
        // "b", so ObtenerUltimoPersonaje still gives "b", the last name added.
        if (std::find(nombres.begin(), nombres.end(), nombre) == nombres.end())
            nombres.push_back(nombre);
        StoredValue::Write(Keys::kCharacterNames, nombres);
    });
}

// Changes the list alone: it stores no character and leaves the counter of saves as it is.
void ManejadorDatos::agregarpersonajes(const std::string& nombre) {
    std::vector<std::string> nombres = NamesToChange("agregarpersonajes");
    if (std::find(nombres.begin(), nombres.end(), nombre) == nombres.end()) {
        nombres.push_back(nombre);
    }
    StoredValue::Write(Keys::kCharacterNames, nombres);
}

std::optional<Personaje> ManejadorDatos::Cargar(const std::string& nombre) {
    if (!UsableName(nombre, "Cargar")) return std::nullopt;
    return StoredValue::Read<Personaje>(nombre);
}

// True means that the name was usable, not that such a character existed.
bool ManejadorDatos::borrar(const std::string& nombre) {
    if (!UsableName(nombre, "borrar")) return false;
    // With no list there is only the character's own key to delete, and no empty list is created.
    if (!PlayerPrefs::HasKey(Keys::kCharacterNames)) {
        PlayerPrefs::DeleteKey(nombre);
        return true;
    }
    // A list that doesn't read is set aside here too, and the write below then starts an empty
    // one.
    std::vector<std::string> nombres = NamesToChange("borrar");
    PlayerPrefs::DeleteKey(nombre);
    auto found = std::find(nombres.begin(), nombres.end(), nombre);
    if (found != nombres.end()) nombres.erase(found);
    StoredValue::Write(Keys::kCharacterNames, nombres);
    return true;
}

// The first read stores an empty list, so the key's presence doesn't prove that a character was
// saved.
std::vector<std::string> ManejadorDatos::ObtenerPersonajes() {
    return StoredValue::ReadOr(Keys::kCharacterNames, std::vector<std::string>{}, Absent::Store);
}

std::optional<Personaje> ManejadorDatos::ObtenerUltimoPersonaje() {
    if (!PlayerPrefs::HasKey(Keys::kCharacterNames)) return std::nullopt;
    auto nombres = ReadNames();
    if (!nombres || nombres->empty()) return std::nullopt;
    // Going through Cargar applies the name check again, so a listed name that is reserved gives
    // none.
    return Cargar(nombres->back());
}

bool ManejadorDatos::guardarPersonajes(const Personajes& personajes) {
    std::vector<std::string> nombres;
    std::vector<Vector3> posiciones;
    // Without a list of characters two empty lists are stored, and a later load gives an empty
    // room, not none.
    if (personajes.personajesLista) {
        for (const auto& [nombre, posicion] : personajes.personajesLista->Entries()) {
            // Skips the name and its position together, so the indexes still match: "a", "" and
            // "b" give two names and two positions.
            if (nombre.empty()) continue;
            nombres.push_back(nombre);
            posiciones.push_back(posicion);
        }
    }
    // The lists are paired by index on load, so they are stored together with
    // the background in one transaction; damaged ones are kept aside first.
    return PlayerPrefs::Batch([&] {
        StoredValue::KeepAsideIfUnreadable<std::vector<std::string>>(Keys::kRoomNames,
                                                                     "guardarPersonajes");
        StoredValue::KeepAsideIfUnreadable<std::vector<Vector3>>(Keys::kRoomPositions,
                                                                 "guardarPersonajes");
        StoredValue::Write(Keys::kRoomNames, nombres);
        StoredValue::Write(Keys::kRoomPositions, posiciones);
        // The floor is not part of this write; it changes through guardarPisoEscena.
        StoredValue::Write(Keys::kRoomBackground, TextOrEmpty(personajes.fondo));
    });
}

// Both lists are always written together, so a name twice or without a
// position takes damaged data; the room still loads, without those entries.
std::optional<Personajes> ManejadorDatos::CargarPersonajes() {
    if (!PlayerPrefs::HasKey(Keys::kRoomNames)) return std::nullopt;
    auto nombres = StoredValue::Read<std::vector<std::string>>(Keys::kRoomNames);
    if (!nombres) return std::nullopt;
    std::vector<Vector3> posiciones;
    if (PlayerPrefs::HasKey(Keys::kRoomPositions)) {
        auto leidas = StoredValue::Read<std::vector<Vector3>>(Keys::kRoomPositions);
        // Positions that don't read end the load, whereas an absent key leaves the list empty and
        // every name is then left out with a warning.
        if (!leidas) return std::nullopt;
        posiciones = std::move(*leidas);
    }
    Personajes room;
    // Created before the loop so that a room without characters still carries a list.
    auto& lista = room.personajesLista.emplace();
    for (size_t i = 0; i < nombres->size(); ++i) {
        const std::string& nombre = (*nombres)[i];
        // A repeated name still uses up its index, which keeps later pairs right: "a", "a", "b"
        // with three positions puts "a" at the first and "b" at the third. With only two positions
        // "b" is left out.
        if (lista.ContainsKey(nombre)) {
            Log::Warning("CargarPersonajes: \"" + nombre + "\" is listed twice, the first is kept");
        } else if (i >= posiciones.size()) {
            Log::Warning("CargarPersonajes: \"" + nombre + "\" has no position, it is left out");
        } else {
            lista.Add(nombre, posiciones[i]);
        }
    }
    room.fondo = obtenerFondoEscena();
    room.piso = obtenerPisoEscena();
    return room;
}

bool ManejadorDatos::guardarFondoEscena(const RecordText& nombre) {
    // This is the key guardarPersonajes writes too, so the later of the two calls decides the
    // background.
    return StoredValue::Write(Keys::kRoomBackground, nombre);
}

bool ManejadorDatos::guardarPisoEscena(const RecordText& nombre) {
    return StoredValue::Write(Keys::kRoomFloor, nombre);
}

RecordText ManejadorDatos::obtenerFondoEscena() {
    return StoredValue::ReadOr(Keys::kRoomBackground, RecordText(""), Absent::Keep);
}

RecordText ManejadorDatos::obtenerPisoEscena() {
    return StoredValue::ReadOr(Keys::kRoomFloor, RecordText(""), Absent::Keep);
}

bool ManejadorDatos::guardarDrags(const Stickers& draglist) {
    return PlayerPrefs::Batch([&] {
        // Must come before the write, which replaces the damaged text.
        StoredValue::KeepAsideIfUnreadable<Stickers>(Keys::kStickers, "guardarDrags");
        StoredValue::Write(Keys::kStickers, draglist);
    });
}

std::optional<ManejadorDatos::Stickers> ManejadorDatos::cargarDraggables() {
    return StoredValue::Read<Stickers>(Keys::kStickers);
}
