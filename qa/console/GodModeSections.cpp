/*
 * Fills two console tabs by emptying and rebuilding a content container: one lists classes and
 * their cheat methods, the other lists collections and their saved variables. Awake gathers the
 * group names and OnEnable shows the list of groups. Each tab keeps the index of the open group,
 * -1 when none is open, and that index decides what a filter searches and, for variables, which
 * edits are saved or dropped. Unsaved edits live in PendingEdits rather than in the rows, so they
 * outlast a rebuild until they are written to the catalogue or cancelled.
 */
#include "qa/console/GodModeSections.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"
#include "framework/save/queries/VariableQueries.h"
#include "qa/cheats/CheatMethodInvoker.h"

namespace VarnoxFramework::Cheats {

using Quorlin::VarnoxFramework::SaveManager;

namespace {

// Counts down so that the indexes still to visit hold whether or not a destroyed child leaves the
// list at once. A null parent is accepted, which lets callers pass a container that was never
// wired.
void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        child->SetActive(false);  // gone from finds and clicks at once
        engine::Object::Destroy(child);
    }
}

// Searches under the first child only, so a template must keep its label there. Gives null for a
// missing object or one without children.
engine::ui::Text* FirstChildLabel(engine::GameObject* object) {
    if (!object || object->transform()->childCount() == 0) return nullptr;
    return object->transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::ui::Text>(
        true);
}

void SetLabel(engine::Ref<engine::ui::Button>& button, const std::string& text) {
    if (!button) return;
    if (auto* label = FirstChildLabel(button->gameObject())) label->text = text;
}

// Ignores case by lowering copies of both texts: "AddCoins" contains "coin". An empty part matches
// everything. The cast to unsigned char is required, as std::tolower is undefined for negative
// char values.
bool Contains(const std::string& text, const std::string& part) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

}  // namespace

void GodModeMethodsCheatsUISection::Awake() {
    CheatsUISection::Awake();
    if (filterText)
        filterText->onValueChanged.AddListener(Lifetime(),
                                               [this](const std::string& v) { OnChangeFilter(v); });
    if (filterClear) filterClear->onClick.AddListener(Lifetime(), [this] { OnClearFilter(); });
    if (returnFromClass)
        returnFromClass->onClick.AddListener(Lifetime(), [this] { OnReturnButtonClick(); });
    methods = CheatMethodInvoker::GetAllCheatMethods();
    // Keeps each class name once, in the order of its first method: methods of classes A, B, A
    // give A, B. Positions in this list are what the class buttons and OnClass refer to.
    Class.clear();
    for (const auto& method : methods)
        if (std::find(Class.begin(), Class.end(), method.className) == Class.end())
            Class.push_back(method.className);
}

void GodModeMethodsCheatsUISection::OnEnable() {
    if (returnFromClass) returnFromClass->SetInteractable(false);
    SetLabel(returnFromClass, "< Return");
    AddAllClasses();
}

void GodModeMethodsCheatsUISection::AddAllClasses() {
    DestroyChildren(methodsContent.get());
    if (!classButtonTemplate || !methodsContent) return;
    for (size_t i = 0; i < Class.size(); ++i) {
        engine::GameObject* button = classButtonTemplate(methodsContent.get());
        button->name = Class[i];
        if (auto* label = FirstChildLabel(button)) label->text = Class[i];
        // The handler captures the position by value, because the loop variable is gone by the
        // time of the click.
        if (auto* clickable = button->GetComponent<engine::ui::Button>())
            clickable->onClick.AddListener(Lifetime(),
                                           [this, i] { OnOpenClass(static_cast<int>(i)); });
    }
}

