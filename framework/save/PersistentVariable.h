#pragma once
// A typed handle on one saved variable. The collection and variable names are
// kept for display only; every access goes by GUID.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "framework/save/TypedValue.h"

namespace Quorlin::VarnoxFramework {

template <class T>
class PersistentVariable {
public:
    PersistentVariable(const std::string& idText, std::string collection, std::string name,
                       T defaultValue)
        : collection(std::move(collection)),
          name(std::move(name)),
          defaultValue(std::move(defaultValue)),
          idVariable(engine::Guid::TryParse(idText).value_or(engine::Guid::Empty())) {}

    T Value() const { return SaveManager::GetPersistentVariable(idVariable, defaultValue); }
    void Value(const T& value) { SaveManager::SetPersistentVariable(idVariable, value); }

    const engine::Guid& IdVariable() const { return idVariable; }
    const std::string& Collection() const { return collection; }
    const std::string& Name() const { return name; }
    const T& DefaultValue() const { return defaultValue; }
    const VariableBase* Body() const { return SaveManager::GetPersistentVariableBase(idVariable); }

    // The variable's text (stored, or its default); empty when the catalogue lacks it.
    std::string ToString() const {
        const VariableBase* body = Body();
        if (body) return body->Value();
        engine::Log::Warning("No saved variable " + collection + ":" + name + " (" +
                             idVariable.ToString() + ")");
        return {};
    }

    bool Equals(const PersistentVariable& other) const { return Value() == other.Value(); }
    size_t GetHashCode() const { return HashOf(Value()); }
    // Another object: of the current value's type and with the same hash.
    template <class U>
    bool Equals(const U& other) const {
        if constexpr (std::is_same_v<U, T>) {
            return HashOf(other) == GetHashCode();
        } else {
            return false;
        }
    }

    std::string collection;
    std::string name;
    T defaultValue;
    engine::Guid idVariable;

private:
    static size_t HashOf(const T& value) {
        if constexpr (std::is_same_v<T, engine::DateTime>) {
            return std::hash<int64_t>{}(value.Ticks());
        } else if constexpr (PersistentTypeData::IsSimple<T>()) {
            return std::hash<T>{}(value);
        } else {
            return std::hash<std::string>{}(TypedValue::ToText(value));
        }
    }
};

}  // namespace Quorlin::VarnoxFramework
