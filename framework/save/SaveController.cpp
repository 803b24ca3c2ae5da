/*
 * Holds the variable definitions and the user's saved values in vectors, and finds both by GUID
 * through maps of positions. SetVariableValue stores a text, marks the store dirty and starts two
 * timers, either of which calls SaveManager::Serialize. DocumentText patches only the changed
 * elements into the text it kept, or writes it whole when the list has changed. StopSaveTimer ends
 * a save cycle, while WriteFailed schedules another attempt after a longer delay. BuildIndexes has
 * to run before definitions can be looked up.
 */
#include "framework/save/SaveController.h"

#include <algorithm>
#include <utility>

#include "engine/app/MainLoopTimer.h"
#include "engine/core/Log.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"

namespace Quorlin::VarnoxFramework {

bool SaveController::dirty = false;
// Equal to saveVarTimer while no write has failed since the last StopSaveTimer; this is how the
// first failure and the recovery are each logged once.
int SaveController::retryDelay = SaveController::saveVarTimer;

// Both timers live for the whole process: they are never destroyed, so no
// exit-time destructor can touch the engine's timer list after it is gone.
engine::MainLoopTimer& SaveController::CountdownTimer() {
    static auto* timer = new engine::MainLoopTimer(&SaveController::OnTimedEvent);
    return *timer;
}

engine::MainLoopTimer& SaveController::CeilingTimer() {
    static auto* timer = new engine::MainLoopTimer(&SaveController::OnTimedEvent);
    return *timer;
}

void SaveController::BuildIndexes() {
    Collections.CollectionsNames.clear();
    VariablesId.clear();
    VariablesStringId.clear();
    for (size_t i = 0; i < Collections.Collections.size(); ++i) {
        Collection& collection = Collections.Collections[i];
        // Cleared for a duplicate too, so that no GUIDs from an earlier build stay in it.
        collection.ClearIndexes();
        if (Collections.CollectionsNames.contains(collection.nameCollection)) {
            engine::Log::Warning("The collection \"" + collection.nameCollection +
                                 "\" is defined twice; the first one is used");
            continue;
        }
        Collections.ReindexColection(&collection, static_cast<int>(i));
    }
    // Runs after all collections are indexed, since each definition is added to the collection it
    // names.
    for (size_t i = 0; i < Variables.size(); ++i) IndexDefinition(i);
}

void SaveController::IndexDefinition(size_t position) {
    const VariableBase& variable = Variables[position];
    if (!engine::Guid::TryParse(variable.idVariable)) {
        engine::Log::Error("The variable \"" + variable.FullPath() +
                           "\" has an id that is no GUID (\"" + variable.idVariable +
                           "\"); it can't be used");
        return;
    }
    VariablesId.try_emplace(variable.IdVariable(), position);
    // Keyed by the text exactly as the catalogue writes it, so a lookup by text with other letter
    // case finds nothing.
    VariablesStringId.try_emplace(variable.idVariable, position);
    Collection* collection = Collections.GetCollection(variable.NameCollection());
    // The check by GUID keeps a repeated definition from adding a second name for the same
    // variable.
    if (collection && !collection->ContainVariable(variable.IdVariable())) {
        collection->AddVarID(variable);
    }
}

void SaveController::SetUserValues(std::vector<UserVariableBase> values) {
    UserValuesCollection = std::move(values);
    UserValuesCollectionID.clear();
    // The kept spans describe the old list, so the next DocumentText must write everything.
    whole_ = false;
    for (size_t i = 0; i < UserValuesCollection.size(); ++i) {
        const UserVariableBase& element = UserValuesCollection[i];
        auto id = element.TryIdVariable();
        if (!id) {
            engine::Log::Warning("The saved value with id \"" + element.idVariable +
                                 "\" has no GUID; it is kept as it is");
            // The element gets no index entry but stays in the list, so it is written out again
            // with the next document.
            continue;
        }
        if (!UserValuesCollectionID.try_emplace(*id, i).second) {
            engine::Log::Warning("The saved value of " + id->ToString() +
                                 " is stored twice; the first one is used");
        }
    }
}

void SaveController::SetVariableValue(const engine::Guid& id, std::string text) {
    dirty = true;
    auto it = UserValuesCollectionID.find(id);
    if (it != UserValuesCollectionID.end()) {
        UserValuesCollection[it->second].value = std::move(text);
        changed_.push_back(it->second);
        // With 3 values the limit is 22, so the 23rd entry triggers the cleanup, which leaves at
        // most 3. The list stays bounded however long no save happens.
        if (changed_.size() > 2 * UserValuesCollection.size() + 16) {
            // Many writes between two saves: each position once is enough.
            std::sort(changed_.begin(), changed_.end());
            changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
        }
    } else {
        UserValuesCollection.emplace_back(id.ToString(), std::move(text));
        UserValuesCollectionID.emplace(id, UserValuesCollection.size() - 1);
        // A new element has no span yet, so patching is not possible.
        whole_ = false;
    }
    CountdownTimer().Start(saveVarTimer);
    // The ceiling timer is left alone while it runs, so a steady stream of writes can't postpone
    // the save for ever.
    if (!CeilingTimer().Running()) CeilingTimer().Start(saveCeilingTimer);
}

const std::string& SaveController::DocumentText() {
    if (!whole_ || spans_.size() != UserValuesCollection.size()) {
        WriteWholeDocument();
        return documentText_;
    }
    std::sort(changed_.begin(), changed_.end());
    // unique removes only neighbouring repeats, hence the sort; the order also serves the backward
    // walk below.
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    // Back to front, so a length that changes moves only what follows it
    // and no span before it.
    for (auto at = changed_.rbegin(); at != changed_.rend(); ++at) {
        size_t i = *at;
        if (i >= spans_.size()) continue;
        std::string element = SaveDocument::WriteElement(UserValuesCollection[i]);
        Span& span = spans_[i];
        documentText_.replace(span.start, span.length, element);
        if (element.size() != span.length) {
            auto delta = static_cast<std::ptrdiff_t>(element.size()) -
                         static_cast<std::ptrdiff_t>(span.length);
            // If element 0 grows from 10 to 13 characters, delta is 3 and a second element
            // starting at 12 now starts at 15.
            for (size_t k = i + 1; k < spans_.size(); ++k)
                spans_[k].start =
                    static_cast<size_t>(static_cast<std::ptrdiff_t>(spans_[k].start) + delta);
            span.length = element.size();
        }
    }
    changed_.clear();
    return documentText_;
}

void SaveController::WriteWholeDocument() {
    std::vector<std::string> elements;
    elements.reserve(UserValuesCollection.size());
    for (const auto& value : UserValuesCollection)
        elements.push_back(SaveDocument::WriteElement(value));
    SaveDocument::Join(elements, documentText_);
    spans_.resize(elements.size());
    size_t start = 1;  // after '['
    for (size_t i = 0; i < elements.size(); ++i) {
        spans_[i] = {start, elements[i].size()};
        // Elements of 10 and 20 characters get the spans (1, 10) and (12, 20): 1 + 10 + 1 for the
        // comma. This must match the separators that Join writes.
        start += elements[i].size() + 1;  // and its ','
    }
    changed_.clear();
    whole_ = true;
}

const std::string* SaveController::FindVariableValue(const engine::Guid& id) const {
    auto it = UserValuesCollectionID.find(id);
    if (it == UserValuesCollectionID.end()) return nullptr;
    const auto& value = UserValuesCollection[it->second].value;
    // Null means either no saved value or an element saved without one. The pointer leads into the
    // list, so it must not be kept across a later write.
    return value ? &*value : nullptr;
}

std::optional<std::string> SaveController::GetVariableValue(const engine::Guid& id) const {
    const std::string* value = FindVariableValue(id);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// The pointer leads into Variables and is valid only while that vector is not resized.
const VariableBase* SaveController::GetVariable(const engine::Guid& id) const {
    auto it = VariablesId.find(id);
    return it == VariablesId.end() ? nullptr : &Variables[it->second];
}

const VariableBase* SaveController::GetVariable(const std::string& idText) const {
    auto it = VariablesStringId.find(idText);
    return it == VariablesStringId.end() ? nullptr : &Variables[it->second];
}

VariableBase* SaveController::GetVariable(const engine::Guid& id) {
    return const_cast<VariableBase*>(std::as_const(*this).GetVariable(id));
}

VariableBase* SaveController::GetVariable(const std::string& idText) {
    return const_cast<VariableBase*>(std::as_const(*this).GetVariable(idText));
}

engine::Guid SaveController::GetVariableID(const std::string& collection,
                                           const std::string& name) const {
    const Collection* found = Collections.GetCollection(collection);
    return found ? found->GetVariableID(name) : engine::Guid::Empty();
}

std::vector<const VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) const {
    std::vector<const VariableBase*> list;
    for (const auto& variable : Variables) {
        if (variable.Owner() == owner) list.push_back(&variable);
    }
    return list;
}

std::vector<engine::Guid> SaveController::VariablesIDFromOwner(VarOwner owner) const {
    std::vector<engine::Guid> list;
    for (const auto* variable : VariablesFromOwner(owner)) list.push_back(variable->IdVariable());
    return list;
}

void SaveController::StopSaveTimer() {
    if (retryDelay != saveVarTimer) engine::Log::Info("The saved variables are written again");
    dirty = false;
    retryDelay = saveVarTimer;
    CountdownTimer().Stop();
    CeilingTimer().Stop();
}

void SaveController::WriteFailed() {
    if (retryDelay == saveVarTimer) {
        engine::Log::Error(
            "The saved variables could not be written; they are kept and the "
            "write is tried again");
    }
    dirty = true;
    // The delay doubles with each failure up to saveRetryCeiling; a base of 5, for example, would
    // give 10, 20, 40.
    retryDelay = std::min(retryDelay * 2, saveRetryCeiling);
    // A ceiling timer left running could fire before the longer delay is over.
    CeilingTimer().Stop();
    CountdownTimer().Start(retryDelay);
}

void SaveController::OnTimedEvent() {
    SaveManager::Serialize();
}

bool SaveController::SaveTimerRunning() {
    return CountdownTimer().Running();
}

}  // namespace Quorlin::VarnoxFramework
