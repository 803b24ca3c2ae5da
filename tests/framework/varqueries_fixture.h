/*
 * Supplies the catalogue of saved variables, and the ids to find them by, that the search,
 * operation and record tests run against. Set-up runs the save store's own set-up, then writes the
 * catalogue as a JSON asset built from small string helpers. The tests then look variables up
 * through the id constants or by collection and name. Defaults, type codes and the order of
 * definitions are all part of expected results there, so a change here has to be carried into
 * those tests.
 */
#pragma once
// A store whose catalogue suits the variable search and the QA operations:
// a coin collection, a cat collection (with a repeated name), one variable
// of every type code, and a collection named outside ASCII.

#include <string>

#include "tests/framework/save_fixture.h"

namespace tofflins::test {

namespace query_ids {
// The only id with an upper-case A. The key listing must return it in lower case, which the other
// ids couldn't show.
inline constexpr const char* kCatCoin = "0000000A-0000-4000-8000-000000000001";
inline constexpr const char* kGoldenCatCoin = "0000000a-0000-4000-8000-000000000002";
inline constexpr const char* kGemas = "0000000a-0000-4000-8000-000000000003";
inline constexpr const char* kNivel = "0000000b-0000-4000-8000-000000000001";
inline constexpr const char* kNivelAgain = "0000000b-0000-4000-8000-000000000002";
inline constexpr const char* kLimon = "0000000b-0000-4000-8000-000000000003";
inline constexpr const char* kEntero = "0000000c-0000-4000-8000-000000000001";
inline constexpr const char* kReal = "0000000c-0000-4000-8000-000000000002";
inline constexpr const char* kDoble = "0000000c-0000-4000-8000-000000000003";
inline constexpr const char* kTexto = "0000000c-0000-4000-8000-000000000004";
inline constexpr const char* kBandera = "0000000c-0000-4000-8000-000000000005";
inline constexpr const char* kFecha = "0000000c-0000-4000-8000-000000000006";
inline constexpr const char* kRegistro = "0000000c-0000-4000-8000-000000000007";
inline constexpr const char* kDia = "0000000d-0000-4000-8000-000000000001";
}  // namespace query_ids

class VariableQueryTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        WriteAsset("SaveManager/CollectionsNew", Catalogue());
    }

    static std::string Catalogue() {
        using namespace query_ids;
        // Texts are pasted in without JSON escaping, so a quote or backslash in an argument would
        // break the document. Each entry ends in a comma so that entries can simply be joined.
        auto def = [](const char* id, const char* name, const char* collection, int type,
                      const char* value) {
            return std::string("{\"idVariable\":\"") + id + "\",\"nameVariable\":\"" + name +
                   "\",\"description\":\"\",\"nameCollection\":\"" + collection +
                   "\",\"owner\":2,\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"" +
                   value + "\"},";
        };
        auto collection = [](const char* name) {
            return std::string("{\"nameCollection\":\"") + name + "\",\"description\":\"\"},";
        };
        std::string collections = collection("MonedasJugador") + collection("Gatos") +
                                  collection("Prueba") + collection("Época");
        // There are 14 definitions but 13 full names, since Gatos:Nivel appears twice with
        // different ids and defaults. Code 0 is read as int32_t, 5 as double, 2 as text and 3 as a
        // bool; 99 marks a record, whose value is also held as text.
        std::string variables =
            def(kCatCoin, "CatCoin", "MonedasJugador", 0, "10") +
            def(kGoldenCatCoin, "GoldenCatCoin", "MonedasJugador", 0, "0") +
            def(kGemas, "Gemas", "MonedasJugador", 5, "2.5") +
            def(kNivel, "Nivel", "Gatos", 0, "1") + def(kNivelAgain, "Nivel", "Gatos", 0, "2") +
            def(kLimon, "Limon", "Gatos", 2, "verde") + def(kEntero, "Entero", "Prueba", 0, "5") +
            def(kReal, "Real", "Prueba", 1, "1.5") + def(kDoble, "Doble", "Prueba", 5, "16") +
            def(kTexto, "Texto", "Prueba", 2, "hola") +
            def(kBandera, "Bandera", "Prueba", 3, "True") +
            def(kFecha, "Fecha", "Prueba", 4, "2024-01-01 00:00:00.0000000") +
            def(kRegistro, "Registro", "Prueba", 99, "") + def(kDia, "Día", "Época", 0, "3");
        // JSON allows no comma after the last element, so the one left by the last entry is
        // dropped from each list.
        collections.pop_back();
        variables.pop_back();
        return "{\"$type\":\"Quorlin.VarnoxFramework.SaveController\",\"initialDate\":0,"
               "\"Collections\":{\"Collections\":[" +
               collections + "]},\"Variables\":[" + variables + "]}";
    }
};

}  // namespace tofflins::test