// Serves both a click on a class and a filter change while a class is open. It reads the filter
// field itself, so either way the rows match the text now in the field; an empty filter lists the
// whole class. An index out of range changes nothing.
void GodModeMethodsCheatsUISection::OnOpenClass(int index) {
    if (index < 0 || index >= static_cast<int>(Class.size())) return;
    OnClass = index;
    SetLabel(returnFromClass, "< Return from \"" + Class[static_cast<size_t>(index)] + "\"");
    if (returnFromClass) returnFromClass->SetInteractable(true);
    DestroyChildren(methodsContent.get());
    std::string filter = filterText ? filterText->text() : "";
    for (const auto& method : methods) {
        if (method.className != Class[static_cast<size_t>(index)]) continue;
        if (!filter.empty() && !Contains(method.methodName, filter)) continue;
        if (!methodRowTemplate) continue;
        engine::GameObject* row = methodRowTemplate(methodsContent.get());
        row->name = method.methodName;
        if (auto* element = row->GetComponent<MethodUIElement>()) element->Initialize(method);
    }
}

void GodModeMethodsCheatsUISection::OnReturnButtonClick() {
    // Reset before the filter is cleared below: if SetText raises onValueChanged, OnChangeFilter
    // then finds no open class and lists the classes, instead of reopening the one just left.
    OnClass = -1;
    SetLabel(returnFromClass, "< Return");
    if (returnFromClass) returnFromClass->SetInteractable(false);
    AddAllClasses();
    OnClearFilter();
}

void GodModeMethodsCheatsUISection::OnClearFilter() {
    if (filterText) filterText->SetText("");
    if (filterClear) filterClear->gameObject()->SetActive(false);
}

// An empty text restores the full list of the current level, classes or the open class's methods.
// Other text narrows the open class, or searches the methods of all classes when none is open.
void GodModeMethodsCheatsUISection::OnChangeFilter(const std::string& value) {
    if (value.empty()) {
        if (OnClass == -1) {
            AddAllClasses();
            if (filterClear) filterClear->gameObject()->SetActive(false);
        } else {
            OnOpenClass(OnClass);
        }
        return;
    }
    if (filterClear) filterClear->gameObject()->SetActive(true);
    // A filter lists the matching methods of the open class, or of every class.
    if (OnClass != -1) return OnOpenClass(OnClass);
    DestroyChildren(methodsContent.get());
    for (const auto& method : methods) {
        if (!Contains(method.methodName, value) || !methodRowTemplate) continue;
        engine::GameObject* row = methodRowTemplate(methodsContent.get());
        row->name = method.methodName;
        if (auto* element = row->GetComponent<MethodUIElement>()) element->Initialize(method);
    }
}

void GodModeVarsCheatsUISection::Awake() {
    CheatsUISection::Awake();
    // Rows record their edits in PendingEdits, not here, so this event is how the footer learns
    // that there is something to save.
    PendingEdits::OnChanged().Add(Lifetime(), [this] { OnCollectionChanged(); });
    if (filterText)
        filterText->onValueChanged.AddListener(Lifetime(),
                                               [this](const std::string& v) { OnChangeFilter(v); });
    if (filterClear) filterClear->onClick.AddListener(Lifetime(), [this] { OnClearFilter(); });
    if (returnFromCollection)
        returnFromCollection->onClick.AddListener(Lifetime(), [this] { OnReturnButtonClick(); });
    Collections.clear();
    // The save system is initialized before its catalogue is asked for. Without a catalogue the
    // list of collections stays empty and the tab shows no buttons.
    SaveManager::Initialize();
    if (auto* catalogue = SaveManager::SaveScritableFile())
        for (const auto& collection : catalogue->Collections.Collections)
            Collections.push_back(collection.NameCollection());
}

void GodModeVarsCheatsUISection::OnEnable() {
    if (FootButtons) FootButtons->SetActive(false);
    if (returnFromCollection) returnFromCollection->SetInteractable(false);
    SetLabel(returnFromCollection, "< Return");
    // Bound on each enable and removed in OnDisable, unlike the listeners bound once in Awake.
    // Without that removal, every reopening of the tab would add another handler and one click
    // would save several times.
    if (save) save->onClick.AddListener(Lifetime(), [this] { OnSaveButtonClick(); });
    if (cancel) cancel->onClick.AddListener(Lifetime(), [this] { OnCancelButtonClick(); });
    AddAllCollections();
}

