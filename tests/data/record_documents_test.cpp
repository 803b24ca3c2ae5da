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

namespace {

TEST(RecordDocuments, ReadingTakesKnownMembersAndDropsTheRest) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"{}", "{\"mundos\":[]}"},
        {" { \"mundos\" : [ ] } ", "{\"mundos\":[]}"},
        {"{\"other\":[1,{\"x\":2}],\"mundos\":[{\"_nombre\":\"a\",\"extra\":true}]}",
         "{\"mundos\":[{\"_nombre\":\"a\",\"_indice\":0,\"_totalItems\":0,\"_unlockedItems\":0,"
         "\"_itemsDesbloqueados\":0,\"_desbloqueado\":false}]}"},
        // The last occurrence of a member counts.
        {"{\"mundos\":[{\"_indice\":1}],\"mundos\":[]}", "{\"mundos\":[]}"},
        // A null text is absent, written back as "".
        {"{\"mundos\":[{\"_nombre\":null,\"_itemsDesbloqueados\":4}]}",
         "{\"mundos\":[{\"_nombre\":\"\",\"_indice\":0,\"_totalItems\":0,\"_unlockedItems\":0,"
         "\"_itemsDesbloqueados\":4,\"_desbloqueado\":false}]}"},
        // An escaped key names the same member.
        {"{\"m\\u0075ndos\":[{\"_indice\":3}]}",
         "{\"mundos\":[{\"_nombre\":\"\",\"_indice\":3,\"_totalItems\":0,\"_unlockedItems\":0,"
         "\"_itemsDesbloqueados\":0,\"_desbloqueado\":false}]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RoundTrip<Mundos>(c.text), c.written);
    }
}

TEST(RecordDocuments, MissingMembersKeepTheirStartValues) {
    auto items = ItemsIndividuales().Deserialize(R"({"itemIndividuals":[{"nombre":"x"}]})");
    ASSERT_TRUE(items);
    const ItemIndividual& item = items->itemIndividuals.at(0);
    EXPECT_EQ(item.tipo, ItemIndividual::TipoItem::Gratis);
    EXPECT_FALSE(item.disponible);
    EXPECT_FALSE(item.categoria.has_value());

    // A tier without a counter keeps none, and is written with an empty one.
    auto tiers = Logros().Deserialize(R"({"logros":[{"idLogro":4}]})");
    ASSERT_TRUE(tiers);
    EXPECT_FALSE(tiers->logros.at(0).bitacoraLogro.has_value());
    EXPECT_NE(tiers->Serialize().find(R"("bitacoraLogro":{"idBitacoraLogro":"","cantidad":0})"),
              std::string::npos);
}

TEST(RecordDocuments, TextThatIsNotADocumentDoesNotRead) {
    const char* cases[] = {
        "",
        "null",
        "[]",
        "5",
        "\"{}\"",
        "{",
        "{}x",
        "{} {}",
        "{\"itemIndividuals\":{}}",
        "{\"itemIndividuals\":null}",
        "{\"itemIndividuals\":[5]}",
        "{\"itemIndividuals\":[{\"precio\":\"100\"}]}",
        "{\"itemIndividuals\":[{\"precio\":1.5}]}",
        "{\"itemIndividuals\":[{\"precio\":3000000000}]}",
        "{\"itemIndividuals\":[{\"disponible\":1}]}",
        "{\"itemIndividuals\":[{\"nombre\":7}]}",
        "{\"itemIndividuals\":[{\"nombre\":\"\xff\"}]}",
        "{\"itemIndividuals\":[{\"indice\":1},]}",
        "{\"itemIndividuals\":[{\"indice\":1}]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(ItemsIndividuales().Deserialize(text, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(
        EspaciosJuego().Deserialize(R"({"espacioJuegos":[{},{"colorCama":{"r":256}}]})", &error));
    EXPECT_NE(error.find("espacioJuegos[1].colorCama.r"), std::string::npos) << error;
}

TEST(RecordDocuments, NoPrefixOfADocumentReads) {
    std::string text = FirstRunText("Mundos", "Mundos");
    for (size_t length = 0; length < text.size(); ++length) {
        ASSERT_FALSE(Mundos().Deserialize(text.substr(0, length))) << text.substr(0, length);
    }
}

TEST(RecordDocuments, AnyTextIsWrittenSoItReadsBack) {
    struct Case {
        std::string text;
        std::string readBack;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"quote \" backslash \\ slash /", "quote \" backslash \\ slash /"},
        {"tab\tline\nreturn\r\x01\x1f", "tab\tline\nreturn\r\x01\x1f"},
        {"ni\xc3\xb1o \xe7\x8c\xab \xf0\x9f\x90\xb1", "ni\xc3\xb1o \xe7\x8c\xab \xf0\x9f\x90\xb1"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
        // Bytes that are not UTF-8 become U+FFFD rather than an unreadable document.
        {"bad \xff \xc3 \xed\xa0\x80",
         "bad \xef\xbf\xbd \xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readBack);
        BitacorasLogro counters;
        counters.bitacoras.emplace_back(c.text, 1);
        std::string written = counters.Serialize();
        EXPECT_TRUE(nlohmann::json::accept(written)) << written;
        auto read = BitacorasLogro().Deserialize(written);
        ASSERT_TRUE(read) << written;
        EXPECT_EQ(read->bitacoras.at(0).idBitacoraLogro, c.readBack);
    }
}

}  // namespace
