#pragma once
// A scene component that lists every cheat method and calls the sample
// method with parameters twice, logging the JSON of both.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "qa/cheats/CheatMethodInfo.h"
#include "qa/cheats/CheatMethodInvokeInfo.h"

namespace VarnoxFramework::Cheats::Tests {

struct ExportedCheatMethodsData {
    std::vector<CheatMethodInfo> methods;
    static constexpr auto Fields() {
        return engine::serial::Describe(
            engine::serial::Field("methods", &ExportedCheatMethodsData::methods));
    }
};

struct ImportedCheatMethodsData {
    std::vector<CheatMethodInvokeInfo> methods;
    static constexpr auto Fields() {
        return engine::serial::Describe(
            engine::serial::Field("methods", &ImportedCheatMethodsData::methods));
    }
};

class CheatsSelfTest : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.Tests.CheatsSelfTest")

    static constexpr const char* kSampleMethodGuid = "224A15E3-1B11-46D4-A023-470ACC06A238";

    std::optional<std::string> exportedJson;
    std::optional<std::string> importedJson;
    std::vector<CheatMethodInfo> methodsInfo;
    CheatMethodInvokeInfo methodInvokeInfoA;
    CheatMethodInvokeInfo methodInvokeInfoB;

    void GetMethodsInfo();
    // Calls the sample method with parameters, found by its GUID.
    void InvokeMethod();
};

}  // namespace VarnoxFramework::Cheats::Tests
