// Typed reads and writes: the text each type code stores, conversions between
// simple types, the three ways to name a variable, and the typed handle.

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/save/PersistentVariable.h"
#include "tests/framework/save_fixture.h"

namespace tofflins::test {
namespace {

using engine::DateTime;
using engine::LogLevel;
using Quorlin::VarnoxFramework::PersistentVariable;
using Quorlin::VarnoxFramework::SaveController;
using Quorlin::VarnoxFramework::SaveManager;
namespace ids = save_ids;

// Checks how typed values become the text the store keeps, and how that text becomes values again.
// Each test starts from an initialized SaveManager and writes through SetPersistentVariable or a
// PersistentVariable handle. It then compares either the raw text from Text() or the result of a
// typed read. Where a write should be refused, Serialize() comes first to clear the dirty flag, so
// a later IsDirty() shows whether the refused write changed anything. Restart() separates what was
// saved from what lived in memory.
class SaveTypedTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        SaveManager::Initialize();
    }

    // The text the store holds for a variable of the "Wallet" collection.
    static std::string Text(const std::string& name) {
        // The lookup result is used without a null check, so the name must be a variable the
        // "Wallet" collection has. Value() gives the raw text, with no typed conversion that could
        // hide a wrong format.
        return SaveManager::GetPersistentVariableBase("Wallet", name)->Value();
    }
};

// The write is held as a closure because the values have different C++ types and could not share
// one plain field.
struct TextCase {
    const char* variable;
    std::function<void()> write;
    const char* text;
};

TEST_F(SaveTypedTest, EachTypeCodeStoresItsTextForm) {
    // The value's own type picks the typed overload under test. The inner lambda copies both
    // arguments, since it runs long after this call has returned and references would dangle.
    auto set = [](const char* name, auto value) {
        return [=] { SaveManager::SetPersistentVariable("Wallet", name, value); };
    };
    // Doubles keep 15 significant digits and floats 7: 0.1 + 0.2 is really 0.30000000000000004 and
    // is stored as "0.3", and 16777216.0f becomes "1.677722E+07". A double going into an int
    // variable is rounded, not cut, so 7.6 gives "8".
    const std::vector<TextCase> cases = {
        {"Coins", set("Coins", 2.5), "2.5"},
        {"Coins", set("Coins", 0.1 + 0.2), "0.3"},
        {"Coins", set("Coins", 1e15), "1E+15"},
        {"Coins", set("Coins", 0.00001), "1E-05"},
        {"Coins", set("Coins", 123456789012345678.0), "1.23456789012346E+17"},
        {"Speed", set("Speed", 0.1f), "0.1"},
        {"Speed", set("Speed", 16777216.0f), "1.677722E+07"},
        {"Lives", set("Lives", -12), "-12"},
        {"Sound", set("Sound", false), "False"},
        {"Name", set("Name", std::string("héllo")), "héllo"},
        {"Login", set("Login", DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567)),
         "2024-03-05 14:07:09.1234567"},
        // Another simple type is converted to the variable's own.
        {"Coins", set("Coins", 5), "5"},
        {"Coins", set("Coins", true), "1"},
        {"Lives", set("Lives", 7.6), "8"},
        {"Lives", set("Lives", std::string(" 42 ")), "42"},
        {"Name", set("Name", 2.5), "2.5"},
        {"Sound", set("Sound", std::string("TRUE")), "True"},
    };
    // The cases share one store and several write the same variable, so each text is checked
    // before the next write replaces it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        c.write();
        EXPECT_EQ(Text(c.variable), c.text);
    }
}

TEST_F(SaveTypedTest, ValuesReadBackAsWritten) {
    // A tick is 100 ns, so 1234567 ticks are 0.1234567 s. The value survives only if the text
    // keeps all seven decimals.
    DateTime login = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567);
    SaveManager::SetPersistentVariable("Wallet", "Login", login);
    SaveManager::SetPersistentVariable("Wallet", "Coins", 1234.5678);
    SaveManager::SetPersistentVariable("Wallet", "Speed", 0.25f);
    SaveManager::Serialize();
    // After the restart the reads below must come from the saved text, not from values still in
    // memory.
    Restart();

    DateTime read = SaveManager::GetPersistentVariable("Wallet", "Login", DateTime());
    EXPECT_EQ(read.Ticks(), login.Ticks());
    // The stored text carries no time zone or kind, so the kind is lost on the way back.
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Unspecified);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Coins", 0.0), 1234.5678);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Speed", 0.0f), 0.25f);
    // "Sound" is not written in this test. The variable's own starting value, true, wins over the
    // caller's false.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Sound", false), true);
    // A number variable read as another number type.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Coins", 0), 1235);
}

