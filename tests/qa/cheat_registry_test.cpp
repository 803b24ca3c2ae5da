// The cheat registry: the kit's cheats in their fixed order, lookups by GUID
// in any letter case, text arguments and what a call that does not fit does.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatOrder.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/cheats/CheatsSelfTest.h"
#include "tests/support/AppFixture.h"

namespace VarnoxFramework::Cheats {

// A game's own class: one method takes a record, which no console editor can
// give, so the console leaves it out.
struct MacroRecord {
    std::string text;
};

// The counter is static like the method it counts, so it outlives a single test and has to be set
// to zero before a test relies on it.
class RecordCheats : public CheatDefinition {
public:
    static inline int calls = 0;
    static void TakesRecord(MacroRecord) { ++calls; }
};

namespace {

// The lambda runs while the program's static objects are initialised, so the class is already
// declared when the first test starts. The bool only gives that call a place to run.
const bool kRecordCheatsDeclared = [] {
    CheatClassDeclaration<RecordCheats>(kGameCheatsOrder, "RecordCheats",
                                        {"0A1B2C3D-0000-4000-8000-000000000001", "Records"})
        .Method("TakesRecord", &RecordCheats::TakesRecord,
                {"0A1B2C3D-0000-4000-8000-000000000002", "Takes a record", false}, {"record"});
    return true;
}();

class CheatRegistryTest : public tofflins::test::AppFixture {};

// Both GUIDs are spelled in upper case, as the registry reports them, because the tests also
// compare them with reported values and not only look them up.
constexpr const char* kTestClass = "F95DD097-01B6-49FE-9173-C8303DAE263C";
constexpr const char* kWithParameters = "224A15E3-1B11-46D4-A023-470ACC06A238";

TEST_F(CheatRegistryTest, TheKitsFourteenCheatsComeInTheirFixedOrder) {
    struct Expected {
        const char* className;
        const char* methodName;
        const char* methodGuid;
        bool isInternal;
    };
    // The rows are the whole expected listing in order: eleven internal cheats, then three that
    // are not. RecordCheats is declared in this program too but has no row, so listing it would
    // break the count. A cheat added to the kit needs a row at its own position.
    const Expected expected[] = {
        {"ReplaySystemCheats", "ExecuteMacro", "6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42", true},
        {"ReplaySystemCheats", "DownloadAndExecuteMacro", "CBD7ADBA-6FBA-435E-ABA7-11B40752F233",
         true},
        {"ReplaySystemCheats", "StartRecordingInputs", "00D14622-AEF0-4316-97C3-564EC40B1314",
         true},
        {"ReplaySystemCheats", "StopRecordingAndUpload", "D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
         true},
        {"ReplaySystemCheats", "CancelRecording", "CEFBB076-D615-4917-B9EC-137FA313D6AA", true},
        {"VarnoxframeworkCheats", "OpenCheatsPopup", "C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", true},
        {"VarnoxframeworkCheats", "RunCheat", "6C9C9D04-B4DB-47E5-8701-D0FB6A007882", true},
        {"VarnoxframeworkCheats", "SubscribeUser", "BBA2DE0D-49D3-41B4-8624-6407988B71D5", true},
        {"VarnoxframeworkCheats", "VerifyUser", "FAAC838E-BC28-468F-9750-78F4275EDF6B", true},
        {"VarnoxframeworkCheats", "DownloadSnapshot", "E0CDC787-6BB0-4C13-9543-D3C2858D0830", true},
        {"VarnoxframeworkCheats", "ShowPointers", "4EC3BB66-D2A3-46C4-B4E5-90176608AC5F", true},
        {"TestCheatsDefinition", "DoSomethingA", "8416BA85-7998-49ED-A2A2-C4D50A981F28", false},
        {"TestCheatsDefinition", "DoSomethingB", "FF902D69-69D3-4F5C-A259-EF62DD380F1A", false},
        {"TestCheatsDefinition", "DoSomethingWithParametersA", kWithParameters, false},
    };
    auto listed = CheatMethodInvoker::GetAllCheatMethods();
    // This has to stop the test on a mismatch, since the loop below uses the listing's index to
    // read the table and a longer listing would run past its end.
    ASSERT_EQ(listed.size(), std::size(expected));
    for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(expected[i].methodName);
        EXPECT_EQ(listed[i].className, expected[i].className);
        EXPECT_EQ(listed[i].methodName, expected[i].methodName);
        EXPECT_EQ(listed[i].methodGUID, expected[i].methodGuid);
        EXPECT_EQ(listed[i].isInternal, expected[i].isInternal);
    }
    // By the table's order the last entry is DoSomethingWithParametersA. Its parameters carry two
    // type names: internalType keeps the namespace, as in "System.Int32", and type drops it,
    // giving "Int32".
    const CheatMethodInfo& last = listed.back();
    ASSERT_EQ(last.parameters.size(), 2u);
    EXPECT_EQ(last.parameters[0].internalType, "System.Int32");
    EXPECT_EQ(last.parameters[0].type, "Int32");
    EXPECT_EQ(last.parameters[0].name, "integer");
    EXPECT_EQ(last.parameters[1].internalType, "System.String");
    EXPECT_EQ(last.classDescription, "Test Cheats Class Description");
}

TEST_F(CheatRegistryTest, LowerCaseGuidsFindUpperCaseDeclarations) {
    const CheatClassAttribute* attribute = nullptr;
    // The class comes back as the return value and its attribute through the second argument,
    // which may be left out, as the last lookup of this test does.
    const CheatClass* found =
        CheatSystemUtility::GetClassByGuid("f95dd097-01b6-49fe-9173-c8303dae263c", &attribute);
    ASSERT_NE(found, nullptr);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->GUID(), kTestClass);
    // A method is searched for within one class, so the class lookup must have succeeded first.
    const CheatMethod* method =
        CheatSystemUtility::GetMethodInfoByGuid(found, "8416ba85-7998-49ed-a2a2-c4d50a981f28");
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->name, "DoSomethingA");
    // An unknown GUID gives null and does not throw.
    EXPECT_EQ(CheatSystemUtility::GetClassByGuid("00000000-0000-0000-0000-000000000000"), nullptr);
}

