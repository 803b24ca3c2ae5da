/*
 * Reads from a web request the address that answered it, as text.
 */
#include "qa/cheats/QaReplyAddress.h"

#include "engine/net/WebRequest.h"

namespace VarnoxFramework::Cheats {

std::string QaReplyAddress::Of(const engine::WebRequest& request) {
    return request.answeredUrl();
}

}  // namespace VarnoxFramework::Cheats
