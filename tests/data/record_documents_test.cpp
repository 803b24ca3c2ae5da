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
#include "engine/core/Log.h"

namespace {

using namespace Entities::Database;

// Finds the first catalogue entry whose collection and name both match and returns its default
// text. An entry that isn't found gives an empty string, so a caller has to check for that before
// comparing.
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

// Reads a text into a Document and writes it out again. A failed read returns its reason in place
// of the text, so the caller's comparison fails with the cause in its message.
template <class Document>
std::string RoundTrip(const std::string& text, size_t* count = nullptr) {
    std::string error;
    auto document = Document().Deserialize(text, &error);
    if (!document) return "unreadable: " + error;
    if (count) {
        // The count is the size of the document's list, reached through its field description so
        // that one template serves all the document types. Each field must have size(), and with
        // several fields the last one visited would win.
        engine::serial::ForEachField<Document>(
            [&](const auto& field) { *count = ((*document).*field.member).size(); });
    }
    return document->Serialize();
}

// One row of the catalogue check. The std::function hides the document type, which lets different
// RoundTrip instantiations sit in a single array.
struct FirstRunDocument {
    const char* collection;
    const char* variable;
    size_t elements;
    std::function<std::string(const std::string&, size_t*)> roundTrip;
};

// The comparison is byte for byte, so member order, number forms and escapes have to match what
// the catalogue holds. DailyTasks appears twice because two variables share that document type,
// with 4 and 6 elements.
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
        // Guards against a name missing from the catalogue, which would otherwise show up as a
        // confusing read error on an empty text.
        ASSERT_FALSE(text.empty());
        size_t count = 0;
        EXPECT_EQ(document.roundTrip(text, &count), text);
        EXPECT_EQ(count, document.elements);
    }
}

}  // namespace

namespace {

// The input is compared after a read and a write, so a case shows both what was taken and what was
// filled in. In the third case "other" and "extra" vanish, "a" is kept, and the five missing
// members are written with 0 or false.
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
    // Gratis is the kind an item has before reading, so a missing "tipo" can't be told from a
    // stored Gratis.
    EXPECT_EQ(item.tipo, ItemIndividual::TipoItem::Gratis);
    EXPECT_FALSE(item.disponible);
    // A missing text stays without a value in memory and is not turned into an empty string.
    EXPECT_FALSE(item.categoria.has_value());

    // A tier without a counter keeps none, and is written with an empty one.
    auto tiers = Logros().Deserialize(R"({"logros":[{"idLogro":4}]})");
    ASSERT_TRUE(tiers);
    EXPECT_FALSE(tiers->logros.at(0).bitacoraLogro.has_value());
    // Writing can't leave the counter out: an absent one becomes an object with an empty id and 0,
    // although the tier in memory still has none.
    EXPECT_NE(tiers->Serialize().find(R"("bitacoraLogro":{"idBitacoraLogro":"","cantidad":0})"),
              std::string::npos);
}

// The cases cover a root that isn't an object, text after the end, a list or element of the wrong
// type, a byte that isn't UTF-8, a trailing comma and missing closing brackets. A failure here
// refuses the whole document, unlike a plain member that doesn't read.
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
        "{\"itemIndividuals\":[{\"nombre\":\"\xff\"}]}",
        "{\"itemIndividuals\":[{\"indice\":1},]}",
        "{\"itemIndividuals\":[{\"indice\":1}]",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(ItemsIndividuales().Deserialize(text, &error));
        // A refusal has to come with a reason, since callers put that text into their own
        // messages, as RoundTrip does.
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // An array where a colour object belongs is a fault of structure, so it refuses the document.
    // The reported path counts from 0: the empty first slot is [0], the bad one [1].
    EXPECT_FALSE(
        EspaciosJuego().Deserialize(R"({"espacioJuegos":[{},{"colorCama":[256]}]})", &error));
    EXPECT_NE(error.find("espacioJuegos[1].colorCama"), std::string::npos) << error;
}

