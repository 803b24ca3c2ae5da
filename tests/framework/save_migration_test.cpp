// Taking a legacy save ("Collection") over into the store, once.

#include <string>

#include "tests/framework/save_fixture.h"

namespace tofflins::test {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::SaveController;
using Quorlin::VarnoxFramework::SaveManager;

// Legacy collection "Monedas" maps "Oro" to Coins and "Vidas" to Lives;
// "Roto" maps to a GUID that doesn't parse, "Fantasma" to one the catalogue lacks.
std::string Mapping() {
    // Keys and values are parallel lists: the second key, "Vidas", belongs to the second value,
    // the one with the id of Lives. "Nada" and the collection "Perdida" are left out on purpose,
    // as the legacy save has them and the mapping must not.
    return std::string(
               "{\"$type\":\"Quorlin.VarnoxFramework.OldSave\",\"DataBase\":{"
               "\"m_keys\":[\"Monedas\"],\"m_values\":[{\"Collection\":{"
               "\"m_keys\":[\"Oro\",\"Vidas\",\"Roto\",\"Fantasma\"],\"m_values\":["
               "{\"Type\":5,\"defaultData\":\"\",\"idData\":\"") +
           save_ids::kCoins + "\"},{\"Type\":0,\"defaultData\":\"\",\"idData\":\"" +
           save_ids::kLives + "\"},{\"Type\":0,\"idData\":\"nope\"},{\"Type\":0,\"idData\":\"" +
           save_ids::kUnknown + "\"}]}}]}}";
}

// Member names in another case, as old saves may have them.
const std::string kLegacy =
    "{\"database\":{\"M_KEYS\":[\"Monedas\",\"Perdida\"],\"m_values\":["
    "{\"collection\":{\"m_keys\":[\"Oro\",\"Vidas\",\"Nada\",\"Roto\",\"Fantasma\"],"
    "\"m_values\":[{\"Type\":5,\"defaultData\":\"250.5\"},{\"Type\":0,\"defaultData\":\"7\"},"
    "{\"Type\":0,\"defaultData\":\"1\"},{\"Type\":0,\"defaultData\":\"2\"},"
    "{\"Type\":0,\"defaultData\":\"3\"}]}},"
    "{\"Collection\":{\"m_keys\":[\"A\"],\"m_values\":[{\"defaultData\":\"x\"}]}}]}}";

class SaveMigrationTest : public SaveStoreTest {
protected:
    // Plants the legacy text before the store is first used. The mapping isn't written here,
    // because its absence is a case of its own.
    void SetUp() override {
        SaveStoreTest::SetUp();
        PlayerPrefs::SetString("Collection", kLegacy);
    }
};

TEST_F(SaveMigrationTest, TakesMappedValuesOverOnceAndKeepsTheLegacyText) {
    WriteAsset("SaveManager/Collections", Mapping());
    SaveManager::Initialize();

    // "Oro" held 250.5 and is mapped to Coins; "Vidas" held 7 and is mapped to Lives.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Coins", 0.0), 250.5);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 7);
    // The legacy text moves to another key instead of being deleted. With "Collection" gone, the
    // next start finds nothing to take over.
    EXPECT_FALSE(PlayerPrefs::HasKey("Collection"));
    EXPECT_EQ(PlayerPrefs::GetString("OldCollection"), kLegacy);
    // Already in the preferences, not waiting for the countdown.
    EXPECT_NE(Stored().find("\"250.5\""), std::string::npos);
    EXPECT_FALSE(SaveController::IsDirty());

    // The shared end of two messages. It begins with the quote that closes the variable's name.
    const char* missing = "\" don't exist in NewCollection File (Or not parse Guid assigned)";
    // Each line must appear exactly as written, at info level. Their order isn't checked.
    for (const std::string& line :
         {std::string("Exist"),
          std::string("Scriptble: Collections (Quorlin.VarnoxFramework.OldSave)"),
          "JSON:" + kLegacy, std::string("Save: Quorlin.VarnoxFramework.OldSave"),
          "The Variable \"Monedas:Nada" + std::string(missing),
          "The Collection \"Perdida:A" + std::string(missing), std::string("Reading"),
          "Set : " + kLegacy, std::string("Delete")}) {
        EXPECT_TRUE(logs().Contains(LogLevel::Info, line)) << line;
    }
    // These two are in the mapping, but their ids lead to no variable. They are passed over
    // without the message that unmapped names such as "Nada" get.
    EXPECT_FALSE(logs().ContainsSubstring("Monedas:Roto"));
    EXPECT_FALSE(logs().ContainsSubstring("Monedas:Fantasma"));

    Restart();
    // Cleared so that the last check sees only the second start. There Lives still reads 7, now
    // from the new store, and no legacy save is found.
    logs().Clear();
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 7);
    EXPECT_FALSE(logs().Contains("Exist"));
}

TEST_F(SaveMigrationTest, WithoutMappingTheLegacySaveWaits) {
    SaveManager::Initialize();

    EXPECT_TRUE(logs().Contains("Exist"));
    // With no mapping asset, nothing follows the colon.
    EXPECT_TRUE(logs().Contains("Scriptble: "));
    EXPECT_EQ(PlayerPrefs::GetString("Collection"), kLegacy);
    EXPECT_FALSE(PlayerPrefs::HasKey("OldCollection"));
    // The default 3, not the legacy 7: nothing is taken over, and the old text stays under its key
    // so that a start with a mapping can still use it.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", 0), 3);
}

TEST_F(SaveMigrationTest, UnreadableLegacySaveIsLeftInPlace) {
    WriteAsset("SaveManager/Collections", Mapping());
    // Replaces the legacy text from SetUp with JSON that breaks off. The mapping is present, so
    // only the save itself can be the reason for stopping.
    PlayerPrefs::SetString("Collection", "{\"DataBase\":[");
    SaveManager::Initialize();

    EXPECT_TRUE(logs().Contains(LogLevel::Error,
                                "The old save can't be read; it is kept for the next start"));
    EXPECT_EQ(PlayerPrefs::GetString("Collection"), "{\"DataBase\":[");
    // The text moves to "OldCollection" only after it was taken over, never after a failed read.
    EXPECT_FALSE(PlayerPrefs::HasKey("OldCollection"));
}

TEST_F(SaveMigrationTest, RestoreOldSaveMovesTheLegacyTextBack) {
    WriteAsset("SaveManager/Collections", Mapping());
    SaveManager::Initialize();
    // Reverses only the move of the text between the two keys, as far as this test checks; it says
    // nothing of the values already taken over.
    SaveManager::RestoreOldSave();

    EXPECT_EQ(PlayerPrefs::GetString("Collection"), kLegacy);
    EXPECT_FALSE(PlayerPrefs::HasKey("OldCollection"));
    // True again because legacy text is back under "Collection".
    EXPECT_TRUE(SaveManager::CheckCollection());
}

}  // namespace
}  // namespace tofflins::test