TEST_F(SaveTypedTest, MismatchedSimpleTypesWarnAndConvertOrRefuse) {
    // An int going into a double variable is a mismatch that can be converted, so it warns and
    // still stores "5".
    SaveManager::SetPersistentVariable("Wallet", "Coins", 5);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "The type dont match in Coins"));
    EXPECT_EQ(Text("Coins"), "5");

    // Saving clears the dirty flag left by "Coins", and clearing the log makes the counts below
    // cover just the two refused writes.
    SaveManager::Serialize();
    logs().Clear();
    SaveManager::SetPersistentVariable("Wallet", "Lives", DateTime(2024, 1, 1));
    SaveManager::SetPersistentVariable("Wallet", "Lives", std::string("lots"));
    EXPECT_EQ(logs().Count("The type dont match in Lives"), 2u);
    EXPECT_EQ(logs().Count("Invalid Cast in Lives!!!"), 2u);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Invalid Cast in Lives!!!"));
    // Neither a date nor "lots" can become an int, so the variable keeps its starting value of 3
    // and nothing is left to save.
    EXPECT_EQ(Text("Lives"), "3");
    EXPECT_FALSE(SaveController::IsDirty());
}

TEST_F(SaveTypedTest, RecordsGoOnlyIntoRecordVariables) {
    SaveTestProfile profile{"neko", 4};
    SaveManager::SetPersistentVariable("Wallet", "Profile", profile);
    EXPECT_EQ(Text("Profile"), "{\"nick\":\"neko\",\"level\":4}");
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Profile", SaveTestProfile{}), profile);

    SaveManager::Serialize();
    logs().Clear();
    // Text into a record and a record into a text variable are both refused. Unlike a mismatch
    // between simple types, this happens without a log line.
    SaveManager::SetPersistentVariable("Wallet", "Profile", std::string("text"));
    SaveManager::SetPersistentVariable("Wallet", "Name", profile);
    EXPECT_EQ(Text("Profile"), "{\"nick\":\"neko\",\"level\":4}");
    EXPECT_EQ(Text("Name"), "Tofu");
    EXPECT_FALSE(SaveController::IsDirty());
    EXPECT_TRUE(logs().Entries().empty());
}

TEST_F(SaveTypedTest, NeverWrittenRecordIsNoRecord) {
    bool isDefault = false;
    SaveTestProfile fallback{"fallback", 1};
    // A record variable that was never written reads as an empty record, not as the caller's
    // fallback, although the flag reports a default. The flag starts as false so that the check
    // proves it was set.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Profile", isDefault, fallback),
              SaveTestProfile{});
    EXPECT_TRUE(isDefault);
}

TEST_F(SaveTypedTest, VariablesAreFoundByNameGuidOrText) {
    SaveManager::SetPersistentVariable(ids::kLives, 5);
    bool isDefault = true;
    // Only the first two parts of the text name the variable, so the third is ignored and this
    // finds the 5 written by GUID above.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet:Lives:extra", isDefault, 0), 5);
    EXPECT_FALSE(isDefault);
    EXPECT_EQ(SaveManager::GetPersistentVariable(*engine::Guid::TryParse(ids::kLives), 0), 5);
    // "Coins" exists and holds 0, so the caller's -1.0 is not used.
    EXPECT_EQ(SaveManager::GetPersistentVariable(std::string(ids::kCoins), -1.0), 0.0);

    // The GUID text must match the authored text exactly.
    EXPECT_EQ(SaveManager::GetPersistentVariable(std::string(ids::kCoinsLower), isDefault, -1.0),
              -1.0);
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet:Nope", isDefault, -1), -1);
    EXPECT_TRUE(isDefault);

    SaveManager::SetPersistentVariable("Wallet:Lives", 6);
    // Neither the lower-case GUID text nor the empty GUID finds a variable, so both writes are
    // dropped and "Coins" stays "0".
    SaveManager::SetPersistentVariable(std::string(ids::kCoinsLower), 9.0);
    SaveManager::SetPersistentVariable(engine::Guid::Empty(), 9.0);
    EXPECT_EQ(Text("Lives"), "6");
    EXPECT_EQ(Text("Coins"), "0");
}

