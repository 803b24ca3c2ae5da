#pragma once
// The QA manager's process-wide state (reset with every new app run).
// Only the QA manager's own sources include this.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "qa/cheats/CheatsManager.h"

namespace VarnoxFramework::Cheats {

struct CheatsManagerState {
    CheatsManager::CheatUses cheats;
    std::optional<SnapShotDB> shdb;
    bool disableSnapShotsTimer = false;

    engine::Event<const std::string&> OnResultNotifyCheatSystem;
    engine::Event<int> OnUploadSetSuccess;
    engine::Event<> OnUploadSetFail;
    engine::Event<> OnUpdateSetSuccess;
    engine::Event<> OnUpdateSetFail;
    engine::Event<> OnDownloadSetSuccess;
    engine::Event<> OnDownloadSetFail;
    engine::Event<> OnSnapshotCreated;
    engine::Event<int> OnUploadDefSuccess;
};

CheatsManagerState& QaState();

}  // namespace VarnoxFramework::Cheats
