#pragma once
// One save snapshot of the QA kit: where its copy of the save document lives
// ("/SnapShots/" + file + ".txt" in the data folder), when it was taken (game
// time, as ticks of local time), how it was made and how it links to the
// snapshots before and after it on its branch.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/serial/Describe.h"

namespace VarnoxFramework::Cheats {

enum class TypeSH : std::int32_t { time = 0, trigger = 1, demand = 2, online = 3, backup = 4 };
const char* TypeSHName(TypeSH kind);

class SnapShot {
public:
    std::int32_t idServer = -1;
    std::int32_t branch = 0;
    std::int64_t timestamp = 0;
    std::string file;
    std::int32_t type = 0;
    std::string author;
    std::string prevFile;
    std::string nextFile;
    std::string name;
    std::string description;
    bool important = false;
    std::string version;
    std::string os;

    // A snapshot that exists only on this device, on the current branch.
    static SnapShot Local(engine::DateTime time, std::string prevFile, std::string nextFile,
                          TypeSH kind, int runningNumber);
    // Downloaded and imported snapshots; on the current branch.
    static SnapShot FromFields(engine::DateTime time, std::string file, TypeSH kind,
                               std::string author, std::string prevFile, std::string nextFile,
                               std::string name, std::string description, bool important,
                               std::string version, std::string os, int idServer);

    engine::DateTime Timestamp() const { return engine::DateTime(timestamp); }
    TypeSH Type() const { return static_cast<TypeSH>(type); }
    // The text of its save file; none when the file is missing.
    std::optional<std::string> GetJSON() const;

    // "Snapshot_2024-01-31T13-45-00.0000000" for that time.
    static std::string FileStemFor(engine::DateTime time);
    // Only a plain name (no folder part, not "." or "..") names a snapshot file.
    static bool IsPlainName(const std::string& stem);
    // The save file of a stem; none for a stem that is not a plain name.
    static std::optional<std::filesystem::path> SaveFilePath(const std::string& stem);

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("idServer", &SnapShot::idServer), Field("branch", &SnapShot::branch),
            Field("timestamp", &SnapShot::timestamp), Field("file", &SnapShot::file),
            Field("type", &SnapShot::type), Field("author", &SnapShot::author),
            Field("prevFile", &SnapShot::prevFile), Field("nextFile", &SnapShot::nextFile),
            Field("name", &SnapShot::name), Field("description", &SnapShot::description),
            Field("important", &SnapShot::important), Field("version", &SnapShot::version),
            Field("os", &SnapShot::os));
    }
};

}  // namespace VarnoxFramework::Cheats
