// The save-snapshot store: on only while the code-use counter holds the
// open-cheats code. Files live in the data folder: the index "/SHDB.txt",
// the save copies under "/SnapShots/", imports in "/SnapShotsToAdd".

#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/platform/NativeToast.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"
#include "framework/time/MorrinTime.h"
#include "framework/time/NTimeManager.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/CheatsManagerState.h"
#include "qa/cheats/QaAppInfo.h"

namespace VarnoxFramework::Cheats {

using engine::Files;
using engine::Log;
using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::SaveManager;

namespace {

constexpr const char* kStoreOffText = "Usa ñEnrollMeNow y ñBrimfalloq para acceder a las snapshots";
constexpr const char* kNotInitialized = "Snapshot database not initialized";
constexpr const char* kOriginalKey = "SnapShotOriginal";
constexpr const char* kRestoresKey = "SnapShotRestores";
constexpr const char* kDateTimeKey = "SnapShotDateTime";
constexpr const char* kRealTimeKey = "SnapShotRealTime";

std::filesystem::path Root() {
    return engine::DataFolder::Root();
}

std::filesystem::path IndexPath() {
    return Root() / "SHDB.txt";
}

// The first read stores the default as well, so from then on the key exists. The branch numbers
// are read this way; the plain GetInt getters don't write a missing key.
int ReadStoredInt(const char* key, int def) {
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetInt(key, def);
        return def;
    }
    return PlayerPrefs::GetInt(key, def);
}

void StoreOff() {
    engine::NativeToast::ShowShort(kStoreOffText);
    Log::Info(kStoreOffText);
}

}  // namespace

int CheatsManager::MaxSnapShots() {
    return PlayerPrefs::GetInt("MasSnapShots", MaxDefault);
}
void CheatsManager::MaxSnapShots(int value) {
    PlayerPrefs::SetInt("MasSnapShots", value);
}
int CheatsManager::TimeToSnapshot() {
    return PlayerPrefs::GetInt("timeToSnapshot", timeToSnapshotDefault);
}
void CheatsManager::TimeToSnapshot(int value) {
    PlayerPrefs::SetInt("timeToSnapshot", value);
}
int CheatsManager::lastBranchId() {
    return ReadStoredInt("branchId", 0);
}
void CheatsManager::lastBranchId(int value) {
    PlayerPrefs::SetInt("branchId", value);
}
int CheatsManager::currentBranchId() {
    return ReadStoredInt("currBranchId", 0);
}
void CheatsManager::currentBranchId(int value) {
    PlayerPrefs::SetInt("currBranchId", value);
}
int CheatsManager::lastSnapshotID() {
    return PlayerPrefs::GetInt("lastSnapshotID", 0);
}
void CheatsManager::lastSnapshotID(int value) {
    PlayerPrefs::SetInt("lastSnapshotID", value);
}
bool& CheatsManager::disableSnapShotsTimer() {
    return QaState().disableSnapShotsTimer;
}

// Null means the store is off, and callers must check for it. The pointer leads into the shared
// state and dies with CloseSnapshotStore, so fetch it for each use and don't keep it.
SnapShotDB* CheatsManager::SHDB() {
    auto& shdb = QaState().shdb;
    return shdb ? &*shdb : nullptr;
}

// Running this on an open store keeps the records in memory and doesn't read the index again. With
// a missing or unreadable index the store still opens, empty.
void CheatsManager::OpenSnapshotStore(bool startRoutine) {
    Files::CreateDirectories(Root() / "SnapShotsToAdd");
    Files::CreateDirectories(Root() / "SnapShots");
    auto& shdb = QaState().shdb;
    if (!shdb) {
        shdb.emplace();
        if (auto text = Files::ReadAll(IndexPath())) {
            if (auto loaded = SnapShotDB::FromJson(*text)) {
                shdb = std::move(*loaded);
            } else {
                // Kept aside so a later index write does not destroy what we could not read.
                Log::Error("The snapshot index can't be read; it is kept as SHDB.unreadable.txt");
                Files::WriteAll(Root() / "SHDB.unreadable.txt", *text);
            }
        }
    }
    if (startRoutine) StartSnapshotRoutine();
}

// Turns the store off and deletes its files; the import folder goes only when the flag says so. A
// timed routine still running finds no store and takes nothing.
void CheatsManager::CloseSnapshotStore(bool importFolderFound) {
    QaState().shdb.reset();
    if (importFolderFound) Files::DeleteRecursive(Root() / "SnapShotsToAdd");
    if (Files::Exists(Root() / "SnapShots")) Files::DeleteRecursive(Root() / "SnapShots");
    if (Files::Exists(IndexPath())) Files::DeleteRecursive(IndexPath());
}

