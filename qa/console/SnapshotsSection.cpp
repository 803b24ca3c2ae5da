/*
 * Runs the snapshots tab: rows built from the snapshot records, a selection the buttons act on,
 * settings, and a warning box that reports on server requests. Rows hand ticks and clicks to the
 * section, which keeps the chosen records in selectedSnapshots, the single target in LastPressed
 * and the last unfolded row in openRow_. Filters, sorting and deletion rebuild the rows through
 * AddAllSnapshots, so the selection is held by record and not by row. Downloads and uploads end in
 * CheatsManager events, whose handlers are dropped together when one fires, a new request starts
 * or the tab is disabled.
 */
#include "qa/console/SnapshotsSection.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "engine/core/NumberText.h"
#include "engine/platform/Clipboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/save/SaveManager.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/console/SnapshotDiff.h"

namespace VarnoxFramework::Cheats {

namespace {

void Label(engine::Ref<engine::ui::Button>& button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
        label->text = text;
}

}  // namespace

// An empty option hides its button. With both empty the box has no button at all and stays up
// until code closes or replaces it, as the "Uploading..." message does.
void WarningLogic::SetTexts(const std::string& text, const std::string& option1,
                            const std::string& option2) {
    if (message) message->text = text;
    if (yes) {
        yes->gameObject()->SetActive(!option1.empty());
        Label(yes, option1);
    }
    if (no) {
        no->gameObject()->SetActive(!option2.empty());
        Label(no, option2);
    }
}

// Must come before ShowWarning: it removes every listener of both buttons, and that would include
// the closing ones ShowWarning adds. An empty action leaves its button with just the closing
// listener.
void WarningLogic::SetCallBacks(std::function<void()> yesAction, std::function<void()> noAction) {
    if (yes) yes->onClick.RemoveAllListeners();
    if (no) no->onClick.RemoveAllListeners();
    if (yes && yesAction) yes->onClick.AddListener(Lifetime(), std::move(yesAction));
    if (no && noAction) no->onClick.AddListener(Lifetime(), std::move(noAction));
}

// Adds a closing listener to each button on every call. CloseWarning takes them off again, so
// showing twice without closing in between would pile them up.
void WarningLogic::ShowWarning() {
    if (yes) yes->onClick.AddListener(Lifetime(), [this] { CloseWarning(); });
    if (no) no->onClick.AddListener(Lifetime(), [this] { CloseWarning(); });
    gameObject()->SetActive(true);
}

// Also drops the actions given to SetCallBacks, so the next box does not run those of this one;
// they have to be set again for each showing.
void WarningLogic::CloseWarning() {
    gameObject()->SetActive(false);
    if (yes) yes->onClick.RemoveAllListeners();
    if (no) no->onClick.RemoveAllListeners();
}

// There is no default case: a value outside the listed kinds falls through to the empty label, and
// in KindColour to white.
const char* SnapshotUIElement::KindLabel(TypeSH kind) {
    switch (kind) {
        case TypeSH::time:
            return "Automatic";
        case TypeSH::trigger:
            return "Event";
        case TypeSH::demand:
            return "Local";
        case TypeSH::online:
            return "Downloaded";
        case TypeSH::backup:
            return "Imported";
    }
    return "";
}

engine::Color SnapshotUIElement::KindColour(TypeSH kind) {
    switch (kind) {
        case TypeSH::time:
            return {0, 1, 1, 1};
        case TypeSH::trigger:
            return {1, 0, 0, 1};
        case TypeSH::demand:
            return {0, 0, 0, 1};
        case TypeSH::online:
            return {0, 1, 0, 1};
        case TypeSH::backup:
            return {1, 0, 1, 1};
    }
    return {1, 1, 1, 1};
}

// Meant to run once per row, because it adds listeners without removing earlier ones; a second
// call would make each click count twice. A null record leaves the row unfilled and unwired.
void SnapshotUIElement::Initialize(const SnapShotDB::Record& record, bool ticked) {
    snapShot = record;
    if (!record) return;
    // An idServer of -1 marks a snapshot that is not on the server; OnUploadButtonClick tests for
    // the same value.
    bool onServer = record->idServer != -1;
    if (idInServer) idInServer->text = onServer ? std::to_string(record->idServer) : "";
    if (InServer) InServer->SetEnabled(onServer);
    if (auhor) auhor->text = record->author;
    if (date) date->text = record->Timestamp().ToString();
    if (description) description->text = record->description;
    if (os) os->text = record->os;
    if (branch) branch->text = std::to_string(record->branch);
    if (title) {
        title->text = record->name;
        // Highlights the title of the snapshot whose file is named in this preference.
        if (engine::PlayerPrefs::GetString("SnapShotRestores") == record->file)
            title->color = engine::Color{1, 0.92156863f, 0.015686275f, 1};
    }
    if (type) {
        type->text = KindLabel(record->Type());
        type->color = KindColour(record->Type());
    }
    if (important) {
        // Set without notifying, so that filling in a row does not write the database; the tick
        // below is set the same way, so that it does not count as a new selection.
        important->SetIsOnWithoutNotify(record->important);
        important->onValueChanged.AddListener(Lifetime(),
                                              [this](bool value) { OnImportantChanged(value); });
    }
    if (selected) {
        selected->SetIsOnWithoutNotify(ticked);
        selected->onValueChanged.AddListener(Lifetime(), [this](bool value) {
            if (section) section->OnSnapshotSelected(*this, value);
        });
    }
    if (titleEditor) titleEditor->SetTextWithoutNotify(record->name);
    if (descriptionEditor) descriptionEditor->SetTextWithoutNotify(record->description);
    if (select)
        select->onClick.AddListener(Lifetime(), [this] {
            if (section) section->OnClickOption(*this);
        });
    if (Edit) Edit->onClick.AddListener(Lifetime(), [this] { OnEdit(); });
    if (Save) Save->onClick.AddListener(Lifetime(), [this] { OnSave(); });
    if (Cancel) Cancel->onClick.AddListener(Lifetime(), [this] { OnCancel(); });
    // Puts the row into its resting state: OnCancel hides the editors and shows the edit button,
    // then the details are folded.
    OnCancel();
    ShowPanel(false);
}

// Writes through the record the row shares with the section, so a rebuilt row shows the new mark.
void SnapshotUIElement::OnImportantChanged(bool value) {
    if (snapShot) snapShot->important = value;
    CheatsManager::SaveDB();
}

void SnapshotUIElement::OnEdit() {
    if (Edit) Edit->gameObject()->SetActive(false);
    for (engine::Component* shown : std::initializer_list<engine::Component*>{
             Cancel.get(), Save.get(), titleEditor.get(), descriptionEditor.get()})
        if (shown) shown->gameObject()->SetActive(true);
}

// Takes the texts from the editors, or from the labels where a row has no editor. The labels must
// be updated before OnCancel at the end, which copies them back into the editors and would
// otherwise bring the old text back.
void SnapshotUIElement::OnSave() {
    std::string newTitle = titleEditor ? titleEditor->text() : (title ? title->text : "");
    std::string newDescription =
        descriptionEditor ? descriptionEditor->text() : (description ? description->text : "");
    if (title) title->text = newTitle;
    if (description) description->text = newDescription;
    if (snapShot) {
        snapShot->name = newTitle;
        snapShot->description = newDescription;
    }
    gameObject()->name = newTitle;
    CheatsManager::SaveDB();
    OnCancel();
}

// Resets the editors to the labels and leaves editing mode. It serves as the common way out:
// Initialize, OnSave and the folding of a row in OnClickOption call it too.
void SnapshotUIElement::OnCancel() {
    if (titleEditor && title) titleEditor->SetTextWithoutNotify(title->text);
    if (descriptionEditor && description)
        descriptionEditor->SetTextWithoutNotify(description->text);
    for (engine::Component* hidden : std::initializer_list<engine::Component*>{
             Cancel.get(), Save.get(), titleEditor.get(), descriptionEditor.get()})
        if (hidden) hidden->gameObject()->SetActive(false);
    if (Edit) Edit->gameObject()->SetActive(true);
}

void SnapshotUIElement::ShowPanel(bool shown) {
    if (Panel) Panel->SetActive(shown);
}

void SnapshotCheatsUISection::Awake() {
    CheatsUISection::Awake();
    auto bind = [this](engine::Ref<engine::ui::Button>& button,
                       void (SnapshotCheatsUISection::*call)()) {
        if (button) button->onClick.AddListener(Lifetime(), [this, call] { (this->*call)(); });
    };
    bind(snapshotNow, &SnapshotCheatsUISection::OnMakeSnapshot);
    bind(reset, &SnapshotCheatsUISection::OnRestoreOriginalButtonClick);
    bind(deleteButton, &SnapshotCheatsUISection::OnDeleteButtonClick);
    bind(upload, &SnapshotCheatsUISection::OnUploadButtonClick);
    bind(load, &SnapshotCheatsUISection::OnRestoreButtonClick);
    bind(copyToClipboard, &SnapshotCheatsUISection::OnCopyToClipboardButtonClick);
    bind(download, &SnapshotCheatsUISection::OnDownloadButtonClick);
    bind(sort, &SnapshotCheatsUISection::OnChangeSort);
    bind(unfoldFilters, &SnapshotCheatsUISection::UnfoldFilters);
    bind(unfoldSettings, &SnapshotCheatsUISection::UnfoldSettings);
    if (filter)
        filter->onValueChanged.AddListener(Lifetime(),
                                           [this](const std::string&) { AddAllSnapshots(); });
    if (importantOnly)
        importantOnly->onValueChanged.AddListener(Lifetime(), [this](bool) { AddAllSnapshots(); });
    // The two number fields are read when editing ends, not on each change: typing 120 must not
    // set 1 and then 12 on the way.
    if (autoSnapshotTime)
        autoSnapshotTime->onEndEdit.AddListener(
            Lifetime(), [this](const std::string& t) { OnAutoSnapshotTextChange(t); });
    if (maxSnapshotsNumber)
        maxSnapshotsNumber->onEndEdit.AddListener(
            Lifetime(), [this](const std::string& t) { OnMaxSnapshotsTextChange(t); });
}

void SnapshotCheatsUISection::OnEnable() {
    // What was ticked before the tab was left is not shown any more, so it
    // must not be acted on either.
    ClearSelection();
    // Paired with OnDisable, which lowers the flag again, so it is up only while this tab is
    // enabled.
    CheatsManager::disableSnapShotsTimer() = true;
    OnSnapshotCreated();
    if (autoSnapshotTime)
        autoSnapshotTime->SetTextWithoutNotify(std::to_string(CheatsManager::TimeToSnapshot()));
    if (maxSnapshotsNumber)
        maxSnapshotsNumber->SetTextWithoutNotify(std::to_string(CheatsManager::MaxSnapShots()));
    // Nothing is selected at this point, so the buttons start in the state that goes with an empty
    // selection.
    OnElementPress(true);
    if (reset) reset->gameObject()->SetActive(engine::PlayerPrefs::HasKey("SnapShotOriginal"));
    TurnArrows();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDisable() {
    CheatsManager::disableSnapShotsTimer() = false;
    // An answer that comes after the tab is left then opens no box and rebuilds no rows.
    DropRequestHandlers();
}

// The three go together: a target or an open row left behind would outlive the selection it
// belongs to.
void SnapshotCheatsUISection::ClearSelection() {
    selectedSnapshots.clear();
    LastPressed = nullptr;
    openRow_ = nullptr;
}

void SnapshotCheatsUISection::OnSnapshotCreated() {
    if (totalSnapshots)
        totalSnapshots->text = "Snapshots: " + std::to_string(CheatsManager::GetSnapshotsCount());
}

bool SnapshotCheatsUISection::IsSelected(const SnapShotDB::Record& record) const {
    return std::find(selectedSnapshots.begin(), selectedSnapshots.end(), record) !=
           selectedSnapshots.end();
}

std::vector<SnapShotDB::Record> SnapshotCheatsUISection::Shown() const {
    std::vector<SnapShotDB::Record> kept;
    std::string text = filter ? filter->text() : "";
    bool onlyImportant = importantOnly && importantOnly->isOn();
    for (const auto& record : CheatsManager::GetAllSnapShots()) {
        // The type serves as a bit number in sortType: a mask of 5, binary 101, keeps types 0 and
        // 2. The range check comes first because a shift by a negative count or by the width of an
        // int or more is undefined, and bit 31 is the sign.
        if (record->type < 0 || record->type > 30 || !(sortType & (1 << record->type))) continue;
        if (onlyImportant && !record->important) continue;
        // The search is case-sensitive and matches any part of the name; an empty filter keeps
        // every name.
        if (!text.empty() && record->name.find(text) == std::string::npos) continue;
        kept.push_back(record);
    }
    if (sortOrder) std::reverse(kept.begin(), kept.end());
    return kept;
}

// Builds the list anew from Shown. The selection is not touched, so a selected record that the
// filters hide stays selected.
void SnapshotCheatsUISection::AddAllSnapshots() {
    if (!snapshotsContent) return;
    // The open row is among those destroyed below, and the new rows start folded.
    openRow_ = nullptr;
    engine::Transform* t = snapshotsContent->transform();
    // Runs from the last child to the first, so the indexes still to come hold even if a child
    // leaves the list at once. Each row is hidden before it is destroyed, so old rows do not show
    // beside the new ones.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
    if (!snapshotRowTemplate) return;
    for (const auto& record : Shown()) {
        engine::GameObject* row = snapshotRowTemplate(snapshotsContent.get());
        row->name = record->name;
        if (auto* element = row->GetComponent<SnapshotUIElement>()) {
            element->section = this;
            // A snapshot still selected shows its tick: nothing is acted on unseen.
            element->Initialize(record, IsSelected(record));
        }
    }
}

// Sets or clears one bit of the mask that Shown reads. With a kind of value 2 the bit is 4: hiding
// it turns a mask of 7 into 3, and showing it turns 3 back into 7.
void SnapshotCheatsUISection::ToggleKind(TypeSH kind, bool shown) {
    int bit = 1 << static_cast<int>(kind);
    sortType = shown ? (sortType | bit) : (sortType & ~bit);
    AddAllSnapshots();
}

// Here true stands for nothing selected: the buttons for a chosen snapshot hide and the other
// group shows. False is the reverse.
void SnapshotCheatsUISection::OnElementPress(bool status) {
    if (ElementButtons) ElementButtons->SetActive(!status);
    if (UploadButtons) UploadButtons->SetActive(status);
}

// Upload and restore work on exactly one snapshot, so both buttons go while several are selected.
void SnapshotCheatsUISection::MultipleSelection(bool status) {
    if (upload) upload->gameObject()->SetActive(!status);
    if (load) load->gameObject()->SetActive(!status);
}

// Keeps the selection in the order of ticking, without duplicates, and derives LastPressed and the
// visible buttons from its size. Ticks by hand and those set by OnClickOption both arrive here.
void SnapshotCheatsUISection::OnSnapshotSelected(SnapshotUIElement& row, bool value) {
    auto record = row.snapShot;
    if (!record) return;
    auto at = std::find(selectedSnapshots.begin(), selectedSnapshots.end(), record);
    if (value && at == selectedSnapshots.end()) selectedSnapshots.push_back(record);
    if (!value && at != selectedSnapshots.end()) selectedSnapshots.erase(at);
    size_t n = selectedSnapshots.size();
    // A comparison takes one snapshot against the current save, or two against each other; for
    // other counts the button is hidden.
    if (copyToClipboard) copyToClipboard->gameObject()->SetActive(n == 1 || n == 2);
    if (n == 0) {
        LastPressed = nullptr;
        MultipleSelection(false);
        OnElementPress(true);
    } else if (n == 1) {
        // Also after a deselection: the snapshot left selected is the one
        // restore and upload act on.
        LastPressed = selectedSnapshots.front();
        MultipleSelection(false);
        // Must follow MultipleSelection(false), which shows the upload button whether or not the
        // snapshot is already on the server.
        if (upload) upload->gameObject()->SetActive(LastPressed->idServer == -1);
        OnElementPress(false);
    } else {
        LastPressed = nullptr;
        MultipleSelection(true);
        OnElementPress(false);
    }
}

// A click on a folded row opens and ticks it; a second click on the row opened last folds and
// unticks it. openRow_ remembers just that last one, even when two rows are open.
void SnapshotCheatsUISection::OnClickOption(SnapshotUIElement& row) {
    if (openRow_.get() != &row) {
        // SetIsOn notifies, so OnSnapshotSelected has already updated the selection when its size
        // is tested below. With one row open and ticked, clicking another makes the size 2 and the
        // first stays open; had the first been unticked by hand, the size is 1 and it folds.
        if (row.selected && !row.selected->isOn()) row.selected->SetIsOn(true);
        // Another row stays open only beside a second selected one.
        if (openRow_ && selectedSnapshots.size() <= 1) {
            openRow_->OnCancel();
            openRow_->ShowPanel(false);
        }
        row.ShowPanel(true);
        openRow_ = &row;
        return;
    }
    // Comes before the untick: if another snapshot is still selected, OnSnapshotSelected then
    // switches the buttons back to those for a selection.
    OnElementPress(true);
    if (row.selected && row.selected->isOn()) row.selected->SetIsOn(false);
    openRow_ = nullptr;
    row.OnCancel();
    row.ShowPanel(false);
}

void SnapshotCheatsUISection::OnMakeSnapshot() {
    CheatsManager::MakeSnapshot(TypeSH::demand);
    OnSnapshotCreated();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnRestoreButtonClick() {
    // The selected record itself, whatever the rows show now.
    if (!LastPressed || selectedSnapshots.size() != 1) return;
    if (CheatsManager* manager = CheatsManager::Instance()) manager->RestoreSnapshot(LastPressed);
}

void SnapshotCheatsUISection::OnRestoreOriginalButtonClick() {
    if (!engine::PlayerPrefs::HasKey("SnapShotOriginal")) return;
    if (CheatsManager* manager = CheatsManager::Instance())
        manager->RestoreSnapshot(engine::PlayerPrefs::GetString("SnapShotOriginal"));
}

void SnapshotCheatsUISection::OnDeleteButtonClick() {
    // Works on a copy, because the selection is emptied before the first removal; that way neither
    // it nor LastPressed refers to a deleted snapshot while the records go.
    auto doomed = selectedSnapshots;
    ClearSelection();
    for (const auto& record : doomed) CheatsManager::RemoveSnapshot(record);
    AddAllSnapshots();
    OnSnapshotCreated();
    OnElementPress(true);
}

void SnapshotCheatsUISection::OnChangeSort() {
    sortOrder = !sortOrder;
    TurnArrows();
    AddAllSnapshots();
}

void SnapshotCheatsUISection::UnfoldFilters() {
    if (checks) checks->SetActive(!checks->activeSelf());
    TurnArrows();
}

void SnapshotCheatsUISection::UnfoldSettings() {
    // Without an autoSnapshots object this is true on each call, so the filters are not folded
    // below.
    bool shown = !(autoSnapshots && autoSnapshots->activeSelf());
    ShowSettings(shown);
    // Folding the settings folds the filter checks with them; TurnArrows hides the section they
    // belong to in the same step.
    if (!shown && checks && checks->activeSelf()) checks->SetActive(false);
    TurnArrows();
}

void SnapshotCheatsUISection::ShowSettings(bool shown) {
    if (autoSnapshots) autoSnapshots->SetActive(shown);
}

// Brings the arrows and the dependent panels in line with what is open now. A scale of -1 turns an
// arrow upside down. Since it reads the state of the panels, it has to run after each change to
// them or to sortOrder.
void SnapshotCheatsUISection::TurnArrows() {
    auto turn = [](engine::Ref<engine::ui::Button>& button, bool up) {
        if (button) button->transform()->localScale.y = up ? 1.0f : -1.0f;
    };
    turn(sort, sortOrder);
    turn(unfoldFilters, checks && checks->activeSelf());
    bool settings = autoSnapshots && autoSnapshots->activeSelf();
    turn(unfoldSettings, settings);
    for (engine::GameObject* follower : {maxSnapshotNumber.get(), filtersSection.get()})
        if (follower) follower->SetActive(settings);
    for (auto& separator : separatorsForSettings)
        if (separator) separator->SetActive(settings);
}

// Compares one selected snapshot with the current save, or two in the order they were ticked, so
// the first ticked supplies val1. With any other count the last compared pair is used again.
void SnapshotCheatsUISection::OnCopyToClipboardButtonClick() {
    auto read = [](const SnapShotDB::Record& record) { return record->GetJSON(); };
    std::optional<std::string> state1, state2;
    if (selectedSnapshots.size() == 1) {
        state1 = read(selectedSnapshots[0]);
        state2 =
            engine::PlayerPrefs::GetString(Quorlin::VarnoxFramework::SaveManager::kCollectionKey);
    } else if (selectedSnapshots.size() == 2) {
        state1 = read(selectedSnapshots[0]);
        state2 = read(selectedSnapshots[1]);
    } else {
        state1 = lastState1_;
        state2 = lastState2_;
    }
    // A compared save that is gone copies nothing.
    if (!state1 || !state2) return;
    // Remembered only once both states are there, so a failed read keeps the earlier pair.
    lastState1_ = *state1;
    lastState2_ = *state2;
    engine::Clipboard::SetText(
        SnapshotDiff::ToJson(SnapshotDiff::Compare(lastState1_, lastState2_)));
    ShowMessage("Copied to clipboard");
}

void SnapshotCheatsUISection::ShowMessage(const std::string& text, const std::string& button) {
    if (!warning) return;
    // Closing first clears the listeners of the box still showing, such as "Downloading...";
    // ShowWarning would otherwise add to them.
    warning->CloseWarning();
    warning->SetTexts(text, button, "");
    warning->ShowWarning();
}

// The upload success event passes an id to its handlers, unlike the events in the list, so its
// handler is kept apart. It is removed on each call, also when no upload is waiting.
void SnapshotCheatsUISection::DropRequestHandlers() {
    for (auto& [event, id] : requestHandlers_) event->Remove(id);
    requestHandlers_.clear();
    CheatsManager::OnUploadSetSuccess().Remove(uploadHandler_);
}

void SnapshotCheatsUISection::OnDownloadButtonClick() {
    std::string text = downloadId ? downloadId->text() : "";
    auto id = engine::NumberText::ParseInt32(text);
    if (!id) return;
    SnapShotDB* db = CheatsManager::SHDB();
    if (!db) return;
    // A snapshot already held under this server id is reported by name and not requested again.
    if (auto existing = db->ExistServerSnapshot(*id)) {
        ShowMessage("The snapshot " + text + " already exist with the name " + existing->name,
                    "Ok");
        return;
    }
    ShowMessage("Downloading...", "");
    // Clears the handlers of a request still waiting; with both sets in place, one answer would be
    // handled twice.
    DropRequestHandlers();
    requestHandlers_.emplace_back(&CheatsManager::OnDownloadSetSuccess(),
                                  CheatsManager::OnDownloadSetSuccess().Add(Lifetime(), [this] {
                                      DropRequestHandlers();
                                      ShowMessage("The snapshot was downloaded successfully");
                                      OnElementPress(true);
                                      LastPressed = nullptr;
                                      AddAllSnapshots();
                                      OnSnapshotCreated();
                                  }));
    requestHandlers_.emplace_back(&CheatsManager::OnDownloadSetFail(),
                                  CheatsManager::OnDownloadSetFail().Add(Lifetime(), [this] {
                                      DropRequestHandlers();
                                      ShowMessage("Failed to download snapshot");
                                  }));
    // Called last, with the handlers in place, so that even an immediate answer is heard. It sends
    // the number as parsed, not the text as typed.
    CheatsManager::DownloadSnapshot(std::to_string(*id));
}

void SnapshotCheatsUISection::OnUploadButtonClick() {
    if (!LastPressed || selectedSnapshots.size() != 1 || LastPressed->idServer != -1) return;
    ShowMessage("Uploading...", "");
    DropRequestHandlers();
    // The handler keeps its own hold on the record, so the server id reaches the snapshot that was
    // sent even if the selection has changed by then.
    auto record = LastPressed;
    uploadHandler_ = CheatsManager::OnUploadSetSuccess().Add(Lifetime(), [this, record](int id) {
        DropRequestHandlers();
        // With an id other than -1 the snapshot counts as uploaded: its row shows the number, and
        // this method refuses to send it again.
        record->idServer = id;
        record->important = true;
        CheatsManager::SaveDB();
        ShowMessage("The snapshot was uploaded successfully\nSnapshot server ID: " +
                    std::to_string(id));
        ClearSelection();
        AddAllSnapshots();
        OnElementPress(true);
    });
    // Builds the handler for the outcomes that only need a message. A failed upload also empties
    // the selection, while both update outcomes keep it; the rows are rebuilt in each case.
    auto message = [this](const std::string& text, bool dropSelection) {
        return [this, text, dropSelection] {
            DropRequestHandlers();
            ShowMessage(text);
            if (dropSelection) {
                ClearSelection();
                OnElementPress(true);
            }
            AddAllSnapshots();
        };
    };
    requestHandlers_.emplace_back(&CheatsManager::OnUploadSetFail(),
                                  CheatsManager::OnUploadSetFail().Add(
                                      Lifetime(), message("Failed to upload snapshot", true)));
    // An upload may also be answered as an update, so four outcomes are awaited. Whichever comes
    // first drops the handlers of the others.
    requestHandlers_.emplace_back(
        &CheatsManager::OnUpdateSetSuccess(),
        CheatsManager::OnUpdateSetSuccess().Add(
            Lifetime(), message("The snapshot was updated successfully", false)));
    requestHandlers_.emplace_back(&CheatsManager::OnUpdateSetFail(),
                                  CheatsManager::OnUpdateSetFail().Add(
                                      Lifetime(), message("Failed to update snapshot", false)));
    CheatsManager::UploadSnapshot(record);
}

// Text that is not a number leaves the setting alone and stays in the field until the tab is
// enabled again and OnEnable writes the stored value. Zero is accepted.
void SnapshotCheatsUISection::OnAutoSnapshotTextChange(const std::string& text) {
    auto seconds = engine::NumberText::ParseInt32(text);
    if (!seconds || *seconds < 0) return;  // a negative period is ignored
    CheatsManager::TimeToSnapshot(*seconds);
}

// Follows the same rule as the period: unreadable or negative input changes nothing, and zero is
// passed on.
void SnapshotCheatsUISection::OnMaxSnapshotsTextChange(const std::string& text) {
    auto count = engine::NumberText::ParseInt32(text);
    if (!count || *count < 0) return;
    CheatsManager::MaxSnapShots(*count);
}

}  // namespace VarnoxFramework::Cheats
