#pragma once
// The cheat registry. Each cheat class declares itself and its cheat methods
// once, in its own source file:
//
//   const bool kDeclared = [] {
//       CheatClassDeclaration<TestCheatsDefinition>(kOrder, "TestCheatsDefinition",
//                                                   {"F95DD097-...", "Test Cheats ..."})
//           .Method("DoSomethingA", &TestCheatsDefinition::DoSomethingA,
//                   {"8416BA85-...", "Do Something A Description", false});
//       return true;
//   }();
//
// A class is listed in the order of its order key (the kit's classes come
// first, in their fixed order), its methods in the order declared. Only
// declared methods are cheats; other static operations of a cheat class can't
// be reached through the registry. The QA library is linked whole, so every
// declaration runs even though nothing names the class.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatValue.h"

namespace VarnoxFramework::Cheats {

struct CheatClassAttribute {
    std::string guid;
    std::string description;
    const std::string& GUID() const { return guid; }
    const std::string& Description() const { return description; }
};

struct CheatMethodAttribute {
    std::string guid;
    std::string description;
    bool isInternal = false;
    const std::string& GUID() const { return guid; }
    const std::string& Description() const { return description; }
    bool IsInternal() const { return isInternal; }
};

// A parameter's declared name and, when it has one, its default's text.
struct CheatParameterName {
    std::string name;
    std::optional<std::string> defaultValue;
    bool hasDefaultValue = false;
    CheatParameterName(const char* name) : name(name) {}  // NOLINT: a bare name reads best
    CheatParameterName(std::string name, std::optional<std::string> defaultValue)
        : name(std::move(name)), defaultValue(std::move(defaultValue)), hasDefaultValue(true) {}
};

struct CheatParameter {
    std::string name;
    CheatType type = CheatType::Other;
    bool hasDefaultValue = false;
    std::optional<std::string> defaultValue;
};

struct CheatMethod {
    std::string name;
    CheatMethodAttribute attribute;
    std::vector<CheatParameter> parameters;
    // Fails (throws std::invalid_argument) on a wrong number of arguments or
    // an argument of another type than the parameter's.
    std::function<void(const std::vector<CheatArgument>&)> call;
};

struct CheatClass {
    std::string name;
    CheatClassAttribute attribute;
    int order = 0;
    std::vector<CheatMethod> methods;
};

class CheatSystemUtility {
public:
    static std::vector<const CheatClass*> GetAllCheatClasses();
    static const CheatClassAttribute* GetAttributteFromClass(const CheatClass* cheatClass);
    static const CheatMethodAttribute* GetAttributteFromMethod(const CheatMethod* method);
    static std::vector<const CheatMethod*> GetAllCheatMethods(const CheatClass* cheatClass);
    // GUIDs compare after lower-casing both sides; none when nothing matches.
    static const CheatClass* GetClassByGuid(std::string_view guid,
                                            const CheatClassAttribute** attribute = nullptr);
    static const CheatMethod* GetMethodInfoByGuid(const CheatClass* cheatClass,
                                                  std::string_view guid,
                                                  const CheatMethodAttribute** attribute = nullptr);

    // Used by CheatClassDeclaration.
    static CheatClass& Declare(int order, std::string name, CheatClassAttribute attribute);
};

namespace detail {

template <class T>
T ArgumentAs(const CheatArgument& argument, size_t index) {
    using Value = std::decay_t<T>;
    if (!argument) {
        if constexpr (std::is_default_constructible_v<Value>) return Value{};
        throw std::invalid_argument("Parameter " + std::to_string(index) + " has no value.");
    } else {
        if constexpr (CheatTypeOf<Value>::type != CheatType::Other) {
            if (const Value* value = std::get_if<Value>(&*argument)) return *value;
        }
        throw std::invalid_argument(
            "Object of type '" +
            std::string(CheatValues::FullName(CheatValues::TypeOf(*argument))) +
            "' cannot be converted to the type of parameter " + std::to_string(index) + ".");
    }
}

template <class... Args, size_t... I>
void CallWith(void (*function)(Args...), const std::vector<CheatArgument>& arguments,
              std::index_sequence<I...>) {
    function(ArgumentAs<Args>(arguments[I], I)...);
}

}  // namespace detail

template <class Class>
class CheatClassDeclaration {
    static_assert(std::is_base_of_v<CheatDefinition, Class>,
                  "a cheat class derives from CheatDefinition");
    static_assert(!std::is_same_v<CheatDefinition, Class>, "CheatDefinition is no cheat class");
    static_assert(!std::is_abstract_v<Class>, "a cheat class is concrete");

public:
    CheatClassDeclaration(int order, std::string name, CheatClassAttribute attribute)
        : class_(CheatSystemUtility::Declare(order, std::move(name), std::move(attribute))) {}

    template <class... Args>
    CheatClassDeclaration& Method(std::string name, void (*function)(Args...),
                                  CheatMethodAttribute attribute,
                                  std::vector<CheatParameterName> names = {}) {
        CheatMethod method;
        method.name = std::move(name);
        method.attribute = std::move(attribute);
        CheatType types[] = {CheatTypeOf<std::decay_t<Args>>::type..., CheatType::Other};
        for (size_t i = 0; i < sizeof...(Args); ++i) {
            CheatParameter parameter;
            parameter.type = types[i];
            parameter.name = i < names.size() ? names[i].name : "arg" + std::to_string(i);
            if (i < names.size()) {
                parameter.hasDefaultValue = names[i].hasDefaultValue;
                parameter.defaultValue = names[i].defaultValue;
            }
            method.parameters.push_back(std::move(parameter));
        }
        method.call = [function](const std::vector<CheatArgument>& arguments) {
            if (arguments.size() != sizeof...(Args))
                throw std::invalid_argument("Parameter count mismatch.");
            detail::CallWith(function, arguments, std::index_sequence_for<Args...>{});
        };
        class_.methods.push_back(std::move(method));
        return *this;
    }

private:
    CheatClass& class_;
};

}  // namespace VarnoxFramework::Cheats
