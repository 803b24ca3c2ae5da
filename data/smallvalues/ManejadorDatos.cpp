/*
 * Turns typed questions and changes about the player's progress, shops, prompts and settings into
 * reads and writes of preference keys. Most ints go through IntOr and SetInt, plain texts through
 * GetString and SetString, and records and flags through StoredValue's Read, ReadOr and Write, so
 * a value must be read by the route that wrote it. A getter with Absent::Store also creates its
 * key on the first read, while Absent::Keep leaves it absent. The unlocked worlds and the highest
 * cat come from DatabaseManager, and the current world's name is handed on to CurrentWorldName.
 */
#include "data/smallvalues/ManejadorDatos.h"

#include "data/DatabaseManager.h"
#include "data/progress/CurrentWorldName.h"
#include "data/smallvalues/SmallValueKeys.h"
#include "data/smallvalues/StoredValue.h"
#include "data/smallvalues/SystemKeys.h"
#include "engine/core/Saturate.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::DateTime;
using engine::PlayerPrefs;
using Keys = SmallValueKeys;
using Absent = StoredValue::Absent;

namespace {

const char* RestockKey(OpcionTienda opt) {
    return opt == OpcionTienda::Clothig ? Keys::kRestockClothing : Keys::kRestockFurniture;
}

// The run's name is appended to the key of the global flag, so a run has a flag of its own and
// clearing the global one leaves it as it was.
std::string TutorialKey(TutorialScene tutorial) {
    return std::string(Keys::kTutorial) + std::string(engine::serial::EnumName(tutorial));
}

// An absent key is stamped with the present moment, so a wait measured from it starts at the first
// read. Later reads give that same text until an update replaces it.
std::string TicksOrStoreNow(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, StoredValue::NowTicks());
    return PlayerPrefs::GetString(key);
}

}  // namespace

ManejadorDatos& ManejadorDatos::Instance() {
    static ManejadorDatos instance;
    return instance;
}

bool ManejadorDatos::EsClaveReservada(std::string_view nombre) {
    return SystemKeys::Contains(nombre);
}

// A flag never written reads as true and is stored so. The switches read through here therefore
// start on (worlds ready, tutorials and ads shown, first purchases pending) and go off by a write
// of false.
bool ManejadorDatos::ReadFlag(const std::string& key) {
    return StoredValue::ReadOr(key, true, Absent::Store);
}

std::optional<std::string> ManejadorDatos::ObtenerFechaUltimoLogin() {
    if (!PlayerPrefs::HasKey(Keys::kFechaUltimoLogin)) return std::nullopt;
    return PlayerPrefs::GetString(Keys::kFechaUltimoLogin);
}

void ManejadorDatos::GuardarFechaUltimoLogin() {
    // The day comes first, so these texts can't be ordered by comparing them: the 2nd of one month
    // sorts before the 31st of the month before it.
    PlayerPrefs::SetString(Keys::kFechaUltimoLogin,
                           DateTime::UtcNow().ToString("dd-MM-yyyy HH:mm:ss"));
}

std::string ManejadorDatos::obtenerTiempoEsperaGameplay(const std::string& nombreMundo) {
    return TicksOrStoreNow(Keys::kGameplayCooldown + nombreMundo);
}

void ManejadorDatos::actualizarTiempoEsperaGameplay(const std::string& tm,
                                                    const std::string& nombreMundo) {
    PlayerPrefs::SetString(Keys::kGameplayCooldown + nombreMundo, tm);
}

std::vector<std::string> ManejadorDatos::obtenerTiempoEsperaGameplayMundosDisponibles() {
    std::vector<std::string> cooldowns;
    for (const auto& mundo : DatabaseManager::Instance().ObtenerMundosDesbloqueadosNombre()) {
        // The single-world read stamps a world that has no cooldown yet, so building this list can
        // also write keys.
        cooldowns.push_back(obtenerTiempoEsperaGameplay(mundo));
    }
    return cooldowns;
}

bool ManejadorDatos::obtenerGameplayReady(const std::string& nombreMundo) {
    return ReadFlag(Keys::kGameplayReady + nombreMundo);
}

void ManejadorDatos::actualizarGameplayReady(bool isGameplayReady, const std::string& nombreMundo) {
    StoredValue::Write(Keys::kGameplayReady + nombreMundo, isGameplayReady);
}

bool ManejadorDatos::IsAtLeastOneGameplayReady() {
    for (const auto& mundo : DatabaseManager::Instance().ObtenerMundosDesbloqueadosNombre()) {
        // A world without a stored flag counts as ready, so a newly unlocked one is enough for
        // true. Worlds after the first ready one are not read, and their flags are not created.
        if (obtenerGameplayReady(mundo)) return true;
    }
    return false;
}

