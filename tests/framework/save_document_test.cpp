// The stored document: its exact shape, what a load keeps, and what happens
// to a document or catalogue the store can't read.

#include <functional>
#include <string>
#include <vector>

#include "engine/serial/Json.h"
#include "framework/save/SaveDocument.h"
#include "tests/framework/save_fixture.h"

namespace tofflins::test {
namespace {

using engine::Guid;
using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::SaveController;
using Quorlin::VarnoxFramework::SaveManager;
namespace ids = save_ids;

// Builds one stored element with its members in the order the store writes them. `value` goes in
// as raw JSON, so the caller supplies quotes and escapes, and can also pass a bare null. The id
// isn't escaped either.
std::string Element(const std::string& value, const std::string& id) {
    return "{\"value\":" + value + ",\"IdVariable\":\"" + id + "\"}";
}

using SaveDocumentTest = SaveStoreTest;

TEST_F(SaveDocumentTest, FirstRunStoresEmptyListAndReadsDefaults) {
    SaveManager::Initialize();
    // Initialising already stores the empty list, and leaves nothing waiting to be saved.
    EXPECT_EQ(Stored(), "[]");
    EXPECT_FALSE(SaveController::IsDirty());

    bool isDefault = false;
    // A variable in the catalogue uses the catalogue's default, here 0, and ignores the 99 passed
    // in. The passed value counts only for a name the catalogue lacks, such as "Nope" below. Both
    // cases report a default.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Coins", isDefault, 99.0), 0.0);
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Nope", isDefault, 99.0), 99.0);
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 3);
}

TEST_F(SaveDocumentTest, WritesCompactListInFirstWriteOrderWithLowerCaseIds) {
    SaveManager::SetPersistentVariable("Wallet", "Coins", 2.5);
    SaveManager::SetPersistentVariable("Wallet", "Name", std::string("say \"hi\""));
    // Writing Coins again changes its value but not its place: it stays ahead of Name in the
    // stored list.
    SaveManager::SetPersistentVariable("Wallet", "Coins", 7.25);
    EXPECT_TRUE(SaveController::IsDirty());
    SaveManager::Serialize();

    // Numbers are stored as text, so 7.25 appears in quotes. The catalogue spells this id in upper
    // case, and the document must still have it in lower case.
    EXPECT_EQ(Stored(), "[" + Element("\"7.25\"", ids::kCoinsLower) + "," +
                            Element("\"say \\\"hi\\\"\"", ids::kName) + "]");
    EXPECT_FALSE(SaveController::IsDirty());

    Restart();
    // Preset to true, so that the false below must come from the call. It tells a stored value
    // from a default.
    bool isDefault = true;
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Coins", isDefault, 0.0), 7.25);
    EXPECT_FALSE(isDefault);
}

// A save writes again only the values that changed; the document is the
// same text as one written whole, after loads, changes and new values alike.
TEST_F(SaveDocumentTest, ASaveIsTheSameTextAsTheWholeDocumentWritten) {
    // Writes the whole list from the values in memory, with nothing kept from earlier saves. It is
    // the reference that each partial save is compared with.
    auto whole = [] {
        return Quorlin::VarnoxFramework::SaveDocument::Write(
            SaveManager::SaveScritableFile()->UserValuesCollection);
    };
    SaveManager::SetPersistentVariable("Wallet", "Coins", 2.5);
    // The byte 0xFF is not valid UTF-8. It is stored as U+FFFD, the three bytes EF BF BD expected
    // below.
    SaveManager::SetPersistentVariable("Wallet", "Name", std::string("say \"hi\" \xFF"));
    SaveManager::Serialize();
    EXPECT_EQ(Stored(), whole());
    SaveManager::SetPersistentVariable("Wallet", "Coins", 7.25);
    SaveManager::Serialize();
    // Only Coins changed since the last save. Name's element must come through intact, escapes and
    // replaced byte included.
    EXPECT_EQ(Stored(), "[" + Element("\"7.25\"", ids::kCoinsLower) + "," +
                            Element("\"say \\\"hi\\\" \xEF\xBF\xBD\"", ids::kName) + "]");
    EXPECT_EQ(Stored(), whole());

    Restart();  // loaded values, then one changed and one new
    // Name was loaded and now changes, Lives is new, and Coins is loaded and left alone. One save
    // has to combine all three kinds.
    SaveManager::SetPersistentVariable("Wallet", "Name", std::string("Ana"));
    SaveManager::SetPersistentVariable("Wallet", "Lives", 4);
    SaveManager::Serialize();
    EXPECT_EQ(Stored(), whole());
    EXPECT_NE(Stored().find("\"Ana\""), std::string::npos);
    // Nothing of the old, longer Name may remain behind the new one.
    EXPECT_EQ(Stored().find("say"), std::string::npos);

    // Changed elements are written over their place in the kept document:
    // the same length, longer, shorter, several at once, one twice.
    struct Step {
        const char* name;
        // Applied before a single save. A step may make several changes, and each step starts from
        // the document the previous one left.
        std::function<void()> change;
    };
    auto coins = [](double v) {
        // Captures `v` by value, since the returned function runs long after this call has ended.
        return [v] { SaveManager::SetPersistentVariable("Wallet", "Coins", v); };
    };
    auto name = [](const char* v) {
        return [v] { SaveManager::SetPersistentVariable("Wallet", "Name", std::string(v)); };
    };
    auto lives = [](int v) {
        return [v] { SaveManager::SetPersistentVariable("Wallet", "Lives", v); };
    };
    // The document now holds Coins, Name and Lives in that order, which is what first, middle and
    // last refer to. In "first and last", Coins grows from 8.25 to 123456.5, four characters more,
    // so the place of Lives moves within the same save. In "one twice", only the second name may
    // reach the document.
    const std::vector<Step> steps = {
        {"same length", coins(8.25)},
        {"longer, in the middle", name("Anastasia \"la grande\"")},
        {"shorter, at the end", lives(1)},
        {"first and last",
         [&] {
             coins(123456.5)();
             lives(40000)();
         }},
        {"one twice",
         [&] {
             name("x")();
             name("a much longer name than before")();
         }},
        {"to what it was", name("a much longer name than before")},
        {"nothing", [] {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        SaveManager::Serialize();
        // Checked after each step, because a misplaced write could otherwise be hidden by a later
        // one.
        EXPECT_EQ(Stored(), whole());
    }
}

TEST_F(SaveDocumentTest, AnyTextIsEscapedSoTheDocumentReadsBack) {
    // Quote, backslash, control characters, non-ASCII, a stray byte (0xFF).
    SaveManager::SetPersistentVariable("Wallet", "Name", std::string("a\"b\\c\n\x01\x7f/é\xFFz"));
    SaveManager::Serialize();
    EXPECT_EQ(Stored(),
              "[" + Element("\"a\\\"b\\\\c\\n\\u0001\x7f/é\xEF\xBF\xBDz\"", ids::kName) + "]");

    Restart();
    // The text comes back unchanged except for the stray byte, which returns as U+FFFD: that
    // replacement can't be undone.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Name", std::string()),
              "a\"b\\c\n\x01\x7f/é\xEF\xBF\xBDz");
    // No set-aside copy exists, so the load accepted the document.
    EXPECT_FALSE(PlayerPrefs::HasKey("CollectionN.unreadable"));
}

// Compares the store's own writer with the general JSON writer, byte for byte. It works on plain
// values and needs no running app.
TEST(SaveDocumentWriter, WritesWhatTheJsonWriterWrites) {
    using Quorlin::VarnoxFramework::SaveDocument;
    using Quorlin::VarnoxFramework::UserVariableBase;
    std::string nested = "[{\"nombre\":\"camisetaCompra_1\",\"precio\":100.5}]";
    // Covers JSON inside a value, a missing value, a quote in an id, control characters,
    // multi-byte text of some length and empty text.
    const std::vector<UserVariableBase> values = {
        {ids::kLives, "plain"},
        {ids::kName, std::nullopt},
        {ids::kCoinsLower, nested},
        {"odd \"id\"", "\t\r\b\f\x1f\\/"},
        {ids::kSound, "ñ€😀 long enough to span several words"},
        {ids::kLogin, ""},
    };
    EXPECT_EQ(SaveDocument::Write(values), engine::serial::Dump(engine::serial::ToJson(values)));
    EXPECT_EQ(SaveDocument::Write({}), "[]");
}

TEST_F(SaveDocumentTest, NullValueReadsDefaultAndEmptyTextReadsEmpty) {
    // Put in place before the first call to the store, since that call loads the document; no
    // explicit Initialize is needed.
    PlayerPrefs::SetString("CollectionN", "[" + Element("null", ids::kName) + "," +
                                              Element("\"\"", ids::kTwiceFirst) + "]");
    bool isDefault = false;
    // A stored null counts as no value, so the catalogue's "Tofu" is returned and reported as a
    // default. Empty text is a real value: it wins over the catalogue's "first" and is not
    // reported as a default.
    EXPECT_EQ(SaveManager::GetPersistentVariable(ids::kName, isDefault, std::string("x")), "Tofu");
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(SaveManager::GetPersistentVariable(ids::kTwiceFirst, isDefault, std::string("x")),
              "");
    EXPECT_FALSE(isDefault);
}

TEST_F(SaveDocumentTest, ElementsTheStoreCantUseSurviveLoadAndWrite) {
    // Unknown GUID, GUID that doesn't parse, the same GUID twice (the first
    // counts), member names in another case with an extra member.
    std::string unknown = Element("\"keep me\"", ids::kUnknown);
    std::string badId = Element("\"odd\"", "not-a-guid");
    std::string second = Element("\"second\"", ids::kLives);
    PlayerPrefs::SetString("CollectionN", "[" + unknown + "," + badId + "," + "{\"IDVARIABLE\":\"" +
                                              std::string(ids::kLives) +
                                              "\",\"Value\":\"8\",\"extra\":1}," + second + "]");

    // The first element with this id gives 8, although its member names are in another case.
    // "second" is ignored when reading, yet must still be written back.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 8);
    // Gives the save something new to write. Otherwise the text could survive simply because
    // nothing was saved.
    SaveManager::SetPersistentVariable("Wallet", "Coins", 1.0);
    SaveManager::Serialize();

    // Loaded elements keep their order and the new one goes last. The odd-case element is written
    // with the usual member names and without its extra member.
    EXPECT_EQ(Stored(), "[" + unknown + "," + badId + "," + Element("\"8\"", ids::kLives) + "," +
                            second + "," + Element("\"1\"", ids::kCoinsLower) + "]");
    EXPECT_TRUE(logs().ContainsSubstring("has no GUID; it is kept as it is"));
}

TEST_F(SaveDocumentTest, RepeatedDefinitionsFindTheFirst) {
    // Replaces the catalogue that SetUp wrote, before the store has read it.
    WriteAsset("SaveManager/CollectionsNew", Catalogue(/*withBadId=*/true));
    EXPECT_EQ(SaveManager::GetPersistentVariable("Dupes", "Twice", std::string()), "first");
    // This id is also used by the later definition "SameId", whose default is "same id". The first
    // definition wins for ids just as it does for names.
    EXPECT_EQ(SaveManager::GetPersistentVariable(ids::kTwiceFirst, std::string()), "first");
    // The second "Twice" is hidden from lookups by name but can still be reached by its own id.
    EXPECT_EQ(SaveManager::GetPersistentVariable(ids::kTwiceSecond, std::string()), "second");
    EXPECT_FALSE(SaveManager::ExistPersistentVariable("Dupes", "BadId"));
    EXPECT_TRUE(logs().ContainsSubstring("\"Dupes:BadId\" has an id that is no GUID"));
}

TEST_F(SaveDocumentTest, UnreadableDocumentIsKeptAndStoreStartsFromDefaults) {
    // Broken JSON, an object instead of a list, elements that aren't objects, and a value that is
    // a number instead of text. In the last case a single wrong element makes the whole document
    // unreadable.
    const std::vector<std::string> unreadable = {
        "{not json",
        "{\"value\":\"1\"}",
        "[1,2]",
        "[{\"value\":5,\"IdVariable\":\"" + std::string(ids::kLives) + "\"}]",
    };
    // Loads once beforehand, so that each pass below tests a reload of a store already in use.
    SaveManager::Initialize();
    for (const auto& text : unreadable) {
        SCOPED_TRACE(text);
        // Without this, the message from an earlier pass would satisfy the check.
        logs().Clear();
        PlayerPrefs::SetString("CollectionN", text);
        SaveManager::Deserialize();

        EXPECT_TRUE(logs().ContainsSubstring("The saved variables can't be read"));
        EXPECT_EQ(PlayerPrefs::GetString("CollectionN.unreadable"), text);
        // Loading copies the bad text aside but leaves the original where it was. Only the save
        // further down replaces it, and the copy must outlast that too.
        EXPECT_EQ(Stored(), text);
        // From the second pass on this also shows that values in memory are dropped: the previous
        // pass set Lives to 4, and the default 3 is back.
        EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 3);

        SaveManager::SetPersistentVariable("Wallet", "Lives", 4);
        SaveManager::Serialize();
        EXPECT_EQ(Stored(), "[" + Element("\"4\"", ids::kLives) + "]");
        EXPECT_EQ(PlayerPrefs::GetString("CollectionN.unreadable"), text);
    }
}

TEST_F(SaveDocumentTest, JsonNullDocumentIsAnEmptyStore) {
    // The word null is valid JSON, so it loads as an empty list and nothing is set aside as
    // unreadable.
    PlayerPrefs::SetString("CollectionN", "null");
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("CollectionN.unreadable"));
}

