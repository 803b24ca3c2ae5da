/*
 * Fills a definition asset, hashes it and converts it to a VariableRev. The GUID is kept as text
 * and parsed only in the conversion, so unreadable id text stays in the asset as written.
 */
#include "framework/save/queries/VariableDisk.h"

#include <functional>

#include "framework/save/queries/VariableRev.h"

namespace Quorlin::VarnoxFramework {

void VariableDisk::AssignValues(const engine::Guid& id, std::string name, std::string defaultText,
                                TypeData type, std::string collection,
                                std::string descriptionText) {
    idVariable = id.ToString();
    variableName = std::move(name);
    defaultValue = std::move(defaultText);
    typeData = type;
    collectionName = std::move(collection);
    description = std::move(descriptionText);
}

size_t VariableDisk::GetHashCode() const {
    std::hash<std::string> text;
    // Multiplying by 31 before each addition makes the position of a field count, so swapping two
    // different texts normally changes the hash. It covers the same six fields as operator==.
    size_t hash = 17;
    for (const std::string* field :
         {&idVariable, &variableName, &defaultValue, &collectionName, &description}) {
        hash = hash * 31 + text(*field);
    }
    return hash * 31 + std::hash<int32_t>{}(static_cast<int32_t>(typeData));
}

VariableDisk::operator VariableRev() const {
    VariableRev rev;
    rev.idVariable = engine::Guid::TryParse(idVariable).value_or(engine::Guid::Empty());
    rev.variableName = variableName;
    rev.defValueString = defaultValue;
    rev.typeData = typeData;
    rev.collectionName = collectionName;
    rev.description = description;
    return rev;
}

}  // namespace Quorlin::VarnoxFramework
