// Definition records of the authoring tools.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/core/Guid.h"
#include "engine/serial/Describe.h"
#include "framework/save/SaveManager.h"
#include "framework/save/queries/NewVariableInfo.h"
#include "framework/save/queries/VariableDisk.h"
#include "framework/save/queries/VariableRev.h"
#include "framework/save/queries/genericClass.h"
#include "tests/framework/varqueries_fixture.h"

namespace {

using namespace Quorlin::VarnoxFramework;
namespace ids = tofflins::test::query_ids;
using tofflins::test::VariableQueryTest;

// A value type with no type code of its own, used to show that such a default is stored as JSON
// text.
struct Badge {
    std::string name;
    int32_t stars = 0;
    // The order given here is the order of the keys in the JSON: name, then stars.
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("name", &Badge::name), Field("stars", &Badge::stars));
    }
};

const engine::Guid kId = *engine::Guid::TryParse("3f2504e0-4f89-11d3-9a0c-0305e82c3301");

TEST(DefinitionRecords, TheTypeCodeAndDefaultTextFollowTheValueType) {
    NewVariableInfo<int32_t> coins("Wallet", "Coins", 5, "coins", kId);
    EXPECT_EQ(coins.typeData, TypeData::Int);
    EXPECT_EQ(coins.defValueString, "5");
    // As a double the sum is 0.30000000000000004; the default text must be the short form.
    EXPECT_EQ(NewVariableInfo<double>("W", "D", 0.1 + 0.2, "", kId).defValueString, "0.3");
    EXPECT_EQ(NewVariableInfo<bool>("W", "B", true, "", kId).defValueString, "True");

    NewVariableInfo<Badge> badge("W", "Badge", Badge{"gold", 3}, "", kId);
    EXPECT_EQ(badge.typeData, TypeData::Null);
    EXPECT_EQ(badge.defValueString, R"({"name":"gold","stars":3})");
    // The wrapped text is already JSON and must come out as it is, not quoted or escaped a second
    // time.
    NewVariableInfo<genericClass> raw("W", "Raw", genericClass("{\"as\":\"is\"}"), "", kId);
    EXPECT_EQ(raw.typeData, TypeData::Null);
    EXPECT_EQ(raw.defValueString, "{\"as\":\"is\"}");
}

TEST(DefinitionRecords, RevAndDiskCompareByValueAndConvertBothWays) {
    NewVariableInfo<int32_t> info("Wallet", "Coins", 5, "coins", kId);
    VariableRev rev(info);
    EXPECT_TRUE(rev == info);
    VariableRev other = rev;
    other.description = "changed";
    EXPECT_FALSE(other == rev);
    // Equal records must hash alike, but unequal ones may too, so leaving the description out
    // costs only a possible collision.
    EXPECT_EQ(other.GetHashCode(), rev.GetHashCode());  // description is not hashed

    // The disk form holds the id as text where the rev holds a Guid, so the round trip below also
    // covers printing and parsing the id.
    auto disk = static_cast<VariableDisk>(rev);
    EXPECT_EQ(disk.idVariable, "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    EXPECT_EQ(disk.defaultValue, "5");
    EXPECT_TRUE(static_cast<VariableRev>(disk) == rev);
    VariableDisk changed = disk;
    changed.typeData = TypeData::Double;
    EXPECT_NE(changed, disk);
    // The repeated disk is dropped, while changed stays because the type code counts in the
    // comparison.
    EXPECT_EQ((std::unordered_set<VariableDisk>{disk, disk, changed}).size(), 2u);

    // An id that can't be parsed turns into the empty Guid; the conversion still yields a record,
    // so a caller has to check for that value.
    disk.idVariable = "not a guid";
    EXPECT_EQ(static_cast<VariableRev>(disk).idVariable, engine::Guid::Empty());
}

TEST_F(VariableQueryTest, ARevCopiesADefinition) {
    // Looked up by its text id; the result is a pointer, checked before FromDefinition is given
    // the object.
    const VariableBase* gemas = SaveManager::GetPersistentVariableBase(ids::kGemas);
    ASSERT_TRUE(gemas);
    VariableRev rev = VariableRev::FromDefinition(*gemas);
    EXPECT_EQ(rev.collectionName, "MonedasJugador");
    EXPECT_EQ(rev.variableName, "Gemas");
    EXPECT_EQ(rev.defValueString, "2.5");
    EXPECT_EQ(rev.typeData, TypeData::Double);
    EXPECT_EQ(rev.idVariable, gemas->IdVariable());
}

}  // namespace
