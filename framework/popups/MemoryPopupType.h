#pragma once
// How a popup is kept once it has closed.

namespace Quorlin::VarnoxFramework {

enum class MemoryPopupType {
    Cached = 0,      // listed in the controller's cache in the scene, reused after closing
    Disposable = 1,  // made from a resource by the controller, destroyed once closed
};

}  // namespace Quorlin::VarnoxFramework
