#pragma once
// One cheat call as text: the class and method GUIDs and each argument's
// type name and text. This is also the element of a server cheat's
// "Methods" list, so the key names and type names are a wire format.

#include <string>
#include <vector>

#include "engine/serial/Describe.h"
#include "qa/cheats/CheatValue.h"

namespace VarnoxFramework::Cheats {

struct CheatClass;

struct CheatMethodInvokeInfo {
    struct ParameterInfo {
        std::string type;  // "System.Int32" ...
        std::string value;

        // The value read as `type`; none (logged) when it does not parse.
        CheatArgument GetValue() const { return CheatValues::Parse(type, value); }

        static constexpr auto Fields() {
            using engine::serial::Field;
            return engine::serial::Describe(Field("type", &ParameterInfo::type),
                                            Field("value", &ParameterInfo::value));
        }
    };

    std::string classGUID;
    std::string methodGUID;
    std::vector<ParameterInfo> parameters;

    CheatMethodInvokeInfo() = default;
    // One parameter per argument, typed by the argument's own type.
    CheatMethodInvokeInfo(std::string classGUID, std::string methodGUID,
                          const std::vector<CheatValue>& arguments);

    std::vector<CheatArgument> GetArgumentObjects() const;
    const CheatClass* GetClassType() const;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("classGUID", &CheatMethodInvokeInfo::classGUID),
                                        Field("methodGUID", &CheatMethodInvokeInfo::methodGUID),
                                        Field("parameters", &CheatMethodInvokeInfo::parameters));
    }
};

}  // namespace VarnoxFramework::Cheats
