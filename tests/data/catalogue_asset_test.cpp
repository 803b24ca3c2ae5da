// Checks the committed variable catalogue against the first-run tables, written
// out here independently of the tool that generates the asset.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Values of "idType": the JSON documents stored as text carry 2, the coin amounts and the
// per-level cat tables carry 5.
constexpr int kTypeString = 2;
constexpr int kTypeDouble = 5;
// Values of an item's "tipo". The tests tie kMundo to a price of 0 and count it as a world item,
// kAd as clothing and kAdFurniture as furniture.
constexpr int kMundo = 2;
constexpr int kAd = 1;
constexpr int kAdFurniture = 3;

Json LoadAsset() {
    std::ifstream in(std::string(TOFFLINS_CONTENT_DIR) + "/SaveManager/CollectionsNew.json");
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw;
    // that value is not an object, so the fixture's SetUp reports it.
    return Json::parse(in, nullptr, /*allow_exceptions=*/false);
}

const Json& Asset() {
    // Parsed on first use and then shared by the tests in this process. It is const, so one test
    // can't alter what another reads.
    static const Json asset = LoadAsset();
    return asset;
}

// Scans the definitions in file order and returns the first match, or null. The well-formedness
// test requires each collection and name pair to be unique, so the first match is the only one.
// The pointer refers into the static asset and stays valid after the call, which lets callers keep
// it without copying.
const Json* FindVariable(const std::string& collection, const std::string& name) {
    for (const Json& variable : Asset()["Variables"]) {
        if (variable["nameCollection"] == collection && variable["nameVariable"] == name) {
            return &variable;
        }
    }
    return nullptr;
}

std::string DefaultText(const std::string& collection, const std::string& name) {
    const Json* variable = FindVariable(collection, name);
    // A variable that exists must hold its default as text: at() throws when the field is absent,
    // and get() throws when it has another type.
    return variable ? variable->at("defaultValue").get<std::string>() : std::string();
}

// The list of a first-run document; empty when the document is missing or malformed.
Json DocumentList(const std::string& collection, const std::string& name,
                  const std::string& listKey) {
    // Parse failures are not reported here; the caller's size assertion does that. A caller that
    // indexes the list must assert its size first, because reading past the end of a const JSON
    // array is undefined.
    Json document = Json::parse(DefaultText(collection, name), nullptr, false);
    if (!document.is_object() || !document.contains(listKey)) return Json::array();
    return document[listKey];
}

// Returns the keys in the order the text lists them, which works because Json is ordered_json.
// With nlohmann's default json type they would come back sorted, and the comparisons of member
// order would lose their meaning.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

// Accepts the 8-4-4-4-12 layout only: 36 characters, dashes at indexes 8, 13, 18 and 23, and
// digits or a to f elsewhere. An upper-case A fails, so the same GUID can't appear in two
// spellings and slip past the duplicate check.
bool IsLowerCaseGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        // isdigit is undefined for negative arguments other than EOF, and plain char may be
        // signed, hence the cast.
        bool hex = std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

// A failed ASSERT in SetUp makes gtest skip the test body, so the tests can index the asset
// without first checking that it is an object.
class CatalogueAsset : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Asset().is_object()) << "asset missing or malformed"; }
};

