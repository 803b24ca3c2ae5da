// The list documents against the first-run texts of the variable catalogue,
// and the reading rules of the direct JSON codec.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "data/records/BitacorasLogro.h"
#include "data/records/DailyTasks.h"
#include "data/records/EspaciosJuego.h"
#include "data/records/ItemsIndividuales.h"
#include "data/records/Logros.h"
#include "data/records/Mundos.h"
#include "data/records/Upgrades.h"

namespace {

using namespace Entities::Database;

std::string FirstRunText(const std::string& collection, const std::string& name) {
    std::ifstream in(std::string(TOFFLINS_CONTENT_DIR) + "/SaveManager/CollectionsNew.json");
    auto asset = nlohmann::json::parse(in, nullptr, false);
    for (const auto& variable : asset["Variables"]) {
        if (variable["nameCollection"] == collection && variable["nameVariable"] == name) {
            return variable["defaultValue"];
        }
    }
    return {};
}

template <class Document>
std::string RoundTrip(const std::string& text, size_t* count = nullptr) {
    std::string error;
    auto document = Document().Deserialize(text, &error);
    if (!document) return "unreadable: " + error;
    if (count) {
        engine::serial::ForEachField<Document>(
            [&](const auto& field) { *count = ((*document).*field.member).size(); });
    }
    return document->Serialize();
}

struct FirstRunDocument {
    const char* collection;
    const char* variable;
    size_t elements;
    std::function<std::string(const std::string&, size_t*)> roundTrip;
};

TEST(RecordDocuments, EveryFirstRunDocumentRoundTripsToItsExactText) {
    const FirstRunDocument documents[] = {
        {"ItemsIndividuales", "ItemsIndividuales", 1049, RoundTrip<ItemsIndividuales>},
        {"Logros", "Logros", 78, RoundTrip<Logros>},
        {"BitacorasLogro", "BitacorasLogro", 6, RoundTrip<BitacorasLogro>},
        {"DailyTasks", "DailyTasks", 4, RoundTrip<DailyTasks>},
        {"DailyTasks", "DailyTasksDressup", 6, RoundTrip<DailyTasks>},
        {"EspaciosJuego", "EspaciosJuego", 8, RoundTrip<EspaciosJuego>},
        {"Upgrades", "Upgrades", 3, RoundTrip<Upgrades>},
        {"Mundos", "Mundos", 5, RoundTrip<Mundos>},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.variable);
        std::string text = FirstRunText(document.collection, document.variable);
        ASSERT_FALSE(text.empty());
        size_t count = 0;
        EXPECT_EQ(document.roundTrip(text, &count), text);
        EXPECT_EQ(count, document.elements);
    }
}

}  // namespace
