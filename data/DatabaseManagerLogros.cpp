// Achievement tiers and their counters.

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/BitacorasLogro.h"
#include "data/records/Logros.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

using Entities::Database::BitacorasLogro;
using Entities::Database::Logros;
using progress::kCountersDocument;
using progress::kTiersDocument;
using progress::ProgressDocument;

namespace {

// Keeps achievement counters and achievement tiers, two separate documents, in step. Events change
// a counter, and CopyCountersIntoTiers then carries its amount into the tiers that follow it.
// SumarUnoBitacoraLogroPorId does both steps, while ActualizarGatoMaximo changes just the counter
// and leaves the tiers behind until the next copy. The completed and claimed flags are set by
// their own calls and are not derived from progress; the claimed flag decides which tier is shown
// as current.
constexpr const char* kMaximoCounter = "GatoMaximoDesbloqueado";

// The pointer leads into the list passed in and holds while that list lives and keeps its size. No
// match gives null, which callers must test.
BitacoraLogro* FindCounter(BitacorasLogro& counters, const RecordText& name) {
    for (auto& counter : counters.bitacoras) {
        if (counter.idBitacoraLogro == name) return &counter;
    }
    return nullptr;
}

void CopyCountersIntoTiers(const BitacorasLogro& counters, Logros& tiers) {
    for (auto& tier : tiers.logros) {
        if (!tier.bitacoraLogro) continue;  // follows no counter
        for (const auto& counter : counters.bitacoras) {
            if (tier.Sigue(counter.idBitacoraLogro)) {
                // The amount is copied without a cap: a counter at 12 puts 12 into a tier with a
                // total of 10 and into one with a total of 50. A tier whose counter isn't in the
                // list keeps its old progress.
                tier.progresoActual = counter.cantidad;
                break;
            }
        }
    }
}

// The member pointer picks the flag, so completing and claiming share one lookup. The flag can
// just be raised here, and an unknown id changes nothing.
bool SetTierFlag(int idLogro, bool Logro::*flag, const char* operation) {
    return ProgressDocument::Change<Logros>(kTiersDocument, operation, [&](Logros& tiers) {
        auto tier = std::find_if(tiers.logros.begin(), tiers.logros.end(),
                                 [&](const Logro& t) { return t.idLogro == idLogro; });
        if (tier != tiers.logros.end()) (*tier).*flag = true;
    });
}

}  // namespace

std::vector<Logro> DatabaseManager::ObtenerLogrosActuales() const {
    auto tiers = ProgressDocument::Read<Logros>(kTiersDocument, "ObtenerLogrosActuales");
    auto counters =
        ProgressDocument::Read<BitacorasLogro>(kCountersDocument, "ObtenerLogrosActuales");
    // Both documents are needed; with one of them unreadable the result is empty.
    if (!tiers || !counters) return {};
    std::vector<Logro> current;
    for (const auto& counter : counters->bitacoras) {
        // Points into tiers, which outlives this list, so sorting moves pointers and leaves the
        // records in place.
        std::vector<const Logro*> followers;
        for (const auto& tier : tiers->logros) {
            if (tier.Sigue(counter.idBitacoraLogro)) followers.push_back(&tier);
        }
        // The tiers may be stored in any order. Those with equal thresholds keep their stored
        // order.
        std::stable_sort(followers.begin(), followers.end(), [](const Logro* a, const Logro* b) {
            return a->progresoTotal < b->progresoTotal;
        });
        // With thresholds 10, 50 and 100 and the first one claimed, this finds 50. The completed
        // flag plays no part, so a finished tier stays current until it is claimed.
        auto open = std::find_if(followers.begin(), followers.end(),
                                 [](const Logro* tier) { return !tier->reclamado; });
        // A counter without followers, or with its tiers all claimed, adds nothing, so the result
        // can be shorter than the counter list.
        if (open != followers.end()) current.push_back(**open);
    }
    return current;
}

bool DatabaseManager::SumarUnoBitacoraLogroPorId(const std::string& idBitacoraLogro) {
    // Both documents are read first, so a damaged one stops the whole count.
    auto counters =
        ProgressDocument::Read<BitacorasLogro>(kCountersDocument, "SumarUnoBitacoraLogroPorId");
    auto tiers = ProgressDocument::Read<Logros>(kTiersDocument, "SumarUnoBitacoraLogroPorId");
    if (!counters || !tiers) return false;
    // An unknown id adds nothing, yet both documents are still written and the call returns true.
    if (auto* counter = FindCounter(*counters, idBitacoraLogro)) {
        progress::AddOne(counter->cantidad);
    }
    ProgressDocument::Write(kCountersDocument, *counters);
    // Has to follow the addition above, since the tiers take their progress from this copy in
    // memory.
    CopyCountersIntoTiers(*counters, *tiers);
    ProgressDocument::Write(kTiersDocument, *tiers);
    return true;
}

bool DatabaseManager::ActualizarLogroFromBitacoraLogro() {
    auto counters = ProgressDocument::Read<BitacorasLogro>(kCountersDocument,
                                                           "ActualizarLogroFromBitacoraLogro");
    // Leaves before the tiers are opened, so they keep their last progress.
    if (!counters) return false;
    return ProgressDocument::Change<Logros>(
        kTiersDocument, "ActualizarLogroFromBitacoraLogro",
        [&](Logros& tiers) { CopyCountersIntoTiers(*counters, tiers); });
}

bool DatabaseManager::ActualizarLogroCompletado(int idLogro) {
    return SetTierFlag(idLogro, &Logro::completado, "ActualizarLogroCompletado");
}

bool DatabaseManager::ActualizarLogroReclamado(int idLogro) {
    return SetTierFlag(idLogro, &Logro::reclamado, "ActualizarLogroReclamado");
}

int DatabaseManager::ObtenerIdGatoMaximo() const {
    auto counters =
        ProgressDocument::Read<BitacorasLogro>(kCountersDocument, "ObtenerIdGatoMaximo");
    if (!counters) return 0;
    const auto* counter = FindCounter(*counters, std::string(kMaximoCounter));
    // A missing counter gives 0, the same as an unreadable document.
    return counter ? counter->cantidad : 0;
}

bool DatabaseManager::ActualizarGatoMaximo(int numGatoMaximo) {
    engine::Log::Info("Actualizar Gato Maximo" + engine::NumberText::FormatInt(numGatoMaximo));
    return ProgressDocument::Change<BitacorasLogro>(
        kCountersDocument, "ActualizarGatoMaximo", [&](BitacorasLogro& counters) {
            if (auto* counter = FindCounter(counters, std::string(kMaximoCounter))) {
                // Sets the number as given, so a smaller one lowers the stored maximum; a caller
                // that wants it only to rise must compare first. A missing counter is not created.
                counter->cantidad = numGatoMaximo;
            }
        });
}
