// Listing and searching saved variables by full name.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/save/queries/VariableQueries.h"
#include "tests/framework/varqueries_fixture.h"

namespace {

using Quorlin::VarnoxFramework::VariableQueries;
using tofflins::test::VariableQueryTest;
using Names = std::vector<std::string>;

TEST_F(VariableQueryTest, KeysListFullNamesWithLowerCaseIdsInCatalogueOrder) {
    // Filtering by int32_t leaves the variables of type code 0. For the repeated Gatos:Nivel only
    // the first definition's id, ending in 1, is listed.
    auto keys = VariableQueries::GetAllVariablesKeys(std::type_index(typeid(int32_t)));
    using Key = std::pair<std::string, std::string>;
    EXPECT_EQ(keys, (std::vector<Key>{
                        {"MonedasJugador:CatCoin", "0000000a-0000-4000-8000-000000000001"},
                        {"MonedasJugador:GoldenCatCoin", "0000000a-0000-4000-8000-000000000002"},
                        {"Gatos:Nivel", "0000000b-0000-4000-8000-000000000001"},  // first kept
                        {"Prueba:Entero", "0000000c-0000-4000-8000-000000000001"},
                        {"Época:Día", "0000000d-0000-4000-8000-000000000001"},
                    }));
    // Without a type all 14 definitions are considered, and the repeated name brings the count
    // down to 13.
    EXPECT_EQ(VariableQueries::GetAllVariablesKeys().size(), 13u);
}

TEST_F(VariableQueryTest, SearchMatchesCollectionsAndVariablesIgnoringCase) {
    struct Case {
        std::string key;
        bool atStart;
        Names found;
    };
    const Names coins = {"MonedasJugador:CatCoin", "MonedasJugador:GoldenCatCoin",
                         "MonedasJugador:Gemas"};
    // "mon" takes in all of MonedasJugador by the collection's name, and Limon by its own. With
    // the start flag set, "cat" finds CatCoin but not GoldenCatCoin. The search form is one colon
    // after a collection name; with two colons, or nothing before the colon, the key is plain
    // text, and no name here contains a colon. "ÉPOCA:DÍ" needs case folding beyond ASCII.
    const Case cases[] = {
        // Plain text: whole collections by name, single variables elsewhere.
        {"mon", false, {coins[0], coins[1], coins[2], "Gatos:Limon"}},
        {"cat", true, {"MonedasJugador:CatCoin"}},
        {"CAT", false, {"MonedasJugador:CatCoin", "MonedasJugador:GoldenCatCoin"}},
        {"nivel", false, {"Gatos:Nivel", "Gatos:Nivel"}},  // nothing is de-duplicated
        // Collection and part.
        {"MonedasJugador:", false, coins},
        {"monedasjugador:cat", false, {"MonedasJugador:CatCoin", "MonedasJugador:GoldenCatCoin"}},
        {"monedasjugador:cat", true, {"MonedasJugador:CatCoin"}},
        {"ÉPOCA:DÍ", true, {"Época:Día"}},
        {"Nadie:", false, {}},
        // Not the collection form: searched as plain text.
        {"MonedasJugador:Cat:Coin", false, {}},
        {":cat", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VariableQueries::GetPersistentVariableMatchWith(c.key, c.atStart), c.found)
            << "\"" << c.key << "\" " << c.atStart;
    }
}

TEST_F(VariableQueryTest, AnEmptyKeyListsEveryVariableOfTheType) {
    // Counts 14, not the 13 of the key listing, because a search keeps both Gatos:Nivel variables.
    EXPECT_EQ(VariableQueries::GetPersistentVariableMatchWith("").size(), 14u);
    // Only type code 5 counts as double: Prueba:Real, with code 1, is left out although its
    // default is 1.5.
    EXPECT_EQ(
        VariableQueries::GetPersistentVariableMatchWith("", false, std::type_index(typeid(double))),
        (Names{"MonedasJugador:Gemas", "Prueba:Doble"}));
    // Record-coded variables hold text.
    EXPECT_EQ(VariableQueries::GetPersistentVariableMatchWith("prueba:", false,
                                                              std::type_index(typeid(std::string))),
              (Names{"Prueba:Texto", "Prueba:Registro"}));
}

}  // namespace
