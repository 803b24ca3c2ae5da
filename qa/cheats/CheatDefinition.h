#pragma once
// Base of every cheat class: a class of plain static operations that testers
// run from the QA console or that the QA server names in a server cheat.
// A cheat class makes itself and its cheat methods known with a
// CheatClassDeclaration (CheatSystemUtility.h) in its own source file; no
// list of classes is kept anywhere else.

#include <string>
#include <vector>

#include "engine/serial/Describe.h"
#include "framework/save/queries/OperationOnVariable.h"
#include "qa/cheats/CheatMethodInvokeInfo.h"
#include "qa/cheats/QaServerRecords.h"

namespace VarnoxFramework::Cheats {

class CheatDefinition {
public:
    CheatDefinition() = default;
    virtual ~CheatDefinition() = default;

    // The server cheat document: saved-variable operations, then cheat calls.
    struct cheat {
        std::vector<Quorlin::VarnoxFramework::OperationOnVariable> Variables;
        std::vector<CheatMethodInvokeInfo> Methods;

        static constexpr auto Fields() {
            using engine::serial::Field;
            return engine::serial::Describe(Field("Variables", &cheat::Variables),
                                            Field("Methods", &cheat::Methods));
        }
    };

    struct jsonMSG {
        std::string json;  // the server cheat document, as text

        static constexpr auto Fields() {
            return engine::serial::Describe(engine::serial::Field("json", &jsonMSG::json));
        }
    };

    // The QA server's redeem reply.
    struct CheatResponse : QaResponse {
        jsonMSG bundle;

        static constexpr auto Fields() {
            using engine::serial::Field;
            return engine::serial::Describe(Field("success", &CheatResponse::success),
                                            Field("code", &CheatResponse::code),
                                            Field("message", &CheatResponse::message),
                                            Field("insertId", &CheatResponse::insertId),
                                            Field("bundle", &CheatResponse::bundle));
        }
    };

    class CheatResponseParser {
    public:
        // None for text that is not a JSON object or has a member of the wrong type.
        static std::optional<CheatResponse> ParseData(std::string_view text);
    };
};

}  // namespace VarnoxFramework::Cheats
