/*
 * Copies a variable definition into a plain record, compares and hashes such records, and converts
 * them to VariableDisk. The record doesn't follow later changes to the definition.
 */
#include "framework/save/queries/VariableRev.h"

#include <functional>

#include "framework/save/VariableBase.h"
#include "framework/save/queries/VariableDisk.h"

namespace Quorlin::VarnoxFramework {

namespace {

// Mixes in one more hash so that order counts. A bare XOR would let two equal names cancel each
// other out.
size_t Combine(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

VariableRev VariableRev::FromDefinition(const VariableBase& definition) {
    VariableRev rev;
    rev.collectionName = definition.NameCollection();
    rev.variableName = definition.NameVariable();
    rev.defValueString = definition.DefaultValue();
    rev.description = definition.Description();
    rev.idVariable = definition.IdVariable();
    rev.typeData = definition.IdType();
    return rev;
}

bool VariableRev::operator==(const NewVariableGenericInfo& other) const {
    return idVariable == other.idVariable && variableName == other.variableName &&
           defValueString == other.defValueString && typeData == other.typeData &&
           collectionName == other.collectionName && description == other.description;
}

// Leaves out default, type and description. Equal records still hash alike, and records that
// differ only there share a hash and are told apart by operator==.
size_t VariableRev::GetHashCode() const {
    std::hash<std::string> text;
    size_t hash = std::hash<engine::Guid>{}(idVariable);
    hash = Combine(hash, text(variableName));
    return Combine(hash, text(collectionName));
}

VariableRev::operator VariableDisk() const {
    VariableDisk disk;
    // Arguments go by position and several are texts, so a swapped pair could compile unnoticed.
    disk.AssignValues(idVariable, variableName, defValueString, typeData, collectionName,
                      description);
    return disk;
}

}  // namespace Quorlin::VarnoxFramework
