#pragma once
// A definition record with its typed default. The type code follows from T
// (a record type is Null); the default's text is its plain text form, or
// its JSON for a record (a genericClass keeps its text).

#include <string>
#include <type_traits>

#include "framework/save/PersistentTypeData.h"
#include "framework/save/TypedValue.h"
#include "framework/save/queries/NewVariableGenericInfo.h"
#include "framework/save/queries/genericClass.h"

namespace Quorlin::VarnoxFramework {

template <class T>
class NewVariableInfo : public NewVariableGenericInfo {
public:
    T defaultValue{};

    NewVariableInfo(std::string collection, std::string variable, T defaultVal,
                    std::string descriptionText, engine::Guid id)
        : defaultValue(std::move(defaultVal)) {
        collectionName = std::move(collection);
        variableName = std::move(variable);
        description = std::move(descriptionText);
        idVariable = id;
        typeData = PersistentTypeData::GetEnumFromType<T>();
        defValueString = DefaultText(defaultValue);
    }

private:
    static std::string DefaultText(const T& value) {
        if constexpr (std::is_same_v<T, genericClass>) {
            return value.ToString();
        } else {
            return TypedValue::ToText(value);
        }
    }
};

}  // namespace Quorlin::VarnoxFramework
