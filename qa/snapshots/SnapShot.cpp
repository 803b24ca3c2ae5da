/*
 * Builds snapshot records and maps a record's file stem to its save file in the data folder. Both
 * factories stamp the current branch from CheatsManager and only fill in fields; nothing here
 * writes a save file. GetJSON finds its file through SaveFilePath, which refuses a stem that
 * IsPlainName rejects, so a stem with a folder part never becomes a path.
 */
#include "qa/snapshots/SnapShot.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/QaAppInfo.h"

namespace VarnoxFramework::Cheats {

const char* TypeSHName(TypeSH kind) {
    switch (kind) {
        case TypeSH::time:
            return "time";
        case TypeSH::trigger:
            return "trigger";
        case TypeSH::demand:
            return "demand";
        case TypeSH::online:
            return "online";
        case TypeSH::backup:
            return "backup";
    }
    // The type is stored as a plain integer and cast back by SnapShot::Type, so a value outside
    // the enum, such as 7, can get here.
    return "unknown";
}

SnapShot SnapShot::Local(engine::DateTime time, std::string prevFile, std::string nextFile,
                         TypeSH kind, int runningNumber) {
    SnapShot record;
    record.idServer = -1;
    record.branch = CheatsManager::currentBranchId();
    record.timestamp = time.Ticks();
    // Branch 2 and running number 7 give "Snapshot-2-7".
    record.name = "Snapshot-" + std::to_string(record.branch) + "-" + std::to_string(runningNumber);
    record.os = "Android";
    // The stem depends on the time alone, so two snapshots of one instant get the same one here;
    // SnapShotDB::AddSnapshot then settles it through UniqueStem.
    record.file = FileStemFor(time);
    record.type = static_cast<std::int32_t>(kind);
    record.prevFile = std::move(prevFile);
    record.nextFile = std::move(nextFile);
    record.version = QaAppInfo::Version();
    return record;
}

SnapShot SnapShot::FromFields(engine::DateTime time, std::string file, TypeSH kind,
                              std::string author, std::string prevFile, std::string nextFile,
                              std::string name, std::string description, bool important,
                              std::string version, std::string os, int idServer) {
    SnapShot record;
    record.idServer = idServer;
    record.branch = CheatsManager::currentBranchId();
    record.timestamp = time.Ticks();
    record.file = std::move(file);
    record.type = static_cast<std::int32_t>(kind);
    record.author = std::move(author);
    record.prevFile = std::move(prevFile);
    record.nextFile = std::move(nextFile);
    record.name = std::move(name);
    record.description = std::move(description);
    record.important = important;
    record.version = std::move(version);
    record.os = std::move(os);
    return record;
}

std::optional<std::string> SnapShot::GetJSON() const {
    auto path = SaveFilePath(file);
    if (!path || !engine::Files::Exists(*path)) return std::nullopt;
    return engine::Files::ReadAll(*path);
}

std::string SnapShot::FileStemFor(engine::DateTime time) {
    std::string stem = "Snapshot_" + time.ToString();
    for (char& c : stem) {
        if (c == ' ') c = 'T';
        // A slash left in the stem would make IsPlainName refuse it.
        if (c == '/' || c == ':') c = '-';
    }
    return stem;
}

bool SnapShot::IsPlainName(const std::string& stem) {
    if (stem.empty() || stem == "." || stem == "..") return false;
    // The explicit length 3 keeps the NUL in the set; without it the set would end before the NUL,
    // and a stem with an embedded NUL would pass.
    return stem.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::filesystem::path> SnapShot::SaveFilePath(const std::string& stem) {
    if (!IsPlainName(stem)) return std::nullopt;
    return engine::DataFolder::Root() / "SnapShots" / (stem + ".txt");
}

}  // namespace VarnoxFramework::Cheats
