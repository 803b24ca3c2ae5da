// Every document operation on stored text that doesn't read: it fails with a
// logged error and writes nothing, so the player's data stays as it was.

#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/DatabaseData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/data/progress_fixture.h"

namespace tofflins::test {
namespace {

// Holds database operations to one rule: stored text that can't be read makes them report failure,
// log an error and leave the text alone. A table pairs documents with the operations that depend
// on them, and one test damages each document and runs its operations in turn. The remaining tests
// cover what the table can't: a board save, which succeeds and keeps the damaged text elsewhere, a
// count that spans two documents, and records whose JSON is valid but whose members have
// unexpected types.
struct Operation {
    const char* name;
    std::function<bool()> run;  // what the operation reports
};

// One stored text to damage and the operations that must notice it. An operation that needs two
// documents is listed under both, as SumarUnoBitacoraLogroPorId is under Logros and
// BitacorasLogro, so each can be damaged while the other still reads.
struct DamagedDocument {
    const char* collection;
    const char* variable;
    std::vector<Operation> operations;
};

std::vector<DamagedDocument> Documents() {
    // The lambdas below run after this function has returned. They reach the database through this
    // reference, which names the singleton and not a local object.
    auto& db = DatabaseManager::Instance();
    const auto dressup = TypeDailyTask::Dressup;
    // Operations that already report success are passed on as they are. Reads are turned into a
    // bool that is true when they deliver something, so false means failure for both kinds. That
    // only works because the first-run content gives these reads a result that isn't empty or
    // zero.
    return {
        {"ItemsIndividuales",
         "ItemsIndividuales",
         {{"ActualizarItemCompra", [&] { return db.ActualizarItemCompra("gorroCompra_1"); }},
          {"AgregarDatosMundoPastelGoth", [&] { return db.AgregarDatosMundoPastelGoth(); }},
          {"ObtenerItemsIndividual", [&] { return !db.ObtenerItemsIndividual().empty(); }},
          {"ObtenerItemsPorAd", [&] { return !db.ObtenerItemsPorAd(30).empty(); }},
          {"CuantosItemsPorDineroQuedan", [&] { return db.CuantosItemsPorDineroQuedan() != 0; }},
          {"ObtenerItemsPorMundo", [&] { return !db.ObtenerItemsPorMundo("flower").empty(); }}}},
        {"Mundos",
         "Mundos",
         {{"ActualizarMundoSiguiente", [&] { return db.ActualizarMundoSiguiente(1); }},
          {"ActualizarItemDesbloqueadoMundo",
           [&] { return db.ActualizarItemDesbloqueadoMundo("flower"); }},
          {"ObtenerMundosNombre", [&] { return !db.ObtenerMundosNombre().empty(); }}}},
        {"Logros",
         "Logros",
         {{"ActualizarLogroCompletado", [&] { return db.ActualizarLogroCompletado(1); }},
          {"ActualizarLogroReclamado", [&] { return db.ActualizarLogroReclamado(1); }},
          {"ActualizarLogroFromBitacoraLogro",
           [&] { return db.ActualizarLogroFromBitacoraLogro(); }},
          {"SumarUnoBitacoraLogroPorId",
           [&] { return db.SumarUnoBitacoraLogroPorId("GatosGenerados"); }},
          {"ObtenerLogrosActuales", [&] { return !db.ObtenerLogrosActuales().empty(); }}}},
        {"BitacorasLogro",
         "BitacorasLogro",
         {{"SumarUnoBitacoraLogroPorId",
           [&] { return db.SumarUnoBitacoraLogroPorId("GatosGenerados"); }},
          {"ActualizarGatoMaximo", [&] { return db.ActualizarGatoMaximo(4); }},
          {"ActualizarLogroFromBitacoraLogro",
           [&] { return db.ActualizarLogroFromBitacoraLogro(); }}}},
        {"DailyTasks",
         "DailyTasksDressup",
         {{"SumarUnoDailyTaskById", [&] { return db.SumarUnoDailyTaskById(1, dressup); }},
          {"SumarUnoDailyTaskByIdByType",
           [&] { return db.SumarUnoDailyTaskByIdByType(1, dressup); }},
          {"SumarUnoDailyTaskByIdIfStatements",
           [&] { return db.SumarUnoDailyTaskByIdIfStatements(1); }},
          {"ReclamarDailyTask", [&] { return db.ReclamarDailyTask(1, dressup); }},
          {"RestablecerDailyTasks", [&] { return db.RestablecerDailyTasks(dressup); }},
          {"ObtenerFechaReclamadoDailyTask",
           [&] { return db.ObtenerFechaReclamadoDailyTask(dressup).has_value(); }}}},
        {"EspaciosJuego",
         "EspaciosJuego",
         {{"ObtenerEspaciosjuego", [&] { return !db.ObtenerEspaciosjuego().empty(); }}}},
        {"Upgrades",
         "Upgrades",
         {{"ObtenerUpgrades", [&] { return !db.ObtenerUpgrades().empty(); }}}},
    };
}

class DamagedText : public ProgressTest {};

TEST_F(DamagedText, EveryOperationFailsAndWritesNothing) {
    for (const auto& document : Documents()) {
        // A torn write: the first half of the first-run text.
        std::string text = Text(document.collection, document.variable);
        // The stored text is one JSON object, so its first half lacks at least the closing brace
        // and can't parse.
        std::string damaged = text.substr(0, text.size() / 2);
        for (const auto& operation : document.operations) {
            SCOPED_TRACE(std::string(document.variable) + " " + operation.name);
            // The damage is set anew for each operation, so a write by one can't repair or alter
            // the text for the next. Clearing the log ties the error found below to this operation
            // alone.
            SetText(document.collection, document.variable, damaged);
            logs().Clear();
            EXPECT_FALSE(operation.run());
            EXPECT_EQ(Text(document.collection, document.variable), damaged);
            // The error must name the operation, so the names in the table have to match the ones
            // the database logs.
            EXPECT_TRUE(LoggedError(std::string("DatabaseManager.") + operation.name));
        }
        // The whole text goes back before the next document is damaged. Otherwise an operation
        // that reads both tiers and counters could fail because of the earlier document and prove
        // nothing about the current one.
        SetText(document.collection, document.variable, text);
    }
}

// A board save replaces the whole board, so a damaged board text is set aside
// once and the player's new board is saved, at this save and every later one.
TEST_F(DamagedText, ABoardSaveOverADamagedBoardKeepsTheDamagedTextAndSavesTheNewBoard) {
    std::string text = Text("EspaciosJuego", "EspaciosJuego");
    std::string damaged = text.substr(0, text.size() / 2);
    SetText("EspaciosJuego", "EspaciosJuego", damaged);
    logs().Clear();

    EXPECT_TRUE(db().InsertarEspaciojuego({EspacioJuego(3, 0)}));
    // The old text is kept under a key of its own in the preferences, outside the board variable,
    // which now holds the new board.
    EXPECT_EQ(engine::PlayerPrefs::GetString("EspaciosJuego.unreadable"), damaged);
    // The save succeeds and still logs an error, so the loss of the old board leaves a trace.
    EXPECT_TRUE(LoggedError("DatabaseManager.InsertarEspaciojuego"));
    ASSERT_EQ(db().ObtenerEspaciosjuego().size(), 1u);
    EXPECT_EQ(db().ObtenerEspaciosjuego()[0].idGato, 3);

    // This damaged text differs from the first one, so the last check can tell which of the two
    // was kept.
    SetText("EspaciosJuego", "EspaciosJuego", "{\"espacioJuegos\":[");  // damaged again
    EXPECT_TRUE(db().InsertarEspaciojuego({EspacioJuego(4, 0), EspacioJuego(5, 1)}));
    EXPECT_EQ(db().ObtenerEspaciosjuego().size(), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("EspaciosJuego.unreadable"), damaged)
        << "the first damaged text is the one kept";
}

TEST_F(DamagedText, ACountStopsWhenEitherOfItsDocumentsIsDamaged) {
    // The text is valid JSON, but its second entry is a string where a record belongs, and that is
    // enough to refuse the whole document.
    SetText("Logros", "Logros", R"({"logros":[{"idLogro":1},"uno"]})");
    EXPECT_FALSE(db().SumarUnoBitacoraLogroPorId("GatosGenerados"));
    // The counters read without trouble here, yet they must stay unwritten. A count stored without
    // its tiers would leave the two documents out of step.
    EXPECT_FALSE(Written("BitacorasLogro", "BitacorasLogro"));
}

TEST_F(DamagedText, AWrongTypeInASavedDocumentIsReportedWithItsPlace) {
    const char* text = R"({"itemIndividuals":[{"nombre":"a"},5]})";
    // The text arrives through the save loader instead of a plain set, as it would on a player's
    // device.
    LoadSave({{"ItemsIndividuales", "ItemsIndividuales", text}});
    logs().Clear();
    EXPECT_TRUE(db().ObtenerItemsIndividual().empty());
    // Positions count from 0, so the stray 5 is entry 1.
    EXPECT_TRUE(LoggedError("itemIndividuals[1]"));
    // Two entries are far below the size at which the top-up stops, so it would add items here if
    // it took the unreadable list for a short one. It has to refuse and leave the text as loaded.
    EXPECT_FALSE(DatabaseData::AgregarItemsComprapastelGoth());
    EXPECT_EQ(Text("ItemsIndividuales", "ItemsIndividuales"), text);
}

// A price written in another number form, or a plain member that doesn't
// read, no longer makes the whole catalogue unusable.
TEST_F(DamagedText, APlainMemberOfAnotherFormLeavesTheItemsUsable) {
    LoadSave(
        {{"ItemsIndividuales", "ItemsIndividuales",
          R"({"itemIndividuals":[{"nombre":"a","precio":100.0},{"nombre":"b","precio":"100"}]})"}});
    logs().Clear();
    auto items = db().ObtenerItemsIndividual();
    ASSERT_GE(items.size(), 2u);  // the first read also tops the catalogue up
    // 100.0 is a whole number in another form and reads as 100. The quoted price doesn't read: it
    // stays at 0 and is logged, while its item remains in the list.
    EXPECT_EQ(items[0].precio, 100);
    EXPECT_EQ(items[1].precio, 0);
    EXPECT_TRUE(logs().ContainsSubstring("member \"precio\" can't be read"));
    // The document can be changed as well as read, so the unreadable price doesn't block a
    // purchase.
    EXPECT_TRUE(db().ActualizarItemCompra("a"));
}

}  // namespace
}  // namespace tofflins::test
