/*
 * Lists the declared cheat methods and calls one sample method twice, with a different number and
 * text each time. Both steps share one method list, which the invoking step fills by itself when
 * it is still empty. While no exported JSON is set, the data is also logged as JSON, at error
 * level.
 */
#include "qa/cheats/CheatsSelfTest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatSystemUtility.h"

namespace VarnoxFramework::Cheats::Tests {

void CheatsSelfTest::GetMethodsInfo() {
    methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    if (!exportedJson)
        engine::Log::Error(engine::serial::ToJson(ExportedCheatMethodsData{methodsInfo}).dump(4));
}

void CheatsSelfTest::InvokeMethod() {
    if (methodsInfo.empty()) methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    auto sample = std::find_if(methodsInfo.begin(), methodsInfo.end(),
                               [](const auto& m) { return m.methodGUID == kSampleMethodGuid; });
    if (sample == methodsInfo.end()) {
        engine::Log::Error("The sample cheat method is not declared");
        return;
    }
    methodInvokeInfoA = CheatMethodInvoker::GetInvokeInfo(*sample, {130, std::string("Hi")});
    methodInvokeInfoB = CheatMethodInvoker::GetInvokeInfo(*sample, {214341, std::string("Bye")});
    if (!exportedJson) {
        ImportedCheatMethodsData data{{methodInvokeInfoA, methodInvokeInfoB}};
        engine::Log::Error(engine::serial::ToJson(data).dump(4));
    }
    // The calls come last, so any JSON is logged even if one of them throws.
    CheatMethodInvoker::Invoke(methodInvokeInfoA);
    CheatMethodInvoker::Invoke(methodInvokeInfoB);
}

}  // namespace VarnoxFramework::Cheats::Tests
