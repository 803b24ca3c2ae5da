#pragma once
// The address a finished request was last answered from, after any
// redirect: what the QA kit judges a reply by.

#include <string>

namespace engine {
class WebRequest;
}

namespace VarnoxFramework::Cheats {

class QaReplyAddress {
public:
    static std::string Of(const engine::WebRequest& request);
};

}  // namespace VarnoxFramework::Cheats
