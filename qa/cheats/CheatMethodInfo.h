/*
 * Holds a cheat method's description as plain values: its class, its own GUID and texts, and its
 * parameters in declared order. The constructors copy from the cheat declarations, so the result
 * keeps no pointer to them. The Fields functions describe both structs to the serializer.
 */
#pragma once
// The QA console's description of one cheat method.

#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Describe.h"

namespace VarnoxFramework::Cheats {

// Forward declarations are enough, as this header uses these types only by reference; the source
// file brings in the definitions.
struct CheatClass;
struct CheatClassAttribute;
struct CheatMethod;
struct CheatMethodAttribute;

struct CheatMethodInfo {
    struct ParameterInfo {
        std::string internalType;  // "System.Int32"
        std::string type;          // "Int32"
        std::string name;
        bool hasDefaultValue = false;
        // Kept as text whatever the parameter's type, and empty when none was declared.
        std::optional<std::string> defaultValue;

        // Pairs each member with its serialized name. A new member has to be added here too, or
        // the description leaves it out.
        static constexpr auto Fields() {
            using engine::serial::Field;
            return engine::serial::Describe(
                Field("internalType", &ParameterInfo::internalType),
                Field("type", &ParameterInfo::type), Field("name", &ParameterInfo::name),
                Field("hasDefaultValue", &ParameterInfo::hasDefaultValue),
                Field("defaultValue", &ParameterInfo::defaultValue));
        }
    };

    std::string classGUID;
    std::string className;
    std::string classDescription;
    std::string methodGUID;
    std::string methodName;
    std::string methodDescription;
    bool isInternal = false;
    std::vector<ParameterInfo> parameters;

    // Leaves the texts and the parameter list empty and isInternal false.
    CheatMethodInfo() = default;
    CheatMethodInfo(const CheatClass& cheatClass, const CheatClassAttribute& classAttribute,
                    const CheatMethod& method, const CheatMethodAttribute& methodAttribute,
                    bool isInternal);
    // Looks both up; throws std::runtime_error when either is missing.
    CheatMethodInfo(const std::string& classGuid, const std::string& methodGuid, bool isInternal);

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("classGUID", &CheatMethodInfo::classGUID),
            Field("className", &CheatMethodInfo::className),
            Field("classDescription", &CheatMethodInfo::classDescription),
            Field("methodGUID", &CheatMethodInfo::methodGUID),
            Field("methodName", &CheatMethodInfo::methodName),
            Field("methodDescription", &CheatMethodInfo::methodDescription),
            Field("isInternal", &CheatMethodInfo::isInternal),
            Field("parameters", &CheatMethodInfo::parameters));
    }

private:
    // The records must belong together: the method to the class, and each attribute to its own
    // record. Nothing here checks that.
    void Fill(const CheatClass& cheatClass, const CheatClassAttribute& classAttribute,
              const CheatMethod& method, const CheatMethodAttribute& methodAttribute);
};

}  // namespace VarnoxFramework::Cheats