void GodModeVarsCheatsUISection::OnDisable() {
    // This removes every listener on the button, including those added elsewhere.
    if (save) save->onClick.RemoveAllListeners();
    if (cancel) cancel->onClick.RemoveAllListeners();
}

// Shows the footer while an edit is pending in any collection, not just the open one.
void GodModeVarsCheatsUISection::OnCollectionChanged() {
    if (FootButtons) FootButtons->SetActive(!PendingEdits::variablesToSaveID().empty());
}

void GodModeVarsCheatsUISection::AddAllCollections() {
    DestroyChildren(variablesContent.get());
    if (!collectionButtonTemplate || !variablesContent) return;
    const auto& pending = PendingEdits::collectionID();
    // The catalogue's first collection is never listed.
    for (size_t i = 1; i < Collections.size(); ++i) {
        engine::GameObject* button = collectionButtonTemplate(variablesContent.get());
        button->name = Collections[i];
        if (auto* label = FirstChildLabel(button)) label->text = Collections[i];
        // A button's second child is the mark for unsaved edits, shown when the collection's name
        // is among the pending ones. Templates without a second child simply have no mark.
        if (button->transform()->childCount() > 1)
            button->transform()->GetChild(1)->gameObject()->SetActive(
                std::find(pending.begin(), pending.end(), Collections[i]) != pending.end());
        // The loop skips entry 0 but captures the real position, so OnOpenCollection needs no
        // offset: the first button opens Collections[1].
        if (auto* clickable = button->GetComponent<engine::ui::Button>())
            clickable->onClick.AddListener(Lifetime(),
                                           [this, i] { OnOpenCollection(static_cast<int>(i)); });
    }
}

// Lists all variables of the collection, without looking at the filter; a non-empty filter is
// handled in OnChangeFilter.
void GodModeVarsCheatsUISection::OnOpenCollection(int index) {
    if (index < 0 || index >= static_cast<int>(Collections.size())) return;
    OnCollection = index;
    const std::string& name = Collections[static_cast<size_t>(index)];
    SetLabel(returnFromCollection, "< Return from \"" + name + "\"");
    if (returnFromCollection) returnFromCollection->SetInteractable(true);
    DestroyChildren(variablesContent.get());
    auto* catalogue = SaveManager::SaveScritableFile();
    const auto* collection = catalogue ? catalogue->Collections.GetCollection(name) : nullptr;
    if (collection && variableRowTemplate) {
        for (const auto* variable : collection->GetListVariables()) {
            engine::GameObject* row = variableRowTemplate(variablesContent.get());
            row->name = variable->NameVariable();
            // Any pending text goes to the new row, since the row that took the edit may have been
            // destroyed by a rebuild.
            if (auto* element = row->GetComponent<VariableUIElement>())
                element->Initialize(*variable, false,
                                    PendingEdits::PendingText(variable->IdVariable()));
        }
    }
    // On opening, only this collection's own edits count. With edits pending in another collection
    // alone, the footer starts hidden here.
    const auto& ids = PendingEdits::collectionID();
    if (FootButtons) FootButtons->SetActive(std::find(ids.begin(), ids.end(), name) != ids.end());
}

void GodModeVarsCheatsUISection::OnReturnButtonClick() {
    OnCollection = -1;
    SetLabel(returnFromCollection, "< Return");
    if (returnFromCollection) returnFromCollection->SetInteractable(false);
    AddAllCollections();
    // Brings the footer back to counting edits of all collections, after OnOpenCollection had set
    // it for one.
    OnCollectionChanged();
    OnClearFilter();
}

void GodModeVarsCheatsUISection::OnClearFilter() {
    if (filterText) filterText->SetText("");
    if (filterClear) filterClear->gameObject()->SetActive(false);
}

