/*
 * Registers three sample cheats, two without parameters and one with an integer and a text, each
 * of which writes one line to the error log. They change no game state, so that line is the whole
 * sign that a call arrived.
 */
#include "qa/cheats/TestCheatsDefinition.h"

#include "engine/core/Log.h"
#include "qa/cheats/CheatOrder.h"
#include "qa/cheats/CheatSystemUtility.h"

namespace VarnoxFramework::Cheats::Tests {

namespace {

// The initialiser does the registering, during static initialisation.
const bool kDeclared = [] {
    using C = TestCheatsDefinition;
    CheatClassDeclaration<C>(
        kTestCheatsDefinitionOrder, "TestCheatsDefinition",
        {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"})
        .Method("DoSomethingA", &C::DoSomethingA,
                {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description", false})
        .Method("DoSomethingB", &C::DoSomethingB,
                {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description", false})
        .Method("DoSomethingWithParametersA", &C::DoSomethingWithParametersA,
                {"224A15E3-1B11-46D4-A023-470ACC06A238",
                 "Do Something With Parameters A Description", false},
                {"integer", "text"});
    return true;
}();

}  // namespace

void TestCheatsDefinition::DoSomethingA() {
    engine::Log::Error("AAA");
}

void TestCheatsDefinition::DoSomethingB() {
    engine::Log::Error("BBB");
}

// Called with 5 and "x" it logs "AAA with parameters int: 5, string: x", which shows that both
// values arrived in order.
void TestCheatsDefinition::DoSomethingWithParametersA(std::int32_t integer, std::string text) {
    engine::Log::Error("AAA with parameters int: " + std::to_string(integer) + ", string: " + text);
}

}  // namespace VarnoxFramework::Cheats::Tests