TEST_F(SaveTypedTest, UnreadableStoredTextGivesTheCallersDefault) {
    // Puts the text straight into the store, because a typed write of "many" to an int variable
    // would be refused.
    SaveManager::SaveScritableFile()->SetVariableValue(*engine::Guid::TryParse(ids::kLives),
                                                       "many");
    bool isDefault = false;
    // The result is the caller's -1, not the variable's starting value of 3.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Wallet", "Lives", isDefault, -1), -1);
    EXPECT_TRUE(isDefault);
    EXPECT_TRUE(
        logs().Contains(LogLevel::Warning, "The value of Wallet:Lives can't be read as Int"));
}

TEST_F(SaveTypedTest, WritesRaiseTheVariablesChangeEvent) {
    int changes = 0;
    SaveManager::GetPersistentVariableBase("Wallet", "Lives")->ChangeVariableEvent().Add([&] {
        ++changes;
    });
    SaveManager::SetPersistentVariable("Wallet", "Lives", 1);
    // A date can't be converted to an int, so this write is refused and must not raise the event a
    // second time.
    SaveManager::SetPersistentVariable("Wallet", "Lives", DateTime());
    EXPECT_EQ(changes, 1);
}

TEST_F(SaveTypedTest, HandleGoesByGuid) {
    // The names and the default of 99 match nothing in the store, yet the handle reads 3: with a
    // known GUID neither is used.
    PersistentVariable<int32_t> lives(ids::kLives, "shown", "only", 99);
    EXPECT_EQ(lives.Value(), 3);
    lives.Value(8);
    EXPECT_EQ(lives.Value(), 8);
    EXPECT_EQ(lives.ToString(), "8");
    EXPECT_TRUE(lives.Equals(PersistentVariable<int32_t>(ids::kLives, "", "", 0)));
    EXPECT_TRUE(lives.Equals(8));
    // The type has to match as well as the number, so 8.0 is not equal to an int handle holding 8.
    EXPECT_FALSE(lives.Equals(8.0));

    SaveManager::Serialize();
    // With an unknown GUID the handle does not fall back to its names. Reads give its default of
    // 4.5, and the write of 1.0 is dropped without making the store dirty.
    PersistentVariable<double> ghost(ids::kUnknown, "Wallet", "Ghost", 4.5);
    EXPECT_EQ(ghost.Value(), 4.5);
    ghost.Value(1.0);
    EXPECT_EQ(ghost.Value(), 4.5);
    EXPECT_EQ(ghost.Body(), nullptr);
    EXPECT_FALSE(SaveController::IsDirty());
}

TEST_F(SaveTypedTest, GlobalVarsHoldAnyTypeForTheRun) {
    SaveManager::SetGlobalVar("speed", 2.5);
    SaveManager::SetGlobalVar("profile", SaveTestProfile{"a", 1});
    EXPECT_EQ(SaveManager::GetGlobalVar("speed", 0.0), 2.5);
    EXPECT_EQ(SaveManager::GetGlobalVar("speed", 0), 0);  // held as another type
    EXPECT_EQ(SaveManager::GetStringGlobalVar("speed"), "2.5");
    EXPECT_EQ(SaveManager::GetStringGlobalVar("profile"), "{\"nick\":\"a\",\"level\":1}");
    EXPECT_EQ(SaveManager::GetGlobalType("speed"), std::type_index(typeid(double)));
    EXPECT_FALSE(SaveManager::ExistVar("nothing"));

    Restart();
    EXPECT_FALSE(SaveManager::ExistVar("speed"));
}

}  // namespace
}  // namespace tofflins::test
