#pragma once
// What describes a variable definition for the authoring tools, whatever
// its value type: where it lives, its default as text, its GUID and type code.

#include <string>

#include "engine/core/Guid.h"
#include "framework/save/PersistentTypeData.h"

namespace Quorlin::VarnoxFramework {

class NewVariableGenericInfo {
public:
    virtual ~NewVariableGenericInfo() = 0;

    std::string collectionName;
    std::string variableName;
    std::string defValueString;
    std::string description;
    engine::Guid idVariable;
    TypeData typeData = TypeData::Null;

protected:
    NewVariableGenericInfo() = default;
    NewVariableGenericInfo(const NewVariableGenericInfo&) = default;
    NewVariableGenericInfo& operator=(const NewVariableGenericInfo&) = default;
};

inline NewVariableGenericInfo::~NewVariableGenericInfo() = default;

}  // namespace Quorlin::VarnoxFramework