void CheatsManager::StartSnapshotRoutine() {
    if (snapshotRoutine_ != 0) return;  // one routine, however often the gate runs
    snapshotRoutine_ = StartCoroutine(SaveSnapshot(TypeSH::time));
}

void CheatsManager::StopSnapshotRoutine() {
    if (snapshotRoutine_ != 0) StopCoroutine(snapshotRoutine_);
    snapshotRoutine_ = 0;
}

// The period is read anew on each pass, so a change takes effect once the current wait is over.
// With 300 it takes a snapshot, waits 300 seconds and takes the next; with 0 it takes none and
// looks again after kIdlePollSeconds.
engine::Routine CheatsManager::SaveSnapshot(TypeSH kind) {
    while (true) {
        int period = TimeToSnapshot();
        if (period < 0) period = 0;  // a negative period reads as off
        if (period != 0 && !disableSnapShotsTimer()) MakeSnapshot(kind);
        co_await engine::WaitForSeconds(period != 0 ? period : kIdlePollSeconds);
    }
}

// Returns null when the store is off. The event is raised before the backup is made, so a listener
// can't find the new record in the store yet.
SnapShotDB::Record CheatsManager::MakeSnapshot(TypeSH kind) {
    SnapShotDB* db = SHDB();
    if (!db) return nullptr;
    OnSnapshotCreated().Invoke();
    Log::Info(std::string("Snapshot ") + TypeSHName(kind));
    auto record = db->AddSnapshot(SaveManager::MakeBackup(), kind);
    SaveDB();
    return record;
}

void CheatsManager::SaveDB() {
    // The whole index is written each time, so a change to a record must be followed by this call
    // to reach the disk.
    if (SnapShotDB* db = SHDB()) Files::WriteAll(IndexPath(), db->ToJson());
}

int CheatsManager::GetSnapshotsCount() {
    SnapShotDB* db = SHDB();
    return db ? db->CountNotImportant() : 0;
}

// The list is a copy but its records are the store's own, so an edit to one goes into the index
// with the next SaveDB.
std::vector<SnapShotDB::Record> CheatsManager::GetAllSnapShots() {
    SnapShotDB* db = SHDB();
    return db ? db->snapShot : std::vector<SnapShotDB::Record>{};
}

// Opens the store on demand when the open-cheats code is among the used codes, without starting
// the timed routine. Only the code's presence matters here, not its count, and an empty code never
// matches.
std::vector<SnapShotDB::Record> CheatsManager::GetAllSnapShotsEditor() {
    if (!SHDB()) {
        LoadCheatUses();
        std::string code = QaAppInfo::OpenCheatsCode();
        bool open = false;
        for (const auto& [key, count] : QaState().cheats)
            open = open || (!code.empty() && key == code);
        if (open) {
            if (CheatsManager* manager = Instance()) manager->OpenSnapshotStore(false);
        }
    }
    return GetAllSnapShots();
}

// A record with idServer -1 has no server identity and is added every time. One with 57 is added
// once; a second download of 57 finds the first and adds no duplicate.
void CheatsManager::ReciveSnapshot(const std::string& json, SnapShot record) {
    SnapShotDB* db = SHDB();
    if (!db) return StoreOff();
    // A snapshot downloaded again refreshes its own record and file.
    if (record.idServer != -1) {
        if (auto existing = db->ExistServerSnapshot(record.idServer)) {
            if (auto path = SnapShot::SaveFilePath(existing->file)) Files::WriteAll(*path, json);
            SaveDB();
            return;
        }
    }
    db->AddExternalSnapshot(json, std::move(record));
    SaveDB();
}

void CheatsManager::RestoreSnapshot(const std::string& file) {
    SnapShotDB* db = SHDB();
    if (!db) {
        Log::Info(kNotInitialized);
        return;
    }
    auto record = db->FindByFile(file);
    Log::Info("Restore " + file + (record ? "" : " (no such snapshot)"));
    if (record) RestoreSnapshot(record);
}

