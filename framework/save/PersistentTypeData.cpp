/*
 * Both switches list the codes without a default, so a number cast from outside the table falls
 * through to the last return.
 */
#include "framework/save/PersistentTypeData.h"

namespace Quorlin::VarnoxFramework {

std::optional<std::type_index> PersistentTypeData::GetTypeFromEnum(TypeData code) {
    switch (code) {
        case TypeData::Int:
            return std::type_index(typeid(int32_t));
        case TypeData::Float:
            return std::type_index(typeid(float));
        case TypeData::String:
            return std::type_index(typeid(std::string));
        case TypeData::Bool:
            return std::type_index(typeid(bool));
        case TypeData::DateTime:
            return std::type_index(typeid(engine::DateTime));
        case TypeData::Double:
            return std::type_index(typeid(double));
        // Null shares the string type because records are kept as JSON text. The mapping is
        // therefore not reversible: std::string leads back to String, not Null. It also makes
        // IsKnown true for 99, while 6 is unknown.
        case TypeData::Null:
            return std::type_index(typeid(std::string));
    }
    return std::nullopt;
}

const char* PersistentTypeData::Name(TypeData code) {
    switch (code) {
        case TypeData::Int:
            return "Int";
        case TypeData::Float:
            return "Float";
        case TypeData::String:
            return "String";
        case TypeData::Bool:
            return "Bool";
        case TypeData::DateTime:
            return "DateTime";
        case TypeData::Double:
            return "Double";
        case TypeData::Null:
            return "Null";
    }
    // The result is a string literal in every case, so callers never free it.
    return "Unknown";
}

}  // namespace Quorlin::VarnoxFramework
