/*
 * Keeps the list of snapshot records in step with their save files and makes room when the
 * unimportant ones reach a limit. Additions pick an unused stem, append the record and write the
 * save file. Removals join the links around the record, delete its save file, erase it from the
 * list and then call CheatsManager::SaveDB. Records are shared pointers, so a change made through
 * one that a lookup returned changes the index itself.
 */
#include "qa/snapshots/SnapShotDB.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/Json.h"
#include "framework/time/NTimeManager.h"
#include "qa/cheats/CheatsManager.h"

namespace VarnoxFramework::Cheats {

namespace {

// The JSON form of the index, with records by value where SnapShotDB holds pointers. lastSnapshot
// is not part of it, so an index read back starts with that field empty.
struct IndexFile {
    std::vector<SnapShot> snapShot;
    static constexpr auto Fields() {
        return engine::serial::Describe(engine::serial::Field("snapShot", &IndexFile::snapShot));
    }
};

void DeleteSaveFile(const std::string& stem) {
    auto path = SnapShot::SaveFilePath(stem);
    // There is no path for a stem that is not a plain name. As the delete is recursive, this keeps
    // a stem such as ".." from reaching a whole folder.
    if (path && engine::Files::Exists(*path)) engine::Files::DeleteRecursive(*path);
}

}  // namespace

std::string SnapShotDB::ToJson() const {
    IndexFile index;
    for (const Record& record : snapShot) index.snapShot.push_back(*record);
    return engine::serial::Dump(engine::serial::ToJson(index));
}

std::optional<SnapShotDB> SnapShotDB::FromJson(std::string_view text) {
    auto index = engine::serial::FromJsonText<IndexFile>(text);
    if (!index) return std::nullopt;
    SnapShotDB db;
    for (SnapShot& record : index->snapShot) {
        if (!SnapShot::IsPlainName(record.file)) {
            engine::Log::Error("A snapshot record names the file \"" + record.file +
                               "\", which is not a plain name; it is left out");
            continue;
        }
        db.snapShot.push_back(std::make_shared<SnapShot>(std::move(record)));
    }
    return db;
}

bool SnapShotDB::CheckSpace() const {
    // Important records do not count. With a limit of 20, 19 others leave room for one more and 20
    // do not.
    return CountNotImportant() < CheatsManager::MaxSnapShots();
}

int SnapShotDB::CountNotImportant() const {
    return static_cast<int>(std::count_if(snapShot.begin(), snapShot.end(),
                                          [](const Record& r) { return !r->important; }));
}

std::string SnapShotDB::UniqueStem(std::string stem) const {
    auto taken = [this](const std::string& candidate) {
        if (FindByFile(candidate)) return true;
        auto path = SnapShot::SaveFilePath(candidate);
        return path && engine::Files::Exists(*path);
    };
    // A stem "a" stays "a" when free; otherwise "a_1", "a_2" and so on are tried in turn.
    if (!taken(stem)) return stem;
    for (int n = 1;; ++n) {
        std::string candidate = stem + "_" + std::to_string(n);
        if (!taken(candidate)) return candidate;
    }
}

SnapShotDB::Record SnapShotDB::AddSnapshot(const std::string& json, TypeSH kind) {
    // Room is made before the search for the last record, since the record removed could be that
    // very one and the new snapshot would link to a deleted file.
    if (!CheckSpace()) RemoveOldSnapshot();
    int branch = CheatsManager::currentBranchId();
    Record last;
    for (const Record& record : snapShot)
        if (record->branch == branch) last = record;
    std::string prevFile;
    if (last)
        prevFile = last->file;
    else if (branch != 0)
        prevFile = engine::PlayerPrefs::GetString("SnapShotRestores");
    int running = CheatsManager::lastSnapshotID();
    auto record = std::make_shared<SnapShot>(SnapShot::Local(
        Quorlin::TimeManager::NTimeManager::CurrentTime(), prevFile, "", kind, running));
    // This must come before push_back: once in the list, the record would match its own stem and
    // gain a suffix every time.
    record->file = UniqueStem(record->file);
    snapShot.push_back(record);
    CheatsManager::lastSnapshotID(running + 1);
    // Only a predecessor on the same branch gets a forward link; the snapshot that a new branch
    // starts from keeps its nextFile.
    if (last) last->nextFile = record->file;
    lastSnapshot = record->file;
    if (auto path = SnapShot::SaveFilePath(record->file)) engine::Files::WriteAll(*path, json);
    return record;
}

void SnapShotDB::RemoveOldSnapshot() {
    // Only an unimportant record that starts a chain can go. If A is important and B follows it,
    // neither qualifies.
    auto head = std::find_if(snapShot.begin(), snapShot.end(),
                             [](const Record& r) { return !r->important && r->prevFile.empty(); });
    if (head == snapShot.end()) {
        engine::Log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: " +
                           std::to_string(CheatsManager::MaxSnapShots()) + ")");
        return;
    }
    Record removed = *head;
    // Every successor, a branch started from it included, becomes a head.
    for (const Record& record : snapShot)
        if (record->prevFile == removed->file) record->prevFile = removed->prevFile;
    DeleteSaveFile(removed->file);
    snapShot.erase(head);
    CheatsManager::SaveDB();
}

