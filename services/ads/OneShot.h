#pragma once
// One-shot callbacks: forgotten before they run, so a callback may store the
// next one.

#include <functional>
#include <type_traits>
#include <utility>

namespace Quorlin::VarnoxFramework {

class OneShot {
public:
    template <class... Args>
    static void Run(std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
        auto call = std::exchange(callback, nullptr);
        if (call) call(args...);
    }
};

}  // namespace Quorlin::VarnoxFramework
