#pragma once
// Lists the cheat methods for the QA console and runs a call record.

#include <vector>

#include "qa/cheats/CheatMethodInfo.h"
#include "qa/cheats/CheatMethodInvokeInfo.h"

namespace VarnoxFramework::Cheats {

class CheatMethodInvoker {
public:
    // Every cheat method whose parameters all have admitted types, class by
    // class in order, each class's methods in order.
    static std::vector<CheatMethodInfo> GetAllCheatMethods();
    static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& methodInfo,
                                               const std::vector<CheatValue>& values);
    // A class or method GUID that matches nothing calls nothing. A call that
    // does not fit the method (argument count or type) throws to the caller.
    static void Invoke(const CheatMethodInvokeInfo& invokeInfo);
};

}  // namespace VarnoxFramework::Cheats