TEST_F(CheatRegistryTest, ACallRecordReachesAMethodTheConsoleDoesNotList) {
    for (const auto& info : CheatMethodInvoker::GetAllCheatMethods())
        EXPECT_NE(info.methodName, "TakesRecord");
    // Starting from zero makes the final count of one prove that this call, and no earlier one,
    // reached the method.
    RecordCheats::calls = 0;
    CheatMethodInvokeInfo call;
    // The class GUID is in lower case although it was declared in upper case, so invoking by
    // record ignores letter case just as the direct lookups do.
    call.classGUID = "0a1b2c3d-0000-4000-8000-000000000001";
    call.methodGUID = "0A1B2C3D-0000-4000-8000-000000000002";
    call.parameters = {{"Quorlin.MacroRecord", "{}"}};
    CheatMethodInvoker::Invoke(
        call);  // the argument can't be read: the method gets an empty record
    EXPECT_EQ(RecordCheats::calls, 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "The value cannot be parsed."));
}

TEST_F(CheatRegistryTest, TextArgumentsAreReadByTheirTypeName) {
    struct Case {
        const char* type;
        const char* text;
        // An empty optional marks text that cannot be read, and it also decides whether the row
        // expects an error in the log.
        std::optional<CheatValue> value;
    };
    // Some rows sit on an edge: 2147483648 is one more than the largest Int32, "FALSE" shows that
    // letter case does not matter, an empty string is a valid String, and "1" fails as a Decimal
    // because that type is not read at all.
    const Case cases[] = {
        {"System.Boolean", "true", CheatValue(true)},
        {"System.Boolean", "FALSE", CheatValue(false)},
        {"System.Boolean", "yes", std::nullopt},
        {"System.Int32", "130", CheatValue(std::int32_t{130})},
        {"System.Int32", "2147483648", std::nullopt},
        {"System.Single", "1.5", CheatValue(1.5f)},
        {"System.Double", "-0.25", CheatValue(-0.25)},
        {"System.String", "", CheatValue(std::string())},
        {"System.DateTime", "2024-01-31 13:45:00.0000000",
         CheatValue(*engine::DateTime::TryCreate(2024, 1, 31, 13, 45))},
        {"System.Decimal", "1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        // Without clearing, the error logged by one unreadable row would still be found when the
        // next row is checked.
        logs().Clear();
        CheatMethodInvokeInfo::ParameterInfo parameter{c.type, c.text};
        EXPECT_EQ(parameter.GetValue(), c.value);
        EXPECT_EQ(logs().Contains(engine::LogLevel::Error, "The value cannot be parsed."),
                  !c.value.has_value());
    }
    // The opposite direction: building a record from values stores each one as a type name and
    // text, so true becomes "True" and 1.5f becomes "System.Single" with "1.5".
    CheatMethodInvokeInfo built("c", "m", {true, std::int32_t{7}, 1.5f, std::string("x")});
    ASSERT_EQ(built.parameters.size(), 4u);
    EXPECT_EQ(built.parameters[0].type, "System.Boolean");
    EXPECT_EQ(built.parameters[0].value, "True");
    EXPECT_EQ(built.parameters[1].value, "7");
    EXPECT_EQ(built.parameters[2].type, "System.Single");
    EXPECT_EQ(built.parameters[2].value, "1.5");
}

TEST_F(CheatRegistryTest, CallsThatDoNotFitFailToTheCallerAndUnknownGuidsCallNothing) {
    CheatMethodInvokeInfo call(kTestClass, kWithParameters, {std::int32_t{130}, std::string("hi")});
    CheatMethodInvoker::Invoke(call);
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "AAA with parameters int: 130, string: hi"));

    // One argument for a method that takes two: the mismatch is thrown to the caller.
    CheatMethodInvokeInfo tooFew(kTestClass, kWithParameters, {std::int32_t{1}});
    EXPECT_THROW(CheatMethodInvoker::Invoke(tooFew), std::invalid_argument);
    // The count fits here, but the first argument is recorded as a String, and the text "130" is
    // not converted to the Int32 the method takes.
    CheatMethodInvokeInfo wrongType(kTestClass, kWithParameters,
                                    {std::string("130"), std::string("hi")});
    EXPECT_THROW(CheatMethodInvoker::Invoke(wrongType), std::invalid_argument);

    // The successful call above left its line in the log, so it is emptied first. After that, a
    // known class with an unknown method and an unknown class with a known method must both leave
    // no entry at any level.
    logs().Clear();
    CheatMethodInvoker::Invoke(CheatMethodInvokeInfo(kTestClass, "no-such-method", {}));
    CheatMethodInvoker::Invoke(CheatMethodInvokeInfo("no-such-class", kWithParameters, {}));
    EXPECT_TRUE(logs().Entries().empty());

    // Two checks on one exception: the inner catch compares the message, then rethrows so that the
    // outer macro can check the type. Without the rethrow the macro would see no exception and
    // fail.
    EXPECT_THROW(
        {
            try {
                // The class GUID is valid, so the message can name the class and quotes the method
                // GUID just as it was passed.
                CheatMethodInfo(kTestClass, "nope", false);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(),
                             "There's no Cheat Method in the class TestCheatsDefinition with the "
                             "GUID nope");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(CheatRegistryTest, SelfTestCallsTheSampleMethodByItsGuid) {
    auto* selfTest = engine::GameObject::Create("SelfTest")->AddComponent<Tests::CheatsSelfTest>();
    // A single call has to produce both log lines checked below, one with 130 and "Hi", the other
    // with 214341 and "Bye".
    selfTest->InvokeMethod();
    EXPECT_EQ(selfTest->methodInvokeInfoA.methodGUID, kWithParameters);
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "AAA with parameters int: 130, string: Hi"));
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "AAA with parameters int: 214341, string: Bye"));
}

}  // namespace
}  // namespace VarnoxFramework::Cheats
