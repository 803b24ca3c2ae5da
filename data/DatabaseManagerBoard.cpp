// The merge board and the upgrades.

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/EspaciosJuego.h"
#include "data/records/Upgrades.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

using Entities::Database::EspaciosJuego;
using Entities::Database::Upgrades;
using progress::kBoardDocument;
using progress::kUpgradesDocument;
using progress::ProgressDocument;

namespace {

// Reads the merge board and the upgrades from their stored documents and derives simple answers
// from them. Slot queries start from ObtenerEspaciosjuego and upgrade queries from
// ObtenerUpgrades; both read the document again on each call and give an empty list when it can't
// be read. The board is changed by replacing it whole, while the upgrades are just read. The
// colour parser stands apart and uses no stored data.
constexpr int kPriceReductionUpgrade = 1;

}  // namespace

std::vector<EspacioJuego> DatabaseManager::ObtenerEspaciosjuego() const {
    auto board = ProgressDocument::Read<EspaciosJuego>(kBoardDocument, "ObtenerEspaciosjuego");
    return board ? std::move(board->espacioJuegos) : std::vector<EspacioJuego>{};
}

std::vector<int> DatabaseManager::ObtenerEspaciosjuegoSinGatos() const {
    std::vector<int> empty;
    for (const auto& slot : ObtenerEspaciosjuego()) {
        // A negative idGato marks a free slot; 0 is already a cat.
        if (slot.idGato < 0) empty.push_back(slot.posicion);
    }
    return empty;
}

// An unreadable board also gives 0.
int DatabaseManager::ObtenerNumeroEspacios() const {
    return static_cast<int>(ObtenerEspaciosjuego().size());
}

bool DatabaseManager::InsertarEspaciojuego(const std::vector<EspacioJuego>& espaciosJuego) {
    // The new board replaces the stored one whole; a damaged stored text is set aside.
    EspaciosJuego board;
    board.espacioJuegos = espaciosJuego;
    ProgressDocument::Replace(kBoardDocument, "InsertarEspaciojuego", board);
    return true;
}

std::vector<GatoMerge> DatabaseManager::ObtenerJuegoMerge() const {
    std::vector<GatoMerge> cats;
    for (const auto& slot : ObtenerEspaciosjuego()) {
        // The cat carries its slot position, so gaps survive: slots 0, 1 and 2 holding 2, -1 and 0
        // give a level 2 cat at 0 and a level 0 cat at 2.
        if (slot.idGato >= 0) cats.emplace_back(slot.idGato, slot.posicion);
    }
    return cats;
}

std::optional<engine::Color> DatabaseManager::formatearColor(const std::string& infoColor) const {
    auto channel = [&](size_t at) -> std::optional<float> {
        // The length is tested first because substr throws when the start lies past the end. The
        // last channel needs 24 characters.
        if (infoColor.size() < at + 5) return std::nullopt;
        return engine::NumberText::ParseFloat(std::string_view(infoColor).substr(at, 5));
    };
    // "RGBA(" fills places 0 to 4, and a channel is five characters followed by a comma and a
    // space, hence 5, 12 and 19. Numbers of another width would shift the later channels.
    auto r = channel(5), g = channel(12), b = channel(19);
    if (!r || !g || !b) {
        engine::Log::Error("DatabaseManager.formatearColor: \"" + infoColor +
                           "\" is not a colour text");
        return std::nullopt;
    }
    // The fourth number in the text is not read; alpha is fixed at 1.
    return engine::Color(*r, *g, *b, 1);
}

std::vector<Upgrade> DatabaseManager::ObtenerUpgrades() const {
    auto upgrades = ProgressDocument::Read<Upgrades>(kUpgradesDocument, "ObtenerUpgrades");
    return upgrades ? std::move(upgrades->upgrades) : std::vector<Upgrade>{};
}

std::optional<Upgrade> DatabaseManager::ObtenerUpgradeById(int id) const {
    auto upgrades = ObtenerUpgrades();
    auto upgrade = std::find_if(upgrades.begin(), upgrades.end(),
                                [&](const Upgrade& u) { return u.idObjeto == id; });
    if (upgrade == upgrades.end()) return std::nullopt;
    // Returned as a copy, since the list it was found in ends with this call.
    return *upgrade;
}

double DatabaseManager::ObtenerPorcentajeReduccionCostoGatosTienda() const {
    double reduction = 0;
    for (const auto& upgrade : ObtenerUpgrades()) {
        if (upgrade.desbloqueado && upgrade.idObjeto == kPriceReductionUpgrade) {
            // Progress 3 adds 0.3. Several matching records add up, and a locked one adds nothing.
            reduction += upgrade.progresoActual * 0.1;
        }
    }
    return reduction;
}