// Goes back to an older save while keeping a way to return: the first restore takes a snapshot
// named "Present" and notes its file, later ones leave that note alone, and restoring that very
// snapshot ends the trip. The checks come before the first key is written.
void CheatsManager::RestoreSnapshot(const SnapShotDB::Record& record) {
    SnapShotDB* db = SHDB();
    if (!db) return StoreOff();
    if (!record) return;
    // A snapshot whose save file is gone is dropped before anything changes:
    // no clock keys, no branch, no "Present" snapshot.
    if (!db->CheckSnapshotFile(record)) {
        std::string message = "The snapshot " + record->name + " has no save file; it is removed";
        engine::NativeToast::ShowShort(message);
        Log::Error(message);
        return;
    }
    // Read and check the save before any key moves: a snapshot that can't be
    // applied leaves the clock, the branch and the restore keys as they were.
    auto json = record->GetJSON();
    std::string error = "the file can't be read";
    if (!json || !Quorlin::VarnoxFramework::SaveDocument::Read(*json, &error)) {
        std::string message = "The snapshot " + record->name + " can't be restored (" + error +
                              "); nothing is changed";
        engine::NativeToast::ShowShort(message);
        Log::Error(message);
        return;
    }
    StopSnapshotRoutine();
    Log::Info(record->Timestamp().ToString());
    std::string now = Quorlin::TimeManager::MorrinTime::Now().ToString();
    bool backToPresent = false;
    if (PlayerPrefs::HasKey(kOriginalKey)) {
        // The original key holds the file of the "Present" snapshot. A match means a return to it,
        // so the four restore keys go; no match is a hop from one old snapshot to another, which
        // moves the other three keys and keeps the original.
        if (PlayerPrefs::GetString(kOriginalKey) == record->file) {
            for (const char* key : {kDateTimeKey, kOriginalKey, kRestoresKey, kRealTimeKey})
                PlayerPrefs::DeleteKey(key);
            backToPresent = true;
        } else {
            PlayerPrefs::SetString(kDateTimeKey, record->Timestamp().ToString());
            PlayerPrefs::SetString(kRestoresKey, record->file);
            PlayerPrefs::SetString(kRealTimeKey, now);
        }
    } else {
        auto present = MakeSnapshot(TypeSH::trigger);
        if (present) {
            present->name = "Present";
            SaveDB();
            PlayerPrefs::SetString(kOriginalKey, present->file);
        }
        PlayerPrefs::SetString(kDateTimeKey, record->Timestamp().ToString());
        PlayerPrefs::SetString(kRestoresKey, record->file);
        PlayerPrefs::SetString(kRealTimeKey, now);
    }
    Log::Info("Restore to " + record->nextFile);
    // A snapshot with a successor already has a history after it, so going on from it opens a new
    // branch: with lastBranchId 3, both ids become 4. One without a successor continues on its own
    // branch.
    if (!record->nextFile.empty()) {
        int branch = lastBranchId() + 1;
        lastBranchId(branch);
        currentBranchId(branch);
    } else {
        currentBranchId(record->branch);
    }
    if (backToPresent) db->RemoveSnapshot(record);
    ApplySnap(*json);
}

void CheatsManager::RemoveSnapshot(const SnapShotDB::Record& record) {
    SnapShotDB* db = SHDB();
    if (!db) {
        Log::Info(kNotInitialized);
        return;
    }
    db->RemoveSnapshot(record);
    SaveDB();
}

void CheatsManager::ApplySnap(const std::string& json) {
    // The reload hangs on the restore event only for the length of this call, so restores started
    // elsewhere don't reload the scene through it. It needs the event to be raised before
    // RestoreBackup returns.
    auto id = SaveManager::OnSaveRestoreBackUp.Add([] { ReloadScene(); });
    SaveManager::RestoreBackup(json);
    SaveManager::OnSaveRestoreBackUp.Remove(id);
}

void CheatsManager::ReloadScene() {
    engine::SceneManager::LoadScene(0);
}

// Imports each file and then deletes it. One that can't be read is skipped and stays for the next
// call.
void CheatsManager::AnalizePublicSnapshotsFolder() {
    SnapShotDB* db = SHDB();
    if (!db) return StoreOff();
    for (const auto& path : Files::List(Root() / "SnapShotsToAdd", engine::ListKind::Files)) {
        auto text = Files::ReadAll(path);
        if (!text) continue;
        std::error_code error;
        auto written = std::filesystem::last_write_time(path, error);
        engine::DateTime time = engine::DateTime::Now();
        if (!error) {
            // The file clock may count from another epoch than the system clock, so the file's age
            // is carried over instead: written 60 seconds ago on one becomes now minus 60 seconds
            // on the other.
            auto onSystemClock = std::chrono::system_clock::now() +
                                 (written - std::filesystem::file_time_type::clock::now());
            auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(onSystemClock.time_since_epoch())
                    .count();
            time = engine::DateTime::FromUnixTimeSeconds(seconds).ToLocalTime();
        }
        std::string name = path.filename().string();
        SnapShot record = SnapShot::FromFields(time, name, TypeSH::backup, "manual backup", "", "",
                                               name, "backup " + time.ToString(), true,
                                               QaAppInfo::Version(), "???", -1);
        std::string stem = db->AddExternalSnapshot(*text, std::move(record));
        // The imported file is kept beside the store's copy under its own name.
        auto copy = Root() / "SnapShots" / name;
        if (!Files::Exists(copy)) Files::WriteAll(copy, *text);
        // Deleted last, after the text has been handed to the store, so the next call doesn't
        // import the file again.
        Files::DeleteRecursive(path);
        (void)stem;
    }
    SaveDB();
}

}  // namespace VarnoxFramework::Cheats