std::string SnapShotDB::AddExternalSnapshot(const std::string& json, SnapShot record) {
    if (!CheckSpace()) RemoveOldSnapshot();
    // The stored stem can differ from the one asked for, so callers need the returned one.
    record.file = UniqueStem(SnapShot::IsPlainName(record.file) ? record.file : "Snapshot");
    auto stored = std::make_shared<SnapShot>(std::move(record));
    snapShot.push_back(stored);
    if (auto path = SnapShot::SaveFilePath(stored->file)) engine::Files::WriteAll(*path, json);
    return stored->file;
}

bool SnapShotDB::CheckSnapshotFile(const Record& record) {
    if (!record) return false;
    auto path = SnapShot::SaveFilePath(record->file);
    if (path && engine::Files::Exists(*path)) return true;
    // This erases from snapShot, so a caller looping over that vector must not keep using its
    // iterators.
    RemoveSnapshot(record);
    return false;
}

void SnapShotDB::Unlink(const SnapShot& removed) {
    // With A, B, C in a chain and B removed, C's prevFile becomes A and A's nextFile becomes C.
    for (const Record& record : snapShot) {
        if (record->prevFile == removed.file) record->prevFile = removed.prevFile;
        if (record->nextFile == removed.file) record->nextFile = removed.nextFile;
    }
}

void SnapShotDB::RemoveSnapshot(const Record& record) {
    if (!record) return;
    SnapShot removed = *record;
    Unlink(removed);
    DeleteSaveFile(removed.file);
    auto exact = std::find(snapShot.begin(), snapShot.end(), record);
    // A caller may hold a separate copy of the record; then the first one with the same file goes
    // instead.
    if (exact == snapShot.end())
        exact = std::find_if(snapShot.begin(), snapShot.end(),
                             [&](const Record& r) { return r->file == removed.file; });
    if (exact != snapShot.end()) snapShot.erase(exact);
    CheatsManager::SaveDB();
}

void SnapShotDB::RemoveSnapshot(const std::string& file) {
    if (Record found = FindByFile(file)) RemoveSnapshot(found);
}

void SnapShotDB::RemoveSnapshotAt(size_t position) {
    // The temporary Record keeps the argument apart from the vector slot that the erase overwrites
    // or destroys.
    if (position < snapShot.size()) RemoveSnapshot(Record(snapShot[position]));
}

SnapShotDB::Record SnapShotDB::ExistServerSnapshot(int idServer) const {
    // Local snapshots carry the id -1, so asking for -1 finds the first of those, not a server
    // snapshot.
    for (const Record& record : snapShot)
        if (record->idServer == idServer) return record;
    return nullptr;
}

SnapShotDB::Record SnapShotDB::FindByFile(const std::string& file) const {
    for (const Record& record : snapShot)
        if (record->file == file) return record;
    return nullptr;
}

}  // namespace VarnoxFramework::Cheats