TEST_F(CatalogueAsset, CollectionsAndDefinitionsAreWellFormed) {
    EXPECT_EQ(Asset()["$type"], "Quorlin.VarnoxFramework.SaveController");
    const std::vector<std::string> expected = {
        "MonedasJugador", "CostoGato",     "GananciaGato", "BitacorasLogro", "Logros",
        "DailyTasks",     "EspaciosJuego", "Upgrades",     "Mundos",         "ItemsIndividuales"};
    std::vector<std::string> names;
    for (const Json& collection : Asset()["Collections"]["Collections"]) {
        names.push_back(collection["nameCollection"]);
    }
    // Compares vectors, so the order of the collections counts as well as their names.
    EXPECT_EQ(names, expected);

    const std::set<std::string> collections(names.begin(), names.end());
    const std::vector<std::string> definitionKeys = {
        "idVariable", "nameVariable", "description", "nameCollection",
        "owner",      "idType",       "defaultValue"};
    std::set<std::string> guids;
    std::set<std::string> paths;
    const Json& variables = Asset()["Variables"];
    // The other tests account for this number: 3 coins, two cat tables of 50 levels and 8
    // documents make 111. A new variable changes it. The check is an EXPECT, so the loop below
    // still names the faulty records when the count is off.
    EXPECT_EQ(variables.size(), 111u);
    for (const Json& variable : variables) {
        // value() substitutes a fallback for a missing member, so an incomplete record still gets
        // a label for the messages below instead of ending the test with an exception.
        std::string path =
            variable.value("nameCollection", "") + ":" + variable.value("nameVariable", "");
        // The whole key list is compared, so an extra, missing or reordered member fails.
        EXPECT_EQ(Keys(variable), definitionKeys) << path;
        std::string guid = variable.value("idVariable", "");
        EXPECT_TRUE(IsLowerCaseGuid(guid)) << path << " has GUID " << guid;
        // insert() returns false in second when the element was already there, which is how both
        // this check and the next find duplicates in one pass.
        EXPECT_TRUE(guids.insert(guid).second) << path << " repeats GUID " << guid;
        EXPECT_TRUE(paths.insert(path).second) << path << " is defined twice";
        EXPECT_TRUE(collections.count(variable.value("nameCollection", ""))) << path;
        EXPECT_TRUE(variable["defaultValue"].is_string()) << path;
    }
}

TEST_F(CatalogueAsset, NumbersStartAtTheirFirstRunValues) {
    struct Row {
        const char* collection;
        const char* name;
        const char* value;
    };
    for (const Row& row :
         {Row{"MonedasJugador", "GoldenCatCoin", "300"}, Row{"MonedasJugador", "CatCoin", "0"},
          Row{"MonedasJugador", "DiamondCatCoin", "0"}}) {
        const Json* variable = FindVariable(row.collection, row.name);
        // Fatal on purpose: the next lines dereference the pointer.
        ASSERT_NE(variable, nullptr) << row.name;
        EXPECT_EQ(variable->at("idType"), kTypeDouble) << row.name;
        // Numeric defaults are stored as text too, so the coin is compared with "300", not with
        // the number 300.
        EXPECT_EQ(variable->at("defaultValue"), row.value) << row.name;
    }
    // One price and one gain per cat level, in level order: the merge game counts
    // the levels by the definitions of "CostoGato".
    for (const std::string table : {"CostoGato", "GananciaGato"}) {
        std::vector<std::string> levels;
        for (const Json& variable : Asset()["Variables"]) {
            if (variable["nameCollection"] != table) continue;
            // Collected in file order and not sorted, so the last loop pins the order of the
            // definitions: the eighth entry must be named "7". Swapping two levels fails even
            // though the set of names is unchanged.
            levels.push_back(variable["nameVariable"]);
            EXPECT_EQ(variable["idType"], kTypeDouble) << table;
            EXPECT_EQ(variable["defaultValue"], "0") << table;
        }
        // Must be fatal, because the loop below indexes levels up to 49.
        ASSERT_EQ(levels.size(), 50u) << table;
        for (int level = 0; level < 50; ++level) EXPECT_EQ(levels[level], std::to_string(level));
    }
}

