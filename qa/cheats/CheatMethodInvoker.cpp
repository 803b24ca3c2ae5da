/*
 * Turns registry entries into the console's method list, packs a chosen method with its values
 * into a text record, and runs such records. A record holds GUIDs and text instead of pointers, so
 * Invoke has to find the class, then the method within that class, before it can call anything.
 */
#include "qa/cheats/CheatMethodInvoker.h"

#include <algorithm>

#include "qa/cheats/CheatSystemUtility.h"

namespace VarnoxFramework::Cheats {

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> all;
    for (const CheatClass* cheatClass : CheatSystemUtility::GetAllCheatClasses()) {
        for (const CheatMethod* method : CheatSystemUtility::GetAllCheatMethods(cheatClass)) {
            bool admitted =
                std::all_of(method->parameters.begin(), method->parameters.end(),
                            [](const CheatParameter& p) { return p.type != CheatType::Other; });
            // One parameter outside the admitted types drops the whole method. A method without
            // parameters stays, since all_of is true for an empty range.
            if (!admitted) continue;
            all.emplace_back(*cheatClass, cheatClass->attribute, *method, method->attribute,
                             method->attribute.isInternal);
        }
    }
    return all;
}

CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& methodInfo,
                                                        const std::vector<CheatValue>& values) {
    return CheatMethodInvokeInfo(methodInfo.classGUID, methodInfo.methodGUID, values);
}

void CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& invokeInfo) {
    const CheatClass* cheatClass = CheatSystemUtility::GetClassByGuid(invokeInfo.classGUID);
    if (!cheatClass) return;
    const CheatMethod* method =
        CheatSystemUtility::GetMethodInfoByGuid(cheatClass, invokeInfo.methodGUID);
    if (!method) return;
    // An argument that is none does not stop the call: the registry's wrapper passes the parameter
    // type's default instead, such as 0 for an Int32.
    method->call(invokeInfo.GetArgumentObjects());
}

}  // namespace VarnoxFramework::Cheats