// Another writer's number forms read as the integers they are; a plain member
// that still doesn't read keeps its default (logged), and the rest of the
// document is read as usual.
TEST(RecordDocuments, IntegralNumbersInAnyFormReadAndOtherMembersKeepTheirDefaults) {
    auto sink = std::make_shared<engine::CaptureSink>();
    engine::Log::AddSink(sink);
    struct Case {
        const char* item;
        int precio;
        bool warned;
    };
    // A number counts by its value, not its spelling: 1e2 is 100 and -2.5E1 is -25. A fraction
    // such as 1.5, or 3000000000, which is above the int limit of 2147483647, leaves the price at
    // 0 and logs a warning.
    const Case cases[] = {
        {R"({"precio":100.0,"nombre":"a"})", 100, false},
        {R"({"precio":1e2,"nombre":"a"})", 100, false},
        {R"({"precio":-2.5E1,"nombre":"a"})", -25, false},
        {R"({"precio":1.5,"nombre":"a"})", 0, true},
        {R"({"precio":"100","nombre":"a"})", 0, true},
        {R"({"precio":3000000000,"nombre":"a"})", 0, true},
        {R"({"precio":1e300,"nombre":"a"})", 0, true},
        {R"({"precio":true,"nombre":"a"})", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Cleared per case, because a warning left from the previous row would satisfy the check
        // for this one.
        sink->Clear();
        // The good item after the tested one shows that reading goes on past a bad member into the
        // following elements.
        std::string text = std::string(R"({"itemIndividuals":[)") + c.item + R"(,{"precio":7}]})";
        auto items = ItemsIndividuales().Deserialize(text);
        ASSERT_TRUE(items);
        ASSERT_EQ(items->itemIndividuals.size(), 2u);
        EXPECT_EQ(items->itemIndividuals[0].precio, c.precio);
        EXPECT_EQ(items->itemIndividuals[0].nombre, "a");
        EXPECT_EQ(items->itemIndividuals[1].precio, 7);
        EXPECT_EQ(sink->ContainsSubstring("member \"precio\" can't be read"), c.warned);
    }
    // Three members have the wrong JSON type: a number for a flag, a number for a text, and a kind
    // given by name. Each keeps its start value, and "indice" after them is still read.
    auto other = ItemsIndividuales().Deserialize(
        R"({"itemIndividuals":[{"disponible":1,"nombre":7,"tipo":"Ad","indice":3}]})");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->itemIndividuals[0].disponible);
    EXPECT_FALSE(other->itemIndividuals[0].nombre.has_value());
    EXPECT_EQ(other->itemIndividuals[0].tipo, ItemIndividual::TipoItem::Gratis);
    EXPECT_EQ(other->itemIndividuals[0].indice, 3);

    // 256 doesn't fit a byte channel. Only that channel is dropped, and g is still read from the
    // same colour.
    auto board =
        EspaciosJuego().Deserialize(R"({"espacioJuegos":[{"colorCama":{"r":256,"g":9}}]})");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->espacioJuegos[0].colorCama.g, 9);
    // Log holds its sinks for the whole process, so a sink left in place would go on collecting
    // messages from later tests.
    engine::Log::RemoveSink(sink);
}

// The text ends with the brace that closes the document, so a cut at each shorter length leaves
// something open. This is what tells a half-written save from a complete one.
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
    // The text with a NUL needs its length of 6 given, or construction would stop after "nul". In
    // the last case each bad byte becomes its own U+FFFD: one for \xff, one for the lone lead byte
    // \xc3, and three for the encoded surrogate \xed\xa0\x80.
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
        // A second parser judges the output, so an escape that only the project's own reader
        // understands would be caught.
        EXPECT_TRUE(nlohmann::json::accept(written)) << written;
        auto read = BitacorasLogro().Deserialize(written);
        ASSERT_TRUE(read) << written;
        EXPECT_EQ(read->bitacoras.at(0).idBitacoraLogro, c.readBack);
    }
}

}  // namespace