TEST_F(SaveDocumentTest, MissingCatalogueRunsEmptyAndKeepsTheSave) {
    RemoveAsset("SaveManager/CollectionsNew");
    std::string saved = "[" + Element("\"5\"", ids::kLives) + "]";
    PlayerPrefs::SetString("CollectionN", saved);

    // Without a catalogue no name is known, so the caller's 42 is returned rather than the stored
    // 5 or the usual default 3.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 42), 42);
    // The write is dropped and marks nothing as changed. The save that follows must not replace
    // the player's stored values with an empty list.
    SaveManager::SetPersistentVariable("Wallet", "Lives", 6);
    EXPECT_FALSE(SaveController::IsDirty());
    SaveManager::Serialize();

    EXPECT_EQ(Stored(), saved);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "The variable catalogue \"SaveManager/CollectionsNew\" is "
                                "missing; no saved variable can be read or written"));
}

TEST_F(SaveDocumentTest, BackupIsTheStoredTextAndRestoreRaisesEventsInOrder) {
    SaveManager::SetPersistentVariable("Wallet", "Lives", 5);
    SaveManager::Serialize();
    std::string backup = SaveManager::MakeBackup();
    SaveManager::SetPersistentVariable("Wallet", "Lives", 6);
    // The 6 is only in memory. A backup is taken from the stored text, so it still equals the one
    // made after saving 5.
    EXPECT_EQ(SaveManager::MakeBackup(), backup);

    std::vector<std::string> order;
    int livesSeen = 0;
    SaveManager::OnDeserializeSave.Add([&] {
        order.push_back("deserialized");
        // Reads the store from inside the handler, to show that the restored values are already in
        // place when this event is raised.
        livesSeen = SaveManager::GetPersistentVariable("Wallet", "Lives", 0);
    });
    SaveManager::OnSaveRestoreBackUp.Add([&] { order.push_back("restored"); });
    SaveManager::RestoreBackup(backup);

    EXPECT_EQ(order, (std::vector<std::string>{"deserialized", "restored"}));
    EXPECT_EQ(livesSeen, 5);
    // A restore that succeeds also logs "Restore" at error level, so this entry doesn't mean
    // failure.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Restore"));
}

TEST_F(SaveDocumentTest, UnreadableBackupRestoresNothing) {
    SaveManager::SetPersistentVariable("Wallet", "Lives", 5);
    SaveManager::Serialize();
    std::string before = Stored();
    bool restored = false;
    SaveManager::OnSaveRestoreBackUp.Add([&] { restored = true; });

    // The backup must be parsed before anything is replaced. After a failure the stored text, the
    // value in memory and the silence of the restore event are all checked.
    SaveManager::RestoreBackup("[{broken");

    EXPECT_FALSE(restored);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 5);
}

}  // namespace
}  // namespace tofflins::test
