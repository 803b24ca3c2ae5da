#pragma once
// The snapshot index ("/SHDB.txt"): every snapshot record, oldest first, and
// the rules that keep the branch chains linked when snapshots come and go.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qa/snapshots/SnapShot.h"

namespace VarnoxFramework::Cheats {

class SnapShotDB {
public:
    using Record = std::shared_ptr<SnapShot>;

    std::vector<Record> snapShot;
    std::string lastSnapshot;

    // The index file's text, and back. Records whose file is not a plain name
    // are dropped (logged) when read; none for text that is not an index.
    std::string ToJson() const;
    static std::optional<SnapShotDB> FromJson(std::string_view text);

    // A local snapshot of `json` on the current branch, linked after the
    // branch's last snapshot; makes room first when the store is full.
    Record AddSnapshot(const std::string& json, TypeSH kind);
    bool CheckSpace() const;
    void RemoveOldSnapshot();
    // Appends a downloaded or imported record as it is and writes its save file.
    std::string AddExternalSnapshot(const std::string& json, SnapShot record);
    // False, and the record dropped, when its save file is missing.
    bool CheckSnapshotFile(const Record& record);
    void RemoveSnapshot(const Record& record);
    void RemoveSnapshot(const std::string& file);
    void RemoveSnapshotAt(size_t position);
    Record ExistServerSnapshot(int idServer) const;
    Record FindByFile(const std::string& file) const;
    int CountNotImportant() const;

private:
    // A stem no other record and no file uses yet, so two snapshots of one
    // instant keep two files.
    std::string UniqueStem(std::string stem) const;
    void Unlink(const SnapShot& removed);
};

}  // namespace VarnoxFramework::Cheats
