#pragma once
// Told when a notification popup it opened has finished.

namespace Quorlin::VarnoxFramework {

class IPopupHandler {
public:
    virtual ~IPopupHandler() = default;
    virtual void OnPopupFinish() = 0;
};

}  // namespace Quorlin::VarnoxFramework
