/*
 * Expands a compact table of runs into full items and merges them into the stored item document.
 * Ids are dealt out in table order across the runs, while the merge decides by item equality, so
 * running it again appends nothing that is already there. Reading, failure and writing back are
 * left to ProgressDocument::Change.
 */
#include "data/catalogue/DatabaseData.h"

#include <string>
#include <unordered_set>

#include "data/progress/ProgressVariables.h"
#include "data/records/ItemsIndividuales.h"
#include "engine/core/NumberText.h"

namespace {

constexpr int kFirstTopUpId = 1049;
constexpr const char* kTopUpPool = "pastelgoth";

// Each category's top-up run: the numbers continue where the first-run
// catalogue's stop.
struct TopUpRun {
    const char* categoria;
    int firstNumber;
    int count;
};

// The first run gives numbers 40 to 44 with ids 1049 to 1053, so calcetines starts at 1054.
// Inserting, resizing or reordering runs shifts the ids of those after them.
constexpr TopUpRun kTopUpRuns[] = {
    {"aretes", 40, 5},  {"calcetines", 42, 10}, {"camiseta", 85, 10}, {"collar", 71, 10},
    {"falda", 73, 10},  {"gorro", 94, 10},      {"ojos", 73, 5},      {"pantalon", 41, 5},
    {"sueter", 95, 10}, {"vestido", 77, 10},    {"zapatos", 85, 10},
};

}  // namespace

std::vector<ItemIndividual> DatabaseData::ItemsComprapastelGoth() {
    std::vector<ItemIndividual> items;
    int id = kFirstTopUpId;
    for (const auto& run : kTopUpRuns) {
        for (int number = run.firstNumber; number < run.firstNumber + run.count; ++number) {
            std::string nombre =
                std::string(run.categoria) + "Compra_" + engine::NumberText::FormatInt(number);
            items.emplace_back(id++, 0, std::move(nombre), run.categoria, kTopUpPool, false,
                               ItemIndividual::TipoItem::Mundo);
        }
    }
    return items;
}

bool DatabaseData::AgregarItemsComprapastelGoth() {
    using Entities::Database::ItemsIndividuales;
    return progress::ProgressDocument::Change<ItemsIndividuales>(
        progress::kItemsDocument, "AgregarDatosMundoPastelGoth", [](ItemsIndividuales& stored) {
            auto& list = stored.itemIndividuals;
            // The set holds copies, so it stays valid when push_back reallocates the list.
            std::unordered_set<ItemIndividual> present(list.begin(), list.end());
            for (auto& item : ItemsComprapastelGoth()) {
                if (!present.contains(item)) list.push_back(std::move(item));
            }
        });
}