TEST_F(CatalogueAsset, DocumentsAreCompactListsOfTheirRecords) {
    // One first-run document: where it is stored, the single key holding its list, the number of
    // records, the byte length of the whole text, and the keys each record must have, in order.
    struct Row {
        const char* collection;
        const char* name;
        const char* listKey;
        size_t elements;
        size_t length;
        std::vector<std::string> memberOrder;
    };
    const std::vector<Row> rows = {
        {"BitacorasLogro", "BitacorasLogro", "bitacoras", 6, 355, {"idBitacoraLogro", "cantidad"}},
        {"Logros",
         "Logros",
         "logros",
         78,
         18253,
         {"idLogro", "descripcionLogro", "progresoActual", "progresoTotal", "bitacoraLogro",
          "completado", "reclamado", "recompenzaDCC", "tituloLogro"}},
        {"DailyTasks",
         "DailyTasks",
         "dailyTasks",
         4,
         844,
         {"idDailyTask", "tituloDailyTask", "descripcionDailyTask", "progresoActual",
          "progresoMaximo", "reclamado", "fechaReclamado", "recompenzaDCC", "tipoMoneda"}},
        {"DailyTasks",
         "DailyTasksDressup",
         "dailyTasks",
         6,
         1169,
         {"idDailyTask", "tituloDailyTask", "descripcionDailyTask", "progresoActual",
          "progresoMaximo", "reclamado", "fechaReclamado", "recompenzaDCC", "tipoMoneda"}},
        {"EspaciosJuego",
         "EspaciosJuego",
         "espacioJuegos",
         8,
         1287,
         {"idGato", "posicion", "numeroCasa", "colorFondoCasa", "colorCama", "numeroCastillo"}},
        {"Upgrades",
         "Upgrades",
         "upgrades",
         3,
         324,
         {"idObjeto", "progresoActual", "progresoMaximo", "desbloqueado", "disponibleParaMejorar"}},
        {"Mundos",
         "Mundos",
         "mundos",
         5,
         598,
         {"_nombre", "_indice", "_totalItems", "_unlockedItems", "_itemsDesbloqueados",
          "_desbloqueado"}},
        {"ItemsIndividuales",
         "ItemsIndividuales",
         "itemIndividuals",
         1049,
         144976,
         {"indice", "precio", "nombre", "categoria", "disponible", "paquete", "porAd", "tipo"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Json* variable = FindVariable(row.collection, row.name);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->at("idType"), kTypeString);
        std::string text = variable->at("defaultValue");
        Json document = Json::parse(text, nullptr, false);
        ASSERT_TRUE(document.is_object());
        // dump() without arguments writes no whitespace between tokens, so the round trip gives
        // back the same text only if it was compact already. Parsing keeps the order it finds, so
        // the order inside records is pinned by the Keys comparison at the end of the loop.
        EXPECT_EQ(document.dump(), text) << "not compact or not in member order";
        // The byte length catches edits that leave the record count and keys alone, such as one
        // more letter in a description. A deliberate change to a document's text usually needs a
        // new number here.
        EXPECT_EQ(text.size(), row.length);
        // The list must be the document's only member; a second top-level key fails.
        EXPECT_EQ(Keys(document), std::vector<std::string>{row.listKey});
        ASSERT_EQ(document[row.listKey].size(), row.elements);
        for (const Json& element : document[row.listKey]) {
            EXPECT_EQ(Keys(element), row.memberOrder);
        }
    }
}

TEST_F(CatalogueAsset, ItemsAreNumberedByCategoryWithoutGaps) {
    const Json items = DocumentList("ItemsIndividuales", "ItemsIndividuales", "itemIndividuals");
    ASSERT_EQ(items.size(), 1049u);
    // Next number expected for each category; operator[] starts a new one at 0. The numbering runs
    // on when a category's items are not adjacent: "ojos" reaches 42 at id 407 and resumes with 43
    // at id 764.
    std::map<std::string, int> nextNumber;
    for (size_t id = 0; id < items.size(); ++id) {
        const Json& item = items[id];
        std::string category = item["categoria"];
        EXPECT_EQ(item["indice"], id);
        // The increment happens whether or not the name matches, so one misnamed item gives one
        // failure and the items after it are still judged correctly.
        EXPECT_EQ(item["nombre"], category + "Compra_" + std::to_string(nextNumber[category]++));
        EXPECT_EQ(item["precio"], item["tipo"] == kMundo ? 0 : 100) << id;
        EXPECT_EQ(item["disponible"], false) << id;
        EXPECT_EQ(item["porAd"], false) << id;
        // The capitalised spelling is confined to these 18 ids. This check only rejects it
        // elsewhere; the sample-run test is the one that requires it inside the range.
        if (item["paquete"] == "Random") {
            EXPECT_TRUE(id >= 390 && id <= 407) << id;
        }
    }

    // Category totals split by world, clothing shop and furniture shop.
    struct Totals {
        int world, clothing, furniture;
        // Member-wise equality, so an item counted under the wrong kind fails even when the
        // category's sum is right.
        bool operator==(const Totals&) const = default;
    };
    // The three columns add up to 477, 435 and 137, which together make the 1049 items. The 477 is
    // also the sum of the five world totals in WorldsCountTheItemsOfTheirPools, so moving an item
    // between kinds touches both tables.
    const std::map<std::string, Totals> expected = {
        {"camiseta", {50, 35, 0}}, {"aretes", {25, 15, 0}},       {"bolsa", {25, 0, 0}},
        {"collar", {50, 21, 0}},   {"falda", {50, 23, 0}},        {"gorro", {50, 44, 0}},
        {"vestido", {51, 26, 0}},  {"ojos", {25, 48, 0}},         {"calcetines", {26, 16, 0}},
        {"pantalon", {25, 16, 0}}, {"zapatos", {50, 35, 0}},      {"sueter", {50, 45, 0}},
        {"mueble", {0, 0, 20}},    {"sillon", {0, 0, 15}},        {"ventana", {0, 0, 20}},
        {"objeto", {0, 0, 45}},    {"comida", {0, 0, 20}},        {"piso", {0, 0, 17}},
        {"cuernos", {0, 20, 0}},   {"cabelloFrente", {0, 28, 0}}, {"cabelloAtras", {0, 33, 0}},
        {"colitas", {0, 24, 0}},   {"lentes", {0, 6, 0}},
    };
    std::map<std::string, Totals> totals;
    for (const Json& item : items) {
        // A category seen for the first time gets three zero counts, because the map
        // value-initialises the new entry.
        Totals& t = totals[item["categoria"]];
        int kind = item["tipo"];
        (kind == kMundo ? t.world : kind == kAd ? t.clothing : t.furniture)++;
        // The tally above files an unknown kind under furniture, so this check is what names the
        // item responsible.
        EXPECT_TRUE(kind == kMundo || kind == kAd || kind == kAdFurniture) << item["nombre"];
    }
    // Has to come before the loop, where totals[category] would insert a missing category and
    // change the size. Together, 23 entries here and 23 matches below leave no room for an
    // unexpected category.
    EXPECT_EQ(totals.size(), 23u);
    for (const auto& [category, want] : expected) {
        EXPECT_TRUE(totals[category] == want) << category;
    }
}

TEST_F(CatalogueAsset, SampleItemRunsHaveTheirPoolsAndKinds) {
    // A stretch of consecutive ids, both ends included, that share category, pool and kind.
    // firstNumber is the number in the name of the item at first.
    struct Run {
        int first, last;
        const char* category;
        int firstNumber;
        const char* pool;
        int kind;
    };
    // A sample, not the full list: it includes the first and last ids, 0 and 1048, and several
    // places where one run directly follows another, such as 68 to 69 and 225 to 226.
    const std::vector<Run> runs = {
        {0, 9, "camiseta", 0, "strawberry", kMundo},
        {50, 68, "camiseta", 50, "random", kAd},
        {69, 73, "aretes", 0, "teddyBear", kMundo},
        {224, 225, "falda", 50, "random", kAd},
        {226, 235, "gorro", 0, "random", kAd},
        {354, 364, "vestido", 50, "teddyBear", kMundo},
        {385, 389, "ojos", 20, "teddyBear", kMundo},
        {390, 407, "ojos", 25, "Random", kAd},
        {428, 433, "calcetines", 20, "strawberry", kMundo},
        {588, 597, "sueter", 60, "asiatic", kMundo},
        {598, 606, "sueter", 70, "random", kAd},
        {607, 626, "mueble", 0, "random", kAdFurniture},
        {727, 743, "piso", 0, "random", kAdFurniture},
        {764, 793, "ojos", 43, "random", kAd},
        {910, 915, "lentes", 0, "random", kAd},
        {1033, 1048, "zapatos", 69, "random", kAd},
    };
    const Json items = DocumentList("ItemsIndividuales", "ItemsIndividuales", "itemIndividuals");
    // Must be fatal, since the runs index the list directly up to 1048.
    ASSERT_EQ(items.size(), 1049u);
    for (const Run& run : runs) {
        for (int id = run.first; id <= run.last; ++id) {
            const Json& item = items[id];
            // The name's number advances with the id: in the run from 764, id 770 gives 43 + 770 -
            // 764 = 49, so "ojosCompra_49".
            std::string name = std::string(run.category) + "Compra_" +
                               std::to_string(run.firstNumber + id - run.first);
            EXPECT_EQ(item["nombre"], name) << id;
            EXPECT_EQ(item["categoria"], run.category) << id;
            EXPECT_EQ(item["paquete"], run.pool) << id;
            EXPECT_EQ(item["tipo"], run.kind) << id;
        }
    }
}

TEST_F(CatalogueAsset, WorldsCountTheItemsOfTheirPools) {
    struct World {
        const char* name;
        int total;
        bool unlocked;
    };
    // List order matters, because _indice must equal the position. Only the first world starts
    // unlocked.
    const std::vector<World> expected = {{"cutePastel", 95, true},
                                         {"flower", 95, false},
                                         {"strawberry", 96, false},
                                         {"teddyBear", 96, false},
                                         {"asiatic", 95, false}};
    const Json worlds = DocumentList("Mundos", "Mundos", "mundos");
    const Json items = DocumentList("ItemsIndividuales", "ItemsIndividuales", "itemIndividuals");
    ASSERT_EQ(worlds.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Json& world = worlds[i];
        EXPECT_EQ(world["_nombre"], expected[i].name);
        EXPECT_EQ(world["_indice"], i);
        EXPECT_EQ(world["_totalItems"], expected[i].total);
        EXPECT_EQ(world["_unlockedItems"], 0);
        EXPECT_EQ(world["_itemsDesbloqueados"], 0);
        EXPECT_EQ(world["_desbloqueado"], expected[i].unlocked);
        // Counted from the items themselves, apart from the stored _totalItems, and both must
        // equal the same expected number. For "strawberry" that means a stored 96 and 96 items
        // naming it as their pool.
        int inPool = 0;
        // Each comparison adds 1 or 0. The match is exact, so items in "random" or "Random" count
        // for no world.
        for (const Json& item : items) inPool += item["paquete"] == expected[i].name;
        EXPECT_EQ(inPool, expected[i].total) << expected[i].name;
    }
}

TEST_F(CatalogueAsset, AchievementTiersFollowTheirCounters) {
    // The order of the counter list, which differs from the order of the tier groups below: bought
    // cats come before merged cats here and after them there.
    const std::vector<std::string> counterOrder = {"GatosGenerados",
                                                   "GatosComprados",
                                                   "GatosCombinados",
                                                   "ActividadesDiariasCompletadas",
                                                   "ObjetosDesbloqueablesObtenidos",
                                                   "GatoMaximoDesbloqueado"};
    const Json counters = DocumentList("BitacorasLogro", "BitacorasLogro", "bitacoras");
    ASSERT_EQ(counters.size(), counterOrder.size());
    for (size_t i = 0; i < counterOrder.size(); ++i) {
        EXPECT_EQ(counters[i]["idBitacoraLogro"], counterOrder[i]);
        EXPECT_EQ(counters[i]["cantidad"], 0);
    }

    // One group of tiers sharing a description and a counter. thresholds and rewards are parallel:
    // entry n of both belongs to the same tier, so they must have equal length, and the loop below
    // is bounded by thresholds alone.
    struct Row {
        const char* description;
        const char* counter;
        std::vector<int> thresholds, rewards;
    };
    const std::vector<int> catThresholds = {10,    50,     100,    250,    500,
                                            1000,  2000,   5000,   10000,  25000,
                                            50000, 100000, 200000, 500000, 1000000};
    const std::vector<int> catRewards = {5,   5,   10,  10,  25,  50,  50,  100,
                                         100, 100, 150, 300, 500, 500, 1000};
    // Group order decides the ids. Three groups of 15, then 7, 15 and 11 tiers, make 78; inserting
    // a tier shifts the id of each one after it.
    const std::vector<Row> rows = {
        {"Spawn cats", "GatosGenerados", catThresholds, catRewards},
        {"Merge cats", "GatosCombinados", catThresholds, catRewards},
        {"Buy cats", "GatosComprados", catThresholds, catRewards},
        {"Unlock items",
         "ObjetosDesbloqueablesObtenidos",
         {1, 5, 10, 25, 50, 100, 150},
         {5, 10, 25, 50, 100, 200, 500}},
        {"Complete daily tasks",
         "ActividadesDiariasCompletadas",
         {5, 10, 15, 20, 25, 50, 75, 100, 125, 150, 200, 250, 300, 500, 1825},
         {10, 20, 30, 40, 50, 100, 150, 200, 250, 300, 350, 400, 500, 1000, 5000}},
        {"Unlock new cats",
         "GatoMaximoDesbloqueado",
         {2, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
         {5, 5, 10, 10, 50, 50, 100, 100, 200, 200, 500}},
    };
    const Json tiers = DocumentList("Logros", "Logros", "logros");
    ASSERT_EQ(tiers.size(), 78u);
    // Ids start at 1 and run on across the groups, while list positions start at 0. The first
    // "Merge cats" tier therefore has id 16 and sits at index 15.
    size_t id = 1;
    for (const Row& row : rows) {
        for (size_t n = 0; n < row.thresholds.size(); ++n, ++id) {
            const Json& tier = tiers[id - 1];
            EXPECT_EQ(tier["idLogro"], id);
            EXPECT_EQ(tier["descripcionLogro"], row.description) << id;
            // A tier embeds its own counter record, starting at 0, rather than just the counter's
            // name. The outer parentheses keep the preprocessor from splitting the braced list at
            // its commas into extra macro arguments.
            EXPECT_EQ(tier["bitacoraLogro"],
                      (Json{{"idBitacoraLogro", row.counter}, {"cantidad", 0}}))
                << id;
            EXPECT_EQ(tier["progresoTotal"], row.thresholds[n]) << id;
            EXPECT_EQ(tier["recompenzaDCC"], row.rewards[n]) << id;
            EXPECT_EQ(tier["progresoActual"], 0) << id;
            EXPECT_EQ(tier["completado"], false) << id;
            EXPECT_EQ(tier["reclamado"], false) << id;
            EXPECT_EQ(tier["tituloLogro"], "") << id;
        }
    }
    // One past the last id: it shows that the table covered all 78 tiers, so a group dropped from
    // it can't go unnoticed.
    EXPECT_EQ(id, 79u);
}

TEST_F(CatalogueAsset, DailyTaskListsStartUnclaimed) {
    struct Task {
        int id;
        const char* title;
        const char* description;
        int maximum;
        const char* claimed;
        int reward, currency;
    };
    const std::vector<Task> merge = {
        {1, "The merger", "Merge cats", 10, "01/01/0001", 200, 1},
        {2, "The buyer", "Buy cats", 5, "01/01/0001", 300, 1},
        {3, "The spawner", "Spawn cats", 10, "01/01/0001", 15, 2},
        {4, "The logger", "Log in once a day", 1, "01/01/0001", 5, 2},
    };
    // The spaces in the titles are part of the expected text; trimming them in the asset would
    // fail the exact comparison.
    const std::vector<Task> dressup = {
        {1, "a ", "Create dolls", 3, "", 200, 0},
        {2, "a ", "Buy clothing", 5, "", 100, 0},
        {3, " a", "Add dolls the scene", 3, "", 200, 0},
        {4, " a", "Play 1 Gameplay", 1, "", 100, 0},
        {5, " a", "Merge 10 pets", 10, "", 10, 2},
        {6, "a ", "Level up 1 level", 1, "", 5, 2},
    };
    // Both lists live in the "DailyTasks" collection and use the same list key, so only the
    // variable name tells them apart.
    for (const auto& [name, expected] :
         {std::pair{"DailyTasks", merge}, std::pair{"DailyTasksDressup", dressup}}) {
        const Json tasks = DocumentList("DailyTasks", name, "dailyTasks");
        ASSERT_EQ(tasks.size(), expected.size()) << name;
        for (size_t i = 0; i < expected.size(); ++i) {
            const Json& task = tasks[i];
            const Task& want = expected[i];
            // Adds the list and task id to each failure in this pass, which is why the checks
            // below carry no message of their own.
            SCOPED_TRACE(std::string(name) + " task " + std::to_string(want.id));
            EXPECT_EQ(task["idDailyTask"], want.id);
            EXPECT_EQ(task["tituloDailyTask"], want.title);
            EXPECT_EQ(task["descripcionDailyTask"], want.description);
            EXPECT_EQ(task["progresoActual"], 0);
            EXPECT_EQ(task["progresoMaximo"], want.maximum);
            EXPECT_EQ(task["reclamado"], false);
            EXPECT_EQ(task["fechaReclamado"], want.claimed);
            EXPECT_EQ(task["recompenzaDCC"], want.reward);
            EXPECT_EQ(task["tipoMoneda"], want.currency);
        }
    }
}

TEST_F(CatalogueAsset, BoardIsEmptyAndUpgradesLocked) {
    const Json slots = DocumentList("EspaciosJuego", "EspaciosJuego", "espacioJuegos");
    ASSERT_EQ(slots.size(), 8u);
    // nlohmann builds an object, not an array, from a braced list whose elements are all pairs
    // starting with a string.
    const Json house = {{"r", 208}, {"g", 252}, {"b", 240}, {"a", 255}};
    const Json bed = {{"r", 202}, {"g", 247}, {"b", 255}, {"a", 255}};
    for (int slot = 0; slot < 8; ++slot) {
        const Json& space = slots[slot];
        EXPECT_EQ(space["idGato"], -1) << slot;
        EXPECT_EQ(space["posicion"], slot);
        EXPECT_EQ(space["numeroCasa"], 0) << slot;
        EXPECT_EQ(space["colorFondoCasa"], house) << slot;
        EXPECT_EQ(space["colorCama"], bed) << slot;
        // The slots are not uniform: 0 to 3 expect -1 and 4 to 7 expect 0.
        EXPECT_EQ(space["numeroCastillo"], slot < 4 ? -1 : 0) << slot;
    }

    const Json upgrades = DocumentList("Upgrades", "Upgrades", "upgrades");
    // Indexed by idObjeto: upgrade 0 has a maximum of 20, upgrades 1 and 2 have 5. The size
    // assertion compares against this list, so a new upgrade needs an entry here.
    const std::vector<int> lastSteps = {20, 5, 5};
    ASSERT_EQ(upgrades.size(), lastSteps.size());
    for (size_t id = 0; id < lastSteps.size(); ++id) {
        const Json& upgrade = upgrades[id];
        EXPECT_EQ(upgrade["idObjeto"], id);
        EXPECT_EQ(upgrade["progresoActual"], 0) << id;
        EXPECT_EQ(upgrade["progresoMaximo"], lastSteps[id]) << id;
        EXPECT_EQ(upgrade["desbloqueado"], false) << id;
        EXPECT_EQ(upgrade["disponibleParaMejorar"], true) << id;
    }
}

}  // namespace
