/*
 * Carries a cheat call as GUIDs and text parameters, and turns it back into arguments and a class
 * when the call is to be made.
 */
#include "qa/cheats/CheatMethodInvokeInfo.h"

#include "qa/cheats/CheatSystemUtility.h"

namespace VarnoxFramework::Cheats {

CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGUID, std::string methodGUID,
                                             const std::vector<CheatValue>& arguments)
    : classGUID(std::move(classGUID)), methodGUID(std::move(methodGUID)) {
    // The type name is stored beside the text, since text alone does not tell a number from a
    // string.
    for (const CheatValue& argument : arguments)
        parameters.push_back({std::string(CheatValues::FullName(CheatValues::TypeOf(argument))),
                              CheatValues::ToText(argument)});
}

std::vector<CheatArgument> CheatMethodInvokeInfo::GetArgumentObjects() const {
    std::vector<CheatArgument> arguments;
    for (const ParameterInfo& parameter : parameters) arguments.push_back(parameter.GetValue());
    return arguments;
}

// Looked up anew on each call; null when no class has the GUID.
const CheatClass* CheatMethodInvokeInfo::GetClassType() const {
    return CheatSystemUtility::GetClassByGuid(classGUID);
}

}  // namespace VarnoxFramework::Cheats
