#pragma once
// The catalogue object loaded from the data asset, with the store's run-time
// state: the stored values in document order, the indexes, the dirty flag and
// the save countdown.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/serial/Describe.h"
#include "framework/save/CollectionController.h"
#include "framework/save/UserVariableBase.h"
#include "framework/save/VarOwner.h"
#include "framework/save/VariableBase.h"

namespace engine {
class MainLoopTimer;
}

namespace Quorlin::VarnoxFramework {

class SaveController {
public:
    static constexpr const char* kFullName = "Quorlin.VarnoxFramework.SaveController";
    // The store is written this long after the last write...
    static constexpr int saveVarTimer = 3000;
    // ...and never later than this after the oldest write not yet stored.
    static constexpr int saveCeilingTimer = 10000;

    int64_t initialDate = 0;
    std::vector<UserVariableBase> UserValuesCollection;
    std::unordered_map<engine::Guid, size_t> UserValuesCollectionID;
    std::vector<VariableBase> Variables;
    std::unordered_map<engine::Guid, size_t> VariablesId;
    std::unordered_map<std::string, size_t> VariablesStringId;
    CollectionController Collections;

    // The authored part, as the catalogue asset holds it.
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("initialDate", &SaveController::initialDate),
                                        Field("Collections", &SaveController::Collections),
                                        Field("Variables", &SaveController::Variables));
    }

    static bool dirty;
    static int retryDelay;  // ms before the next try after a failed write
    static bool IsDirty() { return dirty; }

    // Builds the name, GUID and collection indexes from the authored lists.
    void BuildIndexes();
    // Takes a loaded document as the value list and indexes it.
    void SetUserValues(std::vector<UserVariableBase> values);

    // The only writer of values. Marks the store dirty and restarts the countdown.
    void SetVariableValue(const engine::Guid& id, std::string text);
    // The save document of the values (SaveDocument::Write's text). The
    // document is kept with where each value's element lies in it; a save
    // writes again only the elements of values changed since the last one,
    // in place, so it re-escapes and moves only what changed.
    const std::string& DocumentText();
    // The stored text, or none when nothing (or none) is stored.
    std::optional<std::string> GetVariableValue(const engine::Guid& id) const;
    const std::string* FindVariableValue(const engine::Guid& id) const;

    const VariableBase* GetVariable(const engine::Guid& id) const;
    const VariableBase* GetVariable(const std::string& idText) const;
    VariableBase* GetVariable(const engine::Guid& id);
    VariableBase* GetVariable(const std::string& idText);
    bool ExistVariable(const engine::Guid& id) const { return GetVariable(id) != nullptr; }
    bool ExistVariable(const std::string& idText) const { return GetVariable(idText) != nullptr; }
    engine::Guid GetVariableID(const std::string& collection, const std::string& name) const;

    std::vector<const VariableBase*> VariablesFromOwner(VarOwner owner) const;
    std::vector<engine::Guid> VariablesIDFromOwner(VarOwner owner) const;

    // After a write: clean, no countdown, and the retry delay back to its start.
    static void StopSaveTimer();
    // After a failed write: still dirty; the countdown is started again with a delay
    // that doubles on each failure in a row, up to saveRetryCeiling.
    static void WriteFailed();
    static constexpr int saveRetryCeiling = 60000;
    static int RetryDelay() { return retryDelay; }
    static void OnTimedEvent();
    static bool SaveTimerRunning();

private:
    // Where each value's element lies in documentText_, by position, and the
    // positions changed since it was written; all of it is written again
    // when `whole` is false (a new list, a value added).
    struct Span {
        size_t start = 0, length = 0;
    };
    std::vector<Span> spans_;
    std::vector<size_t> changed_;
    bool whole_ = false;
    std::string documentText_;
    void WriteWholeDocument();
    static engine::MainLoopTimer& CountdownTimer();
    static engine::MainLoopTimer& CeilingTimer();
    void IndexDefinition(size_t position);
};

}  // namespace Quorlin::VarnoxFramework
