// The item catalogue and the owned flags.

#include <algorithm>
#include <utility>

#include "data/DatabaseManager.h"
#include "data/catalogue/DatabaseData.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/ItemsIndividuales.h"
#include "engine/core/Random.h"
#include "engine/core/RandomStream.h"

using Entities::Database::ItemsIndividuales;
using progress::kItemsDocument;
using progress::ProgressDocument;
using TipoItem = ItemIndividual::TipoItem;

namespace {

// Answers questions about the item catalogue, which is one stored document, and marks items as
// owned. The queries read it through ReadItems, several of them by way of ItemsWhere, so an
// unreadable catalogue looks like an empty one. The flag disponible means owned here: a purchase
// sets it, and the counts, draws and world checks look for items where it is still false.
// ObtenerItemsIndividual is the one query that may have the catalogue extended before returning
// it.
std::vector<ItemIndividual> ReadItems(const char* operation) {
    auto items = ProgressDocument::Read<ItemsIndividuales>(kItemsDocument, operation);
    return items ? std::move(items->itemIndividuals) : std::vector<ItemIndividual>{};
}

// The list from ReadItems is a temporary copy, so kept items are moved out of it, not copied. The
// test runs before the move and catalogue order is preserved.
template <class Keep>
std::vector<ItemIndividual> ItemsWhere(const char* operation, Keep&& keep) {
    std::vector<ItemIndividual> kept;
    for (auto& item : ReadItems(operation)) {
        if (keep(item)) kept.push_back(std::move(item));
    }
    return kept;
}

}  // namespace

std::vector<ItemIndividual> DatabaseManager::ObtenerItemsIndividual() {
    auto items =
        ProgressDocument::Read<ItemsIndividuales>(kItemsDocument, "ObtenerItemsIndividual");
    // Stops before the top-up, so nothing is added over a catalogue that doesn't read.
    if (!items) return {};
    // With 1100 items the list goes out as it is; with 1099 the top-up runs first.
    if (items->itemIndividuals.size() >= kItemsAfterTopUp) return std::move(items->itemIndividuals);
    if (!AgregarDatosMundoPastelGoth()) return {};
    // The copy in items dates from before the top-up, so the catalogue is read again.
    return ReadItems("ObtenerItemsIndividual");
}

bool DatabaseManager::ActualizarItemCompra(const std::string& nombre) {
    return ProgressDocument::Change<ItemsIndividuales>(
        kItemsDocument, "ActualizarItemCompra", [&](ItemsIndividuales& items) {
            auto& list = items.itemIndividuals;
            // The first item of that name is marked; an unknown name marks nothing.
            auto item = std::find_if(list.begin(), list.end(),
                                     [&](const ItemIndividual& i) { return i.nombre == nombre; });
            if (item != list.end()) item->disponible = true;
        });
}

int DatabaseManager::CuantosItemsPorDineroQuedan() const {
    return CountUnowned(TipoItem::Ad, "CuantosItemsPorDineroQuedan");
}

int DatabaseManager::CuantosItemsPorDineroFurnitureQuedan() const {
    return CountUnowned(TipoItem::AdFurniture, "CuantosItemsPorDineroFurnitureQuedan");
}

int DatabaseManager::CountUnowned(TipoItem tipo, const char* operation) const {
    auto items = ReadItems(operation);
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const auto& item) {
        // The kind must match exactly, so Ad and AdFurniture items are counted apart.
        return item.tipo == tipo && !item.disponible;
    }));
}

std::vector<ItemIndividual> DatabaseManager::ObtenerItemsPorAd(int limitOfRows) const {
    return DrawUnowned(TipoItem::Ad, limitOfRows, "ObtenerItemsPorAd");
}

std::vector<ItemIndividual> DatabaseManager::ObtenerItemsPorAdFurniture(int limitOfRows) const {
    return DrawUnowned(TipoItem::AdFurniture, limitOfRows, "ObtenerItemsPorAdFurniture");
}

std::vector<ItemIndividual> DatabaseManager::DrawUnowned(TipoItem tipo, int limitOfRows,
                                                         const char* operation) const {
    // Also protects the cast to size_t below, where -1 would turn into a huge limit and let the
    // whole list through.
    if (limitOfRows <= 0) return {};
    auto candidates = ItemsWhere(operation, [&](const ItemIndividual& item) {
        return item.tipo == tipo && !item.disponible;
    });
    // A fresh generator per draw, seeded from the game's shared stream so a
    // fixed seed replays the same offers.
    engine::RandomStream random(engine::Random::NextUInt64());
    std::vector<std::pair<int, ItemIndividual>> keyed;
    keyed.reserve(candidates.size());
    // Shuffles by giving each candidate a random key and sorting on it. Keys 70, 12 and 45 for A,
    // B and C give the order B, C, A, and a limit of 2 then returns B and C.
    for (auto& item : candidates) keyed.emplace_back(random.Next(), std::move(item));
    // Compares the keys alone, so items need no order of their own. Equal keys keep catalogue
    // order, which keeps a replay with the same seed the same.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // With fewer candidates than asked for, the caller gets them all.
    size_t count = std::min(keyed.size(), static_cast<size_t>(limitOfRows));
    std::vector<ItemIndividual> drawn;
    drawn.reserve(count);
    // A candidate has one place in keyed, so a draw doesn't repeat it.
    for (size_t i = 0; i < count; ++i) drawn.push_back(std::move(keyed[i].second));
    return drawn;
}

// Owned and unowned items both count here, unlike in the two world queries below.
std::vector<ItemIndividual> DatabaseManager::ObtenerItemsPorMundo(const std::string& mundo) const {
    return ItemsWhere("ObtenerItemsPorMundo",
                      [&](const ItemIndividual& item) { return item.paquete == mundo; });
}

std::vector<std::string> DatabaseManager::ObtenerItemsDesbloqueadoMundo(
    const std::string& mundo) const {
    std::vector<std::string> names;
    for (const auto& item : ReadItems("ObtenerItemsDesbloqueadoMundo")) {
        // Despite the method's name, these are the items whose owned flag is still false.
        if (item.paquete == mundo && !item.disponible) names.push_back(TextOrEmpty(item.nombre));
    }
    return names;
}

// Leaves out the items of kind Mundo and keeps owned ones in the list.
std::vector<ItemIndividual> DatabaseManager::ObtenerItemsIndividualTienda() const {
    return ItemsWhere("ObtenerItemsIndividualTienda",
                      [](const ItemIndividual& item) { return item.tipo != TipoItem::Mundo; });
}

bool DatabaseManager::ExistsAvailableInstancesFromWorld(const std::string& world) const {
    auto items = ReadItems("ExistsAvailableInstancesFromWorld");
    // False can mean that the world's items are owned, that no item carries this world name, or
    // that the catalogue didn't read.
    return std::any_of(items.begin(), items.end(), [&](const ItemIndividual& item) {
        return item.paquete == world && !item.disponible;
    });
}

bool DatabaseManager::AgregarDatosMundoPastelGoth() {
    return DatabaseData::AgregarItemsComprapastelGoth();
}
