/*
 * Wraps the operation list in an object with the single key "Variables"; each element is described
 * by OperationOnVariable's own Fields(), so the two descriptions nest.
 */
#pragma once
// A QA server batch: {"Variables":[{"idVariable","value","operation"}, ...]}.

#include <vector>

#include "engine/serial/Describe.h"
#include "framework/save/queries/OperationOnVariable.h"

namespace Quorlin::VarnoxFramework {

struct OperationsOnVariables {
    std::vector<OperationOnVariable> Variables;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            engine::serial::Field("Variables", &OperationsOnVariables::Variables));
    }
};

}  // namespace Quorlin::VarnoxFramework
