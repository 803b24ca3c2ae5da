#pragma once
// One variable definition of the catalogue: GUID, name inside a collection,
// type code, owner and the default text a never-written variable reads as.
// The value itself lives in the store; Value reads and writes it there.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/serial/Describe.h"
#include "framework/save/PersistentTypeData.h"
#include "framework/save/TypedValue.h"
#include "framework/save/UserVariableBase.h"
#include "framework/save/VarOwner.h"
#include "framework/save/VariableValueText.h"

namespace Quorlin::VarnoxFramework {

class Collection;

class VariableBase {
public:
    // Authored fields, in catalogue order.
    std::string idVariable;
    std::string nameVariable;
    std::string description;
    std::string nameCollection;
    VarOwner owner = VarOwner::System;
    TypeData idType = TypeData::Int;
    std::string defaultValue;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("idVariable", &VariableBase::idVariable),
                                        Field("nameVariable", &VariableBase::nameVariable),
                                        Field("description", &VariableBase::description),
                                        Field("nameCollection", &VariableBase::nameCollection),
                                        Field("owner", &VariableBase::owner),
                                        Field("idType", &VariableBase::idType),
                                        Field("defaultValue", &VariableBase::defaultValue));
    }

    // The parsed GUID, cached; the empty GUID when the authored text doesn't parse.
    engine::Guid IdVariable() const;
    const std::string& StringIdVariable() const { return idVariable; }
    TypeData IdType() const { return idType; }
    const std::string& NameVariable() const { return nameVariable; }
    const std::string& Description() const { return description; }
    const std::string& NameCollection() const { return nameCollection; }
    const std::string& DefaultValue() const { return defaultValue; }
    VarOwner Owner() const { return owner; }
    std::string FullPath() const { return nameCollection + ":" + nameVariable; }
    const class Collection* Collection() const;
    std::optional<std::type_index> DataType() const;

    // The stored text, or the default text when nothing (or none) is stored.
    std::string Value() const;
    // Stores the text (dirty flag, save countdown) and raises ChangeVariableEvent.
    void Value(std::string text);
    // Whether a value that is not none is stored.
    bool saved() const;

    engine::Event<>& ChangeVariableEvent() const { return *changeEvent_.event; }

    explicit operator UserVariableBase() const;
    bool operator==(const VariableBase& other) const;
    size_t GetHashCode() const;
    int CompareTo(const VariableBase& other) const;

    // The current value as T; T{} (with a warning) when the text doesn't read as T.
    template <class T>
    T GetValue() const {
        bool isDefault = false;
        return GetValue<T>(isDefault);
    }

    template <class T>
    T GetValue(bool& isDefault) const {
        isDefault = !saved();
        return TryGetValue<T>().value_or(T{});
    }

    template <class T>
    T GetDefaultValue() const {
        return TryRead<T>(defaultValue).value_or(T{});
    }

    // The current value as T; none (with a warning) when its text doesn't read as T.
    template <class T>
    std::optional<T> TryGetValue() const {
        return TryRead<T>(ValueView());
    }

    template <class U>
    bool ValidateType() const {
        return PersistentTypeData::GetEnumFromType<U>() == idType;
    }

    // Writes a value in this variable's text form. A simple value of another
    // simple type is converted to this variable's type first; a value that
    // can't be converted writes nothing.
    template <class U>
    void SetValue(const U& value) {
        static_assert(!std::is_pointer_v<U> && !std::is_array_v<U>, "pass text as std::string");
        if (ValidateType<U>()) {
            Value(TypedValue::ToText(value));
            return;
        }
        engine::Log::Warning("The type dont match in " + nameVariable);
        if constexpr (PersistentTypeData::IsSimple<U>()) {
            auto converted = VariableValueText::Convert(VariableValueText::Wrap(value), idType);
            if (converted) {
                Value(VariableValueText::Format(*converted));
                return;
            }
        }
        engine::Log::Error("Invalid Cast in " + nameVariable + "!!!");
    }

private:
    // The stored text or the default text, valid until the next write.
    std::string_view ValueView() const;
    void LogUnreadable(TypeData asked) const;

    template <class T>
    std::optional<T> TryRead(std::string_view text) const {
        auto value = TypedValue::FromText<T>(idType, text);
        if (!value) LogUnreadable(PersistentTypeData::GetEnumFromType<T>());
        return value;
    }

    // Listeners belong to one definition: a copy starts with none.
    struct EventSlot {
        EventSlot() : event(std::make_unique<engine::Event<>>()) {}
        EventSlot(const EventSlot&) : EventSlot() {}
        EventSlot(EventSlot&&) noexcept = default;
        EventSlot& operator=(const EventSlot&) { return *this; }
        EventSlot& operator=(EventSlot&&) noexcept = default;
        std::unique_ptr<engine::Event<>> event;
    };

    mutable engine::Guid guidVariable_{};
    mutable std::optional<std::type_index> dataType_;
    EventSlot changeEvent_;
};

}  // namespace Quorlin::VarnoxFramework
