// The records a list document keeps between operations: whatever wrote the
// stored text last, every read and change works on that text's records.

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "data/progress/ProgressVariables.h"
#include "data/records/ItemsIndividuales.h"
#include "tests/data/progress_fixture.h"

namespace tofflins::test {
namespace {

using Entities::Database::ItemsIndividuales;
using progress::kItemsDocument;
using progress::ProgressDocument;
using TipoItem = ItemIndividual::TipoItem;

// Compares the records that ProgressDocument hands out with a fresh parse of the stored item text.
// The tests write text directly, or change it through ProgressDocument, and then require both
// views to agree. That must hold after an outside write, after values the text can't hold exactly,
// after a change that throws and after damage. The last test applies a chain of edits, each
// starting from the text the previous one stored, and compares the result with a full
// serialisation.
class KeptDocument : public ProgressTest {
protected:
    static std::string Stored() { return Text("ItemsIndividuales", "ItemsIndividuales"); }
    // Goes through the document store, unlike the parse below, and is empty when the stored text
    // doesn't read.
    static std::optional<ItemsIndividuales> Kept() {
        return ProgressDocument::Read<ItemsIndividuales>(kItemsDocument, "test");
    }
    // What a fresh parse of the stored text gives.
    static ItemsIndividuales Parsed() { return *ItemsIndividuales().Deserialize(Stored()); }
    static ItemsIndividuales Document(std::vector<ItemIndividual> items) {
        ItemsIndividuales document;
        document.itemIndividuals = std::move(items);
        return document;
    }
    static void Own(const std::string& name) {
        // A failed assertion ends only this helper, not the test that called it. The change marks
        // every record with the name, and a name that isn't there still counts as a successful
        // change.
        ASSERT_TRUE(ProgressDocument::Change<ItemsIndividuales>(
            kItemsDocument, "test", [&](ItemsIndividuales& document) {
                for (auto& item : document.itemIndividuals)
                    if (item.nombre == name) item.disponible = true;
            }));
    }
};

TEST_F(KeptDocument, ReadsAndChangesFollowWhateverWroteTheTextLast) {
    SetText("ItemsIndividuales", "ItemsIndividuales",
            Document({{1, 10, "a", "cosa", "random", false, TipoItem::Ad},
                      {2, 10, "b", "cosa", "random", false, TipoItem::Ad}})
                .Serialize());
    Own("a");
    EXPECT_TRUE(Kept()->itemIndividuals[0].disponible);
    // Records and text must match right after a change, not only once the text has been parsed
    // again.
    EXPECT_EQ(Kept()->Serialize(), Stored());

    // Another writer (a restored backup, a test, the top-up) replaces the text.
    SetText("ItemsIndividuales", "ItemsIndividuales",
            Document({{7, 10, "c", "cosa", "random", false, TipoItem::Ad}}).Serialize());
    // One record and not two: the list with a and b must no longer be used once the text was
    // replaced.
    ASSERT_EQ(Kept()->itemIndividuals.size(), 1u);
    // A change made on the old list would write a and b back and lose c. The parse below shows
    // that c is there, with its own index 7, and owned.
    Own("c");
    ItemsIndividuales now = Parsed();
    ASSERT_EQ(now.itemIndividuals.size(), 1u);
    EXPECT_TRUE(now.itemIndividuals[0].disponible);
    EXPECT_EQ(now.itemIndividuals[0].indice, 7);
}

TEST_F(KeptDocument, ChangedRecordsReadBackAsTheirStoredText) {
    // Records the written text can't hold as they are: absent texts (written
    // as ""), and bytes that are not UTF-8 (written as U+FFFD).
    struct Case {
        const char* name;
        ItemIndividual added;
    };
    ItemIndividual absent;
    // Only the index is set, so the texts of this record stay absent.
    absent.indice = 5;
    const std::vector<Case> cases = {
        {"absent texts", absent},
        {"not UTF-8", {6, 10, "bad\xFF", "cosa", "random", false, TipoItem::Ad}},
        {"UTF-8", {7, 10, "caf\xC3\xA9", "cosa", "random", false, TipoItem::Ad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty list makes the added record the one at position 0 in both views.
        SetText("ItemsIndividuales", "ItemsIndividuales", Document({}).Serialize());
        ASSERT_TRUE(ProgressDocument::Change<ItemsIndividuales>(
            kItemsDocument, "test",
            [&](ItemsIndividuales& document) { document.itemIndividuals.push_back(c.added); }));
        auto kept = Kept();
        ASSERT_TRUE(kept);
        ASSERT_EQ(kept->itemIndividuals.size(), 1u);
        const ItemIndividual& read = kept->itemIndividuals[0];
        const ItemIndividual parsed = Parsed().itemIndividuals.at(0);
        // The absent texts are optionals, and an absent one isn't equal to an empty one. Records
        // handed out just as the change left them would therefore differ from the parsed ones, as
        // would a name that still has its raw 0xFF byte.
        EXPECT_EQ(std::tie(read.indice, read.precio, read.nombre, read.categoria, read.disponible,
                           read.paquete, read.porAd, read.tipo),
                  std::tie(parsed.indice, parsed.precio, parsed.nombre, parsed.categoria,
                           parsed.disponible, parsed.paquete, parsed.porAd, parsed.tipo));
    }
}

TEST_F(KeptDocument, AChangeThatThrowsLeavesTheStoredRecords) {
    SetText("ItemsIndividuales", "ItemsIndividuales",
            Document({{1, 10, "a", "cosa", "random", false, TipoItem::Ad}}).Serialize());
    // This read comes first so that there are records to keep before the change starts.
    ASSERT_TRUE(Kept());
    std::string before = Stored();
    EXPECT_THROW(ProgressDocument::Change<ItemsIndividuales>(kItemsDocument, "test",
                                                             [](ItemsIndividuales& document) {
                                                                 // The list is already empty when the exception is
                                                                 // thrown. If the change worked directly on the kept
                                                                 // records, the read at the end would find none of
                                                                 // them.
                                                                 document.itemIndividuals.clear();
                                                                 throw std::runtime_error("midway");
                                                             }),
                 std::runtime_error);
    EXPECT_EQ(Stored(), before);
    ASSERT_TRUE(Kept());
    EXPECT_EQ(Kept()->itemIndividuals.size(), 1u);
}

TEST_F(KeptDocument, DamagedTextAfterKeptRecordsIsRefusedEveryTime) {
    // A successful change and read come first, so records that fit an earlier text exist when the
    // damaged one arrives.
    Own("gorroCompra_1");
    ASSERT_TRUE(Kept());
    SetText("ItemsIndividuales", "ItemsIndividuales", "{\"itemIndividuals\":[");
    // The second round shows that a refusal leaves nothing behind that would let the next read or
    // change through.
    for (int attempt = 0; attempt < 2; ++attempt) {
        logs().Clear();
        EXPECT_FALSE(Kept());
        // Even a change that does nothing has to be refused, since writing its result would
        // replace the damaged text.
        EXPECT_FALSE(ProgressDocument::Change<ItemsIndividuales>(kItemsDocument, "test",
                                                                 [](ItemsIndividuales&) {}));
        EXPECT_TRUE(LoggedError("does not read"));
        EXPECT_EQ(Stored(), "{\"itemIndividuals\":[");
    }
}

// A change writes again only the records it changed: the stored text must be
// byte for byte what writing the whole document gives, change after change,
// whatever the change did to the list.
TEST_F(KeptDocument, AChangedDocumentIsStoredAsItsWholeSerialisation) {
    using Change = std::function<void(std::vector<ItemIndividual>&)>;
    struct Case {
        const char* name;
        Change change;
    };
    // The index is reduced to the size of the list: 500 stays 500 among 1049 records and would
    // become 0 among 500. An empty list would mean a division by zero, so these edits come before
    // the case that empties the list. Both values are captured by copy because the lambda outlives
    // this call.
    auto at = [](size_t i, std::function<void(ItemIndividual&)> edit) {
        return [=](std::vector<ItemIndividual>& list) { edit(list.at(i % list.size())); };
    };
    // The cases run in this order on one stored text, each on the result of the one before. The
    // text brought back follows the case that removed it, the removal needs more than ten records
    // and the swap at least three, and the last case needs the emptied list.
    const std::vector<Case> cases = {
        {"first owned", at(0, [](auto& item) { item.disponible = true; })},
        {"last owned", at(size_t(-1), [](auto& item) { item.disponible = true; })},
        {"nothing", [](auto&) {}},
        {"middle owned again", at(500, [](auto& item) { item.disponible = !item.disponible; })},
        {"a price", at(3, [](auto& item) { item.precio = -2147483647 - 1; })},
        {"a kind with no name", at(4, [](auto& item) { item.tipo = TipoItem(9); })},
        {"quotes and escapes",
         at(5, [](auto& item) { item.nombre = "a \"b\" \\ \n\t\x01 caf\xC3\xA9"; })},
        {"an absent text", at(6, [](auto& item) { item.paquete.reset(); })},
        {"the absent text back", at(6, [](auto& item) { item.paquete = ""; })},
        {"a text that is no UTF-8", at(7, [](auto& item) { item.categoria = "x\xFFy"; })},
        {"added at the end",
         [](auto& list) {
             list.push_back({9001, 10, "nuevo", "cosa", "random", false, TipoItem::Ad});
         }},
        {"added at the front",
         [](auto& list) {
             // Adding at the front moves the other records one place on, so a record's position no
             // longer tells which written text belongs to it.
             list.insert(list.begin(), {9002, 10, "otro", "cosa", "random", true, TipoItem::Ad});
         }},
        {"one removed", [](auto& list) { list.erase(list.begin() + 10); }},
        {"reversed", [](auto& list) { std::reverse(list.begin(), list.end()); }},
        {"two swapped", [](auto& list) { std::swap(list[1], list[2]); }},
        {"emptied", [](auto& list) { list.clear(); }},
        {"one again",
         [](auto& list) {
             // Goes from no records to one, where no separator may be written before or after it.
             list.push_back({1, 10, "a", "cosa", "random", false, TipoItem::Ad});
         }},
    };
    Own("gorroCompra_1");  // the whole catalogue, once written
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected document must be parsed before the change below replaces the stored text.
        // The same edit is then applied to both, so they can differ only in how the result is
        // written.
        ItemsIndividuales expected = Parsed();
        c.change(expected.itemIndividuals);
        ASSERT_TRUE(ProgressDocument::Change<ItemsIndividuales>(
            kItemsDocument, "test",
            [&](ItemsIndividuales& document) { c.change(document.itemIndividuals); }));
        // Comparing the texts catches what a comparison of records would miss, such as different
        // spacing or escapes.
        EXPECT_EQ(Stored(), expected.Serialize());
    }
}

}  // namespace
}  // namespace tofflins::test