void GodModeVarsCheatsUISection::OnChangeFilter(const std::string& value) {
    if (value.empty()) {
        if (OnCollection == -1) {
            AddAllCollections();
            if (filterClear) filterClear->gameObject()->SetActive(false);
        } else {
            OnOpenCollection(OnCollection);
        }
        return;
    }
    if (filterClear) filterClear->gameObject()->SetActive(true);
    // Inside a collection the search is narrowed by a prefix: with "Shop" open, typing "gold"
    // searches for "Shop:gold". With none open the text is used as typed.
    std::string search =
        OnCollection == -1 ? value : Collections[static_cast<size_t>(OnCollection)] + ":" + value;
    auto keys =
        Quorlin::VarnoxFramework::VariableQueries::GetPersistentVariableMatchWith(search, false);
    DestroyChildren(variablesContent.get());
    size_t shown = 0;
    for (const std::string& key : keys) {
        // Caps the rows built for a broad search. Keys that yield no variable are skipped without
        // counting towards the cap.
        if (shown == kFilterRows) break;
        const auto* variable = SaveManager::GetPersistentVariableBase(key);
        if (!variable || !variableRowTemplate) continue;
        engine::GameObject* row = variableRowTemplate(variablesContent.get());
        row->name = variable->NameVariable();
        // The flag is true only for a search across collections, where neighbouring rows may come
        // from different ones.
        if (auto* element = row->GetComponent<VariableUIElement>())
            element->Initialize(*variable, OnCollection == -1,
                                PendingEdits::PendingText(variable->IdVariable()));
        ++shown;
    }
}

void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    auto* catalogue = SaveManager::SaveScritableFile();
    // Leaving here keeps the pending edits, as nothing has been written yet.
    if (!catalogue) return;
    const auto& ids = PendingEdits::variablesToSaveID();
    // With no collection open, everything pending is saved. The id and value lists run in
    // parallel: the text at position i belongs to the id at position i.
    if (OnCollection == -1) {
        for (size_t i = 0; i < ids.size(); ++i)
            catalogue->SetVariableValue(ids[i], PendingEdits::variablesToSaveValue()[i]);
        ClearVariablesInView();
        AddAllCollections();
        return;
    }
    const std::string& name = Collections[static_cast<size_t>(OnCollection)];
    const auto& names = PendingEdits::collectionID();
    auto group = std::find(names.begin(), names.end(), name);
    // With a collection open, only its own edits are written; those of other collections stay
    // pending.
    if (group != names.end()) {
        auto members =
            PendingEdits::collectionVarsToSave()[static_cast<size_t>(group - names.begin())];
        for (const auto& id : members)
            if (auto text = PendingEdits::PendingText(id)) catalogue->SetVariableValue(id, *text);
    }
    // Must come before OnReturnButtonClick, which sets OnCollection to -1. In the other order the
    // clearing would cover all collections and discard edits that were never written.
    ClearVariablesInView();
    OnReturnButtonClick();
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    ClearVariablesInView();
    AddAllCollections();
}

// What counts as in view follows OnCollection. With edits pending in A and B and A open, only A's
// are dropped; with none open, both go.
void GodModeVarsCheatsUISection::ClearVariablesInView() {
    if (OnCollection == -1) {
        PendingEdits::Clear();
        return;
    }
    const std::string& name = Collections[static_cast<size_t>(OnCollection)];
    const auto& names = PendingEdits::collectionID();
    auto group = std::find(names.begin(), names.end(), name);
    if (group == names.end()) return;
    // Works on a copy of the ids, because Drop changes the pending edits and could alter the very
    // list being walked.
    auto members = PendingEdits::collectionVarsToSave()[static_cast<size_t>(group - names.begin())];
    for (const auto& id : members) PendingEdits::Drop(id);
}

}  // namespace VarnoxFramework::Cheats
