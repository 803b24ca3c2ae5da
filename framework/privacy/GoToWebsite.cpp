#include "framework/privacy/GoToWebsite.h"

#include "engine/platform/Platform.h"

namespace Quorlin::VarnoxFramework {

void GoToWebsite::Go_to_website(const std::string& address) {
    // The platform refuses (and logs) anything that is not a web address.
    engine::Platform::OpenURL(address);
}

}  // namespace Quorlin::VarnoxFramework
