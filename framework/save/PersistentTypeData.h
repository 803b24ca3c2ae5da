#pragma once
// The value type codes of saved variables and the C++ types they stand for.
// Six simple types have a code of their own; every other type is a record
// stored as JSON text (code Null).

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/DateTime.h"

namespace Quorlin::VarnoxFramework {

class PersistentTypeData {
public:
    enum class TypeData : int32_t {
        Int = 0,
        Float = 1,
        String = 2,
        Bool = 3,
        DateTime = 4,
        Double = 5,
        Null = 99,
    };

    // The value type of a code; none for a code outside the table.
    static std::optional<std::type_index> GetTypeFromEnum(TypeData code);

    template <class T>
    static constexpr TypeData GetEnumFromType() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, int32_t>)
            return TypeData::Int;
        else if constexpr (std::is_same_v<U, float>)
            return TypeData::Float;
        else if constexpr (std::is_same_v<U, std::string>)
            return TypeData::String;
        else if constexpr (std::is_same_v<U, bool>)
            return TypeData::Bool;
        else if constexpr (std::is_same_v<U, engine::DateTime>)
            return TypeData::DateTime;
        else if constexpr (std::is_same_v<U, double>)
            return TypeData::Double;
        else
            return TypeData::Null;
    }

    template <class T>
    static constexpr bool IsSimple() {
        return GetEnumFromType<T>() != TypeData::Null;
    }

    static bool IsKnown(TypeData code) { return GetTypeFromEnum(code).has_value(); }
    static const char* Name(TypeData code);
};

using TypeData = PersistentTypeData::TypeData;

}  // namespace Quorlin::VarnoxFramework
