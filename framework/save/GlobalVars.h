#pragma once
// Named values of any type that live for the run and are never saved.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/serial/Describe.h"
#include "framework/save/PersistentTypeData.h"
#include "framework/save/TypedValue.h"

namespace Quorlin::VarnoxFramework {

class GlobalVars {
public:
    template <class T>
    void Set(const std::string& name, T value) {
        values_.insert_or_assign(name, Entry{std::any(std::move(value)), &TextOf<T>});
    }

    // The value as T; `fallback` when the name is absent or holds another type.
    template <class T>
    T Get(const std::string& name, const T& fallback) const {
        auto it = values_.find(name);
        if (it == values_.end()) return fallback;
        if (const T* value = std::any_cast<T>(&it->second.value)) return *value;
        engine::Log::Warning("The global value " + name + " is not of the type asked for");
        return fallback;
    }

    // The value's text form (JSON for a record), or none when the name is absent.
    std::optional<std::string> GetString(const std::string& name) const;
    std::optional<std::type_index> GetType(const std::string& name) const;
    bool Exist(const std::string& name) const { return values_.contains(name); }
    void Clear() { values_.clear(); }

private:
    struct Entry {
        std::any value;
        std::string (*toText)(const std::any&);
    };

    template <class T>
    static std::string TextOf(const std::any& value) {
        const T& typed = *std::any_cast<T>(&value);
        if constexpr (PersistentTypeData::IsSimple<T>() || engine::serial::Described<T>) {
            return TypedValue::ToText(typed);
        } else {
            return {};
        }
    }

    std::unordered_map<std::string, Entry> values_;
};

}  // namespace Quorlin::VarnoxFramework
