/*
 * Builds the console's description of a cheat method from its declared class, method and
 * attributes. One constructor is handed these records, the other finds them by GUID through
 * CheatSystemUtility; both then copy them through Fill, so the two ways give the same description.
 */
#include "qa/cheats/CheatMethodInfo.h"

#include <stdexcept>

#include "qa/cheats/CheatSystemUtility.h"

namespace VarnoxFramework::Cheats {

CheatMethodInfo::CheatMethodInfo(const CheatClass& cheatClass,
                                 const CheatClassAttribute& classAttribute,
                                 const CheatMethod& method,
                                 const CheatMethodAttribute& methodAttribute, bool isInternal)
    : isInternal(isInternal) {
    Fill(cheatClass, classAttribute, method, methodAttribute);
}

CheatMethodInfo::CheatMethodInfo(const std::string& classGuid, const std::string& methodGuid,
                                 bool isInternal)
    : isInternal(isInternal) {
    const CheatClassAttribute* classAttribute = nullptr;
    // The class comes first because the method is looked up within it. Each lookup also hands back
    // the matching attribute, which Fill needs for the GUID and description.
    const CheatClass* cheatClass = CheatSystemUtility::GetClassByGuid(classGuid, &classAttribute);
    if (!cheatClass) throw std::runtime_error("There's no Cheat Class with the GUID " + classGuid);
    const CheatMethodAttribute* methodAttribute = nullptr;
    const CheatMethod* method =
        CheatSystemUtility::GetMethodInfoByGuid(cheatClass, methodGuid, &methodAttribute);
    if (!method)
        throw std::runtime_error("There's no Cheat Method in the class " + cheatClass->name +
                                 " with the GUID " + methodGuid);
    Fill(*cheatClass, *classAttribute, *method, *methodAttribute);
}

// Copies everything but isInternal, which the constructors set beforehand.
void CheatMethodInfo::Fill(const CheatClass& cheatClass, const CheatClassAttribute& classAttribute,
                           const CheatMethod& method, const CheatMethodAttribute& methodAttribute) {
    classGUID = classAttribute.guid;
    className = cheatClass.name;
    classDescription = classAttribute.description;
    methodGUID = methodAttribute.guid;
    methodName = method.name;
    methodDescription = methodAttribute.description;
    // Without this, filling an object again would append the parameters to the old ones.
    parameters.clear();
    for (const CheatParameter& parameter : method.parameters) {
        ParameterInfo info;
        // An Int32 parameter gets "System.Int32" here and "Int32" as its short type.
        info.internalType = std::string(CheatValues::FullName(parameter.type));
        info.type = std::string(CheatValues::ShortName(parameter.type));
        info.name = parameter.name;
        info.hasDefaultValue = parameter.hasDefaultValue;
        info.defaultValue = parameter.defaultValue;
        parameters.push_back(std::move(info));
    }
}

}  // namespace VarnoxFramework::Cheats