Level ManejadorDatos::LoadLevel() {
    // The default is not stored, so the key stays absent until SaveLevel writes a level.
    return StoredValue::ReadOr(Keys::kLevel, Level(0, 0, 100, 10), Absent::Keep);
}

void ManejadorDatos::SaveLevel(const Level& leveltoSave) {
    StoredValue::Write(Keys::kLevel, leveltoSave);
}

std::string ManejadorDatos::obtenerTiempoRestartTienda(OpcionTienda opt) {
    return TicksOrStoreNow(RestockKey(opt));
}

void ManejadorDatos::actualizarTiempoRestartTienda(const std::string& tm, OpcionTienda opt) {
    PlayerPrefs::SetString(RestockKey(opt), tm);
}

std::optional<std::vector<ItemIndividual>> ManejadorDatos::obtenerItemsCompraTienda() {
    return StoredValue::Read<std::vector<ItemIndividual>>(Keys::kClothingOffer);
}

std::optional<std::vector<ItemIndividual>> ManejadorDatos::obtenerItemsCompraFurniture() {
    return StoredValue::Read<std::vector<ItemIndividual>>(Keys::kFurnitureOffer);
}

void ManejadorDatos::SetItemsCompraTienda(const std::vector<ItemIndividual>& items) {
    StoredValue::Write(Keys::kClothingOffer, items);
}

void ManejadorDatos::SetItemsCompraFurniture(const std::vector<ItemIndividual>& items) {
    StoredValue::Write(Keys::kFurnitureOffer, items);
}

int ManejadorDatos::ObtenerCantidadArticulosComprados() {
    return StoredValue::IntOr(Keys::kFirstPurchases, 0, Absent::Store);
}

bool ManejadorDatos::sumarArticuloComprado() {
    // With 2 stored, this purchase makes 3, which reaches cantidadMaxima: the pending flag is
    // cleared and the result is true, as it is for later purchases too. The saturating add holds
    // the count at the largest int, where wrapping to a negative would put it below the limit
    // again.
    int comprados = engine::SaturatingAdd(ObtenerCantidadArticulosComprados(), 1);
    PlayerPrefs::SetInt(Keys::kFirstPurchases, comprados);
    bool alcanzado = comprados >= cantidadMaxima;
    if (alcanzado) StoredValue::Write(Keys::kFirstPurchasesPending, false);
    return alcanzado;
}

bool ManejadorDatos::AunNoSeCompraronsXArticulos() {
    return ReadFlag(Keys::kFirstPurchasesPending);
}

bool ManejadorDatos::ObtenerAlertaNuevosArticulos() {
    return ReadFlag(Keys::kNewItemsAlert);
}

void ManejadorDatos::activarAlertaNuevosArticulos(bool valor) {
    StoredValue::Write(Keys::kNewItemsAlert, valor);
}

std::optional<CurrencyPerAdTimer> ManejadorDatos::obtenerTiempoEsperaVerAd(CoinType coinType) {
    return StoredValue::Read<CurrencyPerAdTimer>(Keys::kAdTimer + CoinTypeName(coinType));
}

void ManejadorDatos::actualizarTiempoEsperaVerAd(CoinType coinType, const CurrencyPerAdTimer& tm) {
    StoredValue::Write(Keys::kAdTimer + CoinTypeName(coinType), tm);
}

std::string ManejadorDatos::ObtenerNombreMundoActual() {
    return progress::CurrentWorldName::Get();
}

void ManejadorDatos::EstablecerNombreMundoActual(const std::string& nombreMundoActual) {
    progress::CurrentWorldName::Set(nombreMundoActual);
}

int ManejadorDatos::obtenerAnuncios() {
    return StoredValue::IntOr(Keys::kAdRequests, 0, Absent::Store);
}

void ManejadorDatos::actualizarAnuncios() {
    // Absent::Keep is enough here because SetInt writes the key right after; the first call stores
    // 1.
    PlayerPrefs::SetInt(
        Keys::kAdRequests,
        engine::SaturatingAdd(StoredValue::IntOr(Keys::kAdRequests, 0, Absent::Keep), 1));
}

int ManejadorDatos::ObtenerIndiceFotos() {
    return StoredValue::IntOr(Keys::kPictureCount, 0, Absent::Store);
}

// Stores `nuevo` as the count itself, not as an amount to add.
void ManejadorDatos::aumentarIndiceFotos(int nuevo) {
    PlayerPrefs::SetInt(Keys::kPictureCount, nuevo);
}

// This int is kept through Read and Write, not IntOr and SetInt. As the first save stores 0, three
// saves leave 2.
void ManejadorDatos::aumentarContador() {
    if (!PlayerPrefs::HasKey(Keys::kCharactersSaved)) {
        StoredValue::Write(Keys::kCharactersSaved, 0);
        return;
    }
    // A count that doesn't read stays as it is; nothing reads it anyway.
    if (auto guardados = StoredValue::Read<int>(Keys::kCharactersSaved)) {
        StoredValue::Write(Keys::kCharactersSaved, engine::SaturatingAdd(*guardados, 1));
    }
}

