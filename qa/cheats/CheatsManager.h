#pragma once
// The QA manager the app root holds. At start it decides whether this device
// shows the QA console button ("QA_MENU" holds this device's id) and whether
// the save-snapshot store runs (the code-use counter "CEMS" holds the
// open-cheats code). It is the client of the QA server (device subscription
// and verification, snapshots, macros), runs server cheats and keeps the
// snapshot store.
//
// Replies change local data only when they come from the configured QA
// server (https, or plain http to this machine for the test servers), judged
// by the address that finally answered. Saved-variable operations of a server
// cheat run only on a verified tester device.
//
// Init runs twice at start (the manager registry, then the app root's first
// frame) and again after a restore reloads the boot scene: each of its
// effects happens once (one console button, one snapshot routine).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/VarnoxToolManager.h"
#include "qa/cheats/QaServerRecords.h"
#include "qa/snapshots/SnapShotDB.h"

namespace engine {
class WebRequest;
}

namespace VarnoxFramework::Cheats {

class CheatsManager : public Quorlin::VarnoxFramework::VarnoxToolManager {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.CheatsManager")

    using Response = QaResponse;
    using SnapshotData = QaSnapshotData;
    using Snapshot = QaSnapshot;
    using MacroData = QaMacroData;
    using Macro = QaMacro;
    using Device = QaDevice;
    using CheatUses = std::vector<std::pair<std::string, int>>;

    static constexpr const char* kQaMenuKey = "QA_MENU";
    static constexpr const char* kCheatUsesKey = "CEMS";
    static constexpr const char* kSubscribedKey = "dUIToServer";
    // Set once the QA server verified this device with its key.
    static constexpr const char* kVerifiedKey = "dUIVerified";
    static constexpr const char* kApiPath = "/api/v2/cheats/game/";
    static constexpr int MaxDefault = 100;
    static constexpr int timeToSnapshotDefault = 0;
    static constexpr double kIdlePollSeconds = 30;

    // Set in the scene: the menu the console button goes under, and the
    // button template's prefab path (its first child carries the button).
    engine::Ref<engine::GameObject> MenuToShow;
    std::string buttonTemplate;
    engine::Ref<engine::GameObject> menu;

    void Init() override;
    void ShowButtonInMenu();
    void HideButtonMenu();
    static void OpenCheatsMenu();
    static void TriggerResultNotification(const std::string& message);
    static bool CheckSubscribeMe(CheatUses& uses);

    // The manager the app root holds; without a root the scene's first; or none.
    static CheatsManager* Instance();

    // Server cheats and the use counter.
    static void RedeemJSONCheats(const std::string& json, const std::string& code);
    void AddCheatUses(const std::string& code);
    static int GetCheatUses(const std::string& code);
    static const CheatUses& cheats();
    // The trimmed fields of the first row; none (and an empty clean text)
    // for an empty text or a first row without fields.
    static std::optional<std::vector<std::string>> CleanParameters(const std::string& text,
                                                                   std::string& clean);
    static bool IsVerifiedTester();

    // QA server requests; each does nothing without an HTTP request component.
    static std::string Domain();
    static void SubscribeMe(const std::string& address, bool disableTokenCheck = false);
    static void VerifyMe(const std::string& key, std::function<void()> onSuccess = {},
                         std::function<void()> onError = {});
    static void DownloadSnapshot(const std::string& id);
    static void UploadSnapshot(const SnapShotDB::Record& snapshot,
                               std::optional<std::string> json = std::nullopt);
    static void UploadMacro(const std::string& name, const std::string& description,
                            const std::string& macro, engine::DateTime creationTime,
                            std::function<void(int)> onSuccess = {});
    static void DownloadMacro(int idMacro, std::function<void(const Macro&)> onSuccess = {});
    // Whether a finished request's reply came from the configured QA server.
    static bool IsFromQaServer(const engine::WebRequest& request);

    // Events.
    static engine::Event<const std::string&>& OnResultNotifyCheatSystem();
    static engine::Event<int>& OnUploadSetSuccess();
    static engine::Event<>& OnUploadSetFail();
    static engine::Event<>& OnUpdateSetSuccess();
    static engine::Event<>& OnUpdateSetFail();
    static engine::Event<>& OnDownloadSetSuccess();
    static engine::Event<>& OnDownloadSetFail();
    static engine::Event<>& OnSnapshotCreated();
    static engine::Event<int>& OnUploadDefSuccess();

    // Snapshot store settings and counters.
    static int MaxSnapShots();
    static void MaxSnapShots(int value);
    static int TimeToSnapshot();
    static void TimeToSnapshot(int value);
    static int lastBranchId();
    static void lastBranchId(int value);
    static int currentBranchId();
    static void currentBranchId(int value);
    static int lastSnapshotID();
    static void lastSnapshotID(int value);
    static bool& disableSnapShotsTimer();

    // The snapshot store; none while it is off.
    static SnapShotDB* SHDB();
    static SnapShotDB::Record MakeSnapshot(TypeSH kind);
    static void SaveDB();
    static int GetSnapshotsCount();
    static std::vector<SnapShotDB::Record> GetAllSnapShots();
    static std::vector<SnapShotDB::Record> GetAllSnapShotsEditor();
    static void ReciveSnapshot(const std::string& json, SnapShot record);
    void RestoreSnapshot(const SnapShotDB::Record& record);
    void RestoreSnapshot(const std::string& file);
    static void RemoveSnapshot(const SnapShotDB::Record& record);
    static void ApplySnap(const std::string& json);
    static void ReloadScene();
    void AnalizePublicSnapshotsFolder();
    bool snapshotRoutineRunning() const { return snapshotRoutine_ != 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void LoadCheatUses();
    void OpenSnapshotStore(bool startRoutine);
    static void CloseSnapshotStore(bool importFolderFound);
    void StartSnapshotRoutine();
    void StopSnapshotRoutine();
    engine::Routine SaveSnapshot(TypeSH kind);
    static void HandleDownloadedSnapshot(const Snapshot& bundle);

    engine::RoutineId snapshotRoutine_ = 0;
};

}  // namespace VarnoxFramework::Cheats
