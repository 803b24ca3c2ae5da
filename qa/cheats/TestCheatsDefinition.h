#pragma once
// Sample cheats that show a tester how the console lists and calls methods.

#include <cstdint>
#include <string>

#include "qa/cheats/CheatDefinition.h"

namespace VarnoxFramework::Cheats::Tests {

class TestCheatsDefinition : public CheatDefinition {
public:
    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(std::int32_t integer, std::string text);
};

}  // namespace VarnoxFramework::Cheats::Tests
