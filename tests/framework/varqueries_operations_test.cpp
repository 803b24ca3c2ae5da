// The QA server's operations on saved variables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"
#include "framework/save/queries/VariableOperations.h"
#include "tests/framework/varqueries_fixture.h"

namespace {

using Quorlin::VarnoxFramework::OperationOnVariable;
using Quorlin::VarnoxFramework::SaveController;
using Quorlin::VarnoxFramework::SaveManager;
using Quorlin::VarnoxFramework::VariableBase;
using Quorlin::VarnoxFramework::VariableOperations;
using Quorlin::VarnoxFramework::VarOperations;
using tofflins::test::VariableQueryTest;
namespace ids = tofflins::test::query_ids;

class VariableOperationTest : public VariableQueryTest {
protected:
    // Both the parsed id and the variable found are dereferenced unchecked, so id must be a valid
    // guid that the catalogue defines. The reference is to the store's own variable, so Value sees
    // what Apply has written.
    static VariableBase& Definition(const char* id) {
        return *SaveManager::SaveScritableFile()->GetVariable(*engine::Guid::TryParse(id));
    }
    static bool Apply(const char* id, VarOperations operation, const std::string& value = "") {
        return VariableOperations::ApplyOperation(Definition(id), {id, value, operation});
    }
    static std::string Value(const char* id) { return Definition(id).Value(); }
};

TEST_F(VariableOperationTest, EachOperationStoresItsResultInTheVariablesForm) {
    struct Case {
        const char* id;
        const char* start;  // assigned first; null keeps the default
        VarOperations operation;
        const char* operand;
        const char* result;
    };
    using Op = VarOperations;
    // Integer division drops the fraction toward zero (7 / 2 gives 3, -7 / 2 gives -3) and the
    // remainder takes the dividend's sign (-7 mod 3 is -1). 0.1 + 0.2 has to print as 0.3, without
    // a binary rounding tail. Floor with 2 takes the square root of 16. Assign stores its text
    // unchecked, even "not a number" in an integer.
    const Case cases[] = {
        {ids::kDoble, nullptr, Op::Addition, "0.5", "16.5"},
        {ids::kDoble, nullptr, Op::Subtraction, "20", "-4"},
        {ids::kReal, nullptr, Op::Multiplication, "3", "4.5"},
        {ids::kReal, "0.1", Op::Addition, "0.2", "0.3"},
        {ids::kDoble, nullptr, Op::Division, "0", "Infinity"},
        {ids::kEntero, "7", Op::Division, "2", "3"},
        {ids::kEntero, "-7", Op::Division, "2", "-3"},
        {ids::kEntero, "-7", Op::Modulus, "3", "-1"},
        {ids::kEntero, nullptr, Op::Exponentiation, "3", "125"},
        {ids::kDoble, nullptr, Op::Floor, "2", "4"},  // the v-th root
        {ids::kDoble, "2.50", Op(9), "1", "2.5"},     // unknown code: stored again as printed
        {ids::kEntero, nullptr, Op::Negation, "", "-5"},
        {ids::kReal, nullptr, Op::Negation, "", "-1.5"},
        {ids::kBandera, nullptr, Op::Negation, "", "False"},
        {ids::kBandera, "false", Op::Negation, "", "True"},
        {ids::kEntero, nullptr, Op::Assign, "not a number", "not a number"},
        {ids::kTexto, "adiós", Op::Reset, "", "hola"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(int(c.operation)) + " " + c.operand);
        // Several cases share a variable, so each starts from the default: kDoble has to be 16
        // again after the first case has left it at 16.5.
        Apply(c.id, VarOperations::Reset);
        if (c.start) Apply(c.id, VarOperations::Assign, c.start);
        EXPECT_TRUE(Apply(c.id, c.operation, c.operand));
        EXPECT_EQ(Value(c.id), c.result);
    }
}

TEST_F(VariableOperationTest, AnOperationThatDoesNotFitChangesNothing) {
    struct Case {
        const char* id;
        const char* start;
        VarOperations operation;
        const char* operand;
        const char* log;
    };
    using Op = VarOperations;
    const char* kInvalid = "Invalid operation for variable type";
    // A double may become Infinity, but an integer result must fit 32 bits: 5 / 0 doesn't, 5^40 is
    // about 9.1e27, and negating -2147483648 gives 2147483648, one above the maximum. Code -2 is
    // refused, whereas the unknown code 9 is accepted above.
    const Case cases[] = {
        {ids::kTexto, nullptr, Op::Negation, "", kInvalid},
        {ids::kFecha, nullptr, Op::Negation, "", kInvalid},
        {ids::kRegistro, nullptr, Op::Addition, "1", kInvalid},
        {ids::kBandera, nullptr, Op::Addition, "1", kInvalid},
        {ids::kDoble, nullptr, Op(-2), "1", kInvalid},
        {ids::kDoble, nullptr, Op::Addition, "uno", "the operand \"uno\" is not a number"},
        {ids::kEntero, "cinco", Op::Addition, "1", "the value \"cinco\" is not a number"},
        {ids::kBandera, "sí", Op::Negation, "", "\"sí\" is not a bool"},
        {ids::kEntero, nullptr, Op::Division, "0", "the result Infinity is no 32-bit integer"},
        {ids::kEntero, nullptr, Op::Exponentiation, "40", "is no 32-bit integer"},
        {ids::kEntero, "-2147483648", Op::Negation, "", "is no 32-bit integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(int(c.operation)) + " " + c.operand);
        Apply(c.id, VarOperations::Reset);
        // Assign doesn't check its text, which is how "cinco" gets into an integer and "sí" into a
        // bool for the operation to trip over.
        if (c.start) Apply(c.id, VarOperations::Assign, c.start);
        // Taken after the start value is assigned, so the comparison below covers the refused
        // operation alone.
        std::string before = Value(c.id);
        // Drops what the reset, the assignment and earlier cases logged; the message found below
        // must come from this operation.
        logs().Clear();
        EXPECT_FALSE(Apply(c.id, c.operation, c.operand));
        EXPECT_EQ(Value(c.id), before);
        EXPECT_TRUE(logs().ContainsSubstring(c.log));
    }
}

TEST_F(VariableOperationTest, AWriteGoesThroughTheStore) {
    int changes = 0;
    Definition(ids::kDoble).ChangeVariableEvent().Add([&] { ++changes; });
    // The flag is static and may still be set from earlier work; cleared here, it can only be true
    // below because of this write.
    SaveController::dirty = false;
    EXPECT_TRUE(Apply(ids::kDoble, VarOperations::Addition, "1"));
    // The log line carries the operation, the type and the value before the change: 16 here,
    // although 17 is stored.
    EXPECT_TRUE(logs().Contains("Addition Double 16"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SaveController::dirty);
    EXPECT_TRUE(SaveController::SaveTimerRunning());
    EXPECT_EQ(SaveManager::GetPersistentVariable<double>(ids::kDoble, 0.0), 17.0);
}

TEST_F(VariableOperationTest, ABatchGoesOnPastOperationsThatFail) {
    // Two good entries enclose four bad ones: a malformed id, an id the catalogue lacks, a refused
    // operation and an operation code given as text. Code 2 adds, taking CatCoin from 10 to 15,
    // and code 1 negates. The last entry turning Bandera to False proves that the batch ran to its
    // end.
    std::string batch =
        std::string(R"({"Variables":[)") + R"({"idVariable":")" + ids::kCatCoin +
        R"(","value":"5","operation":2},)" +
        R"({"idVariable":"not-a-guid","value":"1","operation":0},)" +
        R"({"idVariable":"99999999-0000-4000-8000-000000000000","value":"1","operation":0},)" +
        R"({"idVariable":")" + ids::kEntero + R"(","value":"0","operation":5},)" +
        R"({"idVariable":")" + ids::kEntero + R"(","value":"x","operation":"two"},)" +
        R"({"idVariable":")" + ids::kBandera + R"(","value":"","operation":1}]})";
    // True means the document could be read as a batch, not that each operation in it succeeded.
    EXPECT_TRUE(VariableOperations::JSONAssimilation(batch));
    EXPECT_EQ(Value(ids::kCatCoin), "15");
    EXPECT_EQ(Value(ids::kEntero), "5");
    EXPECT_EQ(Value(ids::kBandera), "False");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "\"not-a-guid\" is not a variable id; operation skipped"));
    EXPECT_TRUE(logs().ContainsSubstring("No saved variable has the id 99999999-"));
    EXPECT_TRUE(logs().ContainsSubstring("A variable operation can't be read and is skipped"));
}

TEST_F(VariableOperationTest, ADocumentThatIsNoBatchIsRefused) {
    // In turn: no text, JSON that breaks off, an array as root, Variables that isn't an array, and
    // no Variables at all.
    for (const char* text : {"", "{\"Variables\":", "[]", "{\"Variables\":{}}", "{\"Other\":[]}"}) {
        logs().Clear();
        EXPECT_FALSE(VariableOperations::JSONAssimilation(text)) << text;
        EXPECT_TRUE(logs().ContainsSubstring("The variable operations can't be read")) << text;
    }
    // An empty list, unlike an unreadable document, is a valid batch: it succeeds and changes
    // nothing.
    EXPECT_TRUE(VariableOperations::VariablesAssimilation({}));
    EXPECT_EQ(Value(ids::kCatCoin), "10");
}

}  // namespace
