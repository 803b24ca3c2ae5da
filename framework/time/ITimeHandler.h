#pragma once
// Receives an action whose scheduled time has come. Called on a worker thread.

#include "framework/time/TimeAction.h"

namespace Quorlin::TimeManager {

class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;
    virtual void OnTimeUp(TimeAction action) = 0;
};

}  // namespace Quorlin::TimeManager
