#pragma once
// The QA manager the app root holds. Init runs twice at start (the manager
// registry, then the app root's first frame); only the first call sets the
// kit up, a repeat just refreshes what it shows.

#include <string>

#include "framework/core/VarnoxToolManager.h"

namespace VarnoxFramework::Cheats {

class CheatsManager : public Quorlin::VarnoxFramework::VarnoxToolManager {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.CheatsManager")
    void Init() override;

    bool initialized() const { return setUp_; }
    int initCalls() const { return initCalls_; }
    // Cheat-use counter loaded from "CEMS".
    int cheatUseCounter() const { return cheatUseCounter_; }
    // The QA console button shows on testers' devices only.
    bool consoleButtonVisible() const { return consoleButtonVisible_; }

private:
    void RefreshConsoleButton();

    bool setUp_ = false;
    int initCalls_ = 0;
    int cheatUseCounter_ = 0;
    bool consoleButtonVisible_ = false;
};

}  // namespace VarnoxFramework::Cheats