int ManejadorDatos::obtenerContadorReview() {
    return StoredValue::IntOr(Keys::kReviewThreshold, 10, Absent::Store);
}

void ManejadorDatos::aumentarcontadorReview() {
    // An absent threshold is first read as 10, so the first raise stores 20.
    PlayerPrefs::SetInt(Keys::kReviewThreshold, engine::SaturatingAdd(obtenerContadorReview(), 10));
}

// With the threshold at 10, a highest cat of 9 gives false and 10 gives true. The pending flag
// doesn't go through ReadFlag because that would take an unreadable flag as true and ask again; an
// absent one still counts as not yet answered.
bool ManejadorDatos::mostrarParaEnviarReview() {
    int umbral = obtenerContadorReview();
    if (PlayerPrefs::HasKey(Keys::kReviewPending)) {
        // A flag that doesn't read counts as answered: asking again is the worse fault.
        if (!StoredValue::Read<bool>(Keys::kReviewPending).value_or(false)) return false;
    }
    return gatosDesbloqueados() >= umbral;
}

void ManejadorDatos::NpMostrarEnviarReview() {
    StoredValue::Write(Keys::kReviewPending, false);
}

int ManejadorDatos::gatosDesbloqueados() {
    return DatabaseManager::Instance().ObtenerIdGatoMaximo();
}

bool ManejadorDatos::mostrarADS() {
    return ReadFlag(Keys::kShowAds);
}

void ManejadorDatos::NoMostrarADS() {
    StoredValue::Write(Keys::kShowAds, false);
}

bool ManejadorDatos::mostrarTutorial() {
    return ReadFlag(Keys::kTutorial);
}

bool ManejadorDatos::mostrarTutorial(TutorialScene tutorial) {
    return ReadFlag(TutorialKey(tutorial));
}

void ManejadorDatos::noMostrarTutorial() {
    StoredValue::Write(Keys::kTutorial, false);
}

void ManejadorDatos::noMostrarTutorial(TutorialScene tutorial) {
    StoredValue::Write(TutorialKey(tutorial), false);
}

void ManejadorDatos::SetAge() {
    PlayerPrefs::SetInt(Keys::kAgeSet, 1);
}

bool ManejadorDatos::GetAgeSet() {
    // The key's presence is the answer; the 1 that SetAge stores is not looked at.
    return PlayerPrefs::HasKey(Keys::kAgeSet);
}

// Unlike sound and music, the language is kept through ReadOr and Write. Changing only one of its
// two methods to the int route would stop saved languages from reading.
int ManejadorDatos::obtenerIdioma() {
    return StoredValue::ReadOr(Keys::kLanguage, 0, Absent::Store);
}

void ManejadorDatos::establecerIDIOMA(int IDIOMA) {
    StoredValue::Write(Keys::kLanguage, IDIOMA);
}

int ManejadorDatos::obtenerSonido() {
    return StoredValue::IntOr(Keys::kSound, 0, Absent::Store);
}

void ManejadorDatos::establecersonido(int SONIDO) {
    PlayerPrefs::SetInt(Keys::kSound, SONIDO);
}

int ManejadorDatos::obtenerMusica() {
    return StoredValue::IntOr(Keys::kMusic, 0, Absent::Store);
}

void ManejadorDatos::establecerMusica(int SONIDO) {
    PlayerPrefs::SetInt(Keys::kMusic, SONIDO);
}

DateTime ManejadorDatos::obtenerFechaDailyLog() {
    DateTime hoy = DateTime::SpecifyKind(DateTime::Today(), engine::DateTimeKind::Unspecified);
    // Today's date is not stored, so until the first claim the answer moves on with the calendar
    // instead of staying at the day of the first read.
    return StoredValue::ReadOr(Keys::kDailyLogTime, hoy, Absent::Keep);
}

void ManejadorDatos::establecerFechaDailyLog() {
    // Only the UTC day is kept. For a player two hours ahead of UTC, a claim at 01:00 on the 5th
    // is stored as the 4th.
    StoredValue::Write(Keys::kDailyLogTime, DateTime::UtcNow().Date());
}

int ManejadorDatos::obtenerDiaDailyLog() {
    return StoredValue::IntOr(Keys::kDailyLogDay, -1, Absent::Store);
}

void ManejadorDatos::establecerDiaDailyLog(int dia) {
    PlayerPrefs::SetInt(Keys::kDailyLogDay, dia);
}

std::string ManejadorDatos::obtenerCofre() {
    return StoredValue::TextOr(Keys::kChest, "0", Absent::Store);
}

void ManejadorDatos::actualizarCofre(const std::string& tm) {
    PlayerPrefs::SetString(Keys::kChest, tm);
}
