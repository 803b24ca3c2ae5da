/*
 * Passes each request on to the engine's GUID source; no state.
 */
#include "framework/save/IdGenerator.h"

namespace Quorlin::VarnoxFramework {

engine::Guid IdGenerator::Generate() {
    return engine::Guid::NewGuid();
}

}  // namespace Quorlin::VarnoxFramework
