#include "qa/console/SnapshotsSection.h"

#include <algorithm>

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

void WarningLogic::SetCallBacks(std::function<void()> yesAction, std::function<void()> noAction) {
    if (yes) yes->onClick.RemoveAllListeners();
    if (no) no->onClick.RemoveAllListeners();
    if (yes && yesAction) yes->onClick.AddListener(Lifetime(), std::move(yesAction));
    if (no && noAction) no->onClick.AddListener(Lifetime(), std::move(noAction));
}

void WarningLogic::ShowWarning() {
    if (yes) yes->onClick.AddListener(Lifetime(), [this] { CloseWarning(); });
    if (no) no->onClick.AddListener(Lifetime(), [this] { CloseWarning(); });
    gameObject()->SetActive(true);
}

void WarningLogic::CloseWarning() {
    gameObject()->SetActive(false);
    if (yes) yes->onClick.RemoveAllListeners();
    if (no) no->onClick.RemoveAllListeners();
}

void SnapshotUIElement::Initialize(const SnapShotDB::Record& record) {
    snapShot = record;
    if (title) {
        title->text = record->name;
        bool restoredLast = engine::PlayerPrefs::GetString("SnapShotRestores") == record->file;
        title->color = restoredLast ? engine::Color{1, 0.92156863f, 0.015686275f, 1} : title->color;
    }
    if (description)
        description->text = record->Timestamp().ToString() +
                            (record->description.empty() ? "" : " " + record->description);
    if (important) {
        important->SetIsOnWithoutNotify(record->important);
        important->onValueChanged.AddListener(Lifetime(), [this](bool value) {
            if (snapShot) snapShot->important = value;
            CheatsManager::SaveDB();
        });
    }
    if (select)
        select->onClick.AddListener(Lifetime(), [this] {
            if (onPressed) onPressed(*this);
        });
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
    if (filter)
        filter->onValueChanged.AddListener(Lifetime(),
                                           [this](const std::string&) { AddAllSnapshots(); });
    if (importantOnly)
        importantOnly->onValueChanged.AddListener(Lifetime(), [this](bool) { AddAllSnapshots(); });
    if (autoSnapshotTime)
        autoSnapshotTime->onEndEdit.AddListener(
            Lifetime(), [this](const std::string& t) { OnAutoSnapshotTextChange(t); });
    if (maxSnapshotsNumber)
        maxSnapshotsNumber->onEndEdit.AddListener(
            Lifetime(), [this](const std::string& t) { OnMaxSnapshotsTextChange(t); });
}

void SnapshotCheatsUISection::OnEnable() {
    CheatsManager::disableSnapShotsTimer() = true;
    if (autoSnapshotTime)
        autoSnapshotTime->SetText(std::to_string(CheatsManager::TimeToSnapshot()));
    if (maxSnapshotsNumber)
        maxSnapshotsNumber->SetText(std::to_string(CheatsManager::MaxSnapShots()));
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnDisable() {
    CheatsManager::disableSnapShotsTimer() = false;
    DropRequestHandlers();
}

std::vector<SnapShotDB::Record> SnapshotCheatsUISection::Shown() const {
    std::vector<SnapShotDB::Record> kept;
    std::string text = filter ? filter->text() : "";
    bool onlyImportant = importantOnly && importantOnly->isOn();
    for (const auto& record : CheatsManager::GetAllSnapShots()) {
        if (!(sortType & (1 << record->type))) continue;
        if (onlyImportant && !record->important) continue;
        if (!text.empty() && record->name.find(text) == std::string::npos) continue;
        kept.push_back(record);
    }
    if (sortOrder) std::reverse(kept.begin(), kept.end());
    return kept;
}

void SnapshotCheatsUISection::AddAllSnapshots() {
    if (!snapshotsContent) return;
    engine::Transform* t = snapshotsContent->transform();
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
            element->onPressed = [this](SnapshotUIElement& pressed) { Select(pressed); };
            element->Initialize(record);
        }
    }
}

void SnapshotCheatsUISection::ToggleKind(TypeSH kind, bool shown) {
    int bit = 1 << static_cast<int>(kind);
    sortType = shown ? (sortType | bit) : (sortType & ~bit);
    AddAllSnapshots();
}

void SnapshotCheatsUISection::Select(SnapshotUIElement& row) {
    auto record = row.snapShot;
    auto at = std::find(selectedSnapshots.begin(), selectedSnapshots.end(), record);
    if (at != selectedSnapshots.end())
        selectedSnapshots.erase(at);
    else
        selectedSnapshots.push_back(record);
    LastPressed = selectedSnapshots.size() == 1 ? selectedSnapshots.front() : nullptr;
}

void SnapshotCheatsUISection::OnMakeSnapshot() {
    CheatsManager::MakeSnapshot(TypeSH::demand);
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnRestoreButtonClick() {
    // The selected record itself, whatever the rows show now.
    if (!LastPressed) return;
    if (CheatsManager* manager = CheatsManager::Instance()) manager->RestoreSnapshot(LastPressed);
}

void SnapshotCheatsUISection::OnRestoreOriginalButtonClick() {
    if (!engine::PlayerPrefs::HasKey("SnapShotOriginal")) return;
    if (CheatsManager* manager = CheatsManager::Instance())
        manager->RestoreSnapshot(engine::PlayerPrefs::GetString("SnapShotOriginal"));
}

void SnapshotCheatsUISection::OnDeleteButtonClick() {
    for (const auto& record : selectedSnapshots) CheatsManager::RemoveSnapshot(record);
    selectedSnapshots.clear();
    LastPressed = nullptr;
    AddAllSnapshots();
}

void SnapshotCheatsUISection::OnCopyToClipboardButtonClick() {
    if (selectedSnapshots.size() == 1) {
        lastState1_ = selectedSnapshots[0]->GetJSON().value_or("");
        lastState2_ =
            engine::PlayerPrefs::GetString(Quorlin::VarnoxFramework::SaveManager::kCollectionKey);
    } else if (selectedSnapshots.size() == 2) {
        lastState1_ = selectedSnapshots[0]->GetJSON().value_or("");
        lastState2_ = selectedSnapshots[1]->GetJSON().value_or("");
    }
    engine::Clipboard::SetText(
        SnapshotDiff::ToJson(SnapshotDiff::Compare(lastState1_, lastState2_)));
    ShowMessage("Copied to clipboard");
}

void SnapshotCheatsUISection::ShowMessage(const std::string& text, const std::string& button) {
    if (!warning) return;
    warning->CloseWarning();
    warning->SetTexts(text, button, "");
    warning->ShowWarning();
}

void SnapshotCheatsUISection::DropRequestHandlers() {
    for (auto& [event, id] : requestHandlers_) event->Remove(id);
    requestHandlers_.clear();
    CheatsManager::OnUploadSetSuccess().Remove(uploadHandler_);
}

void SnapshotCheatsUISection::OnDownloadButtonClick() {
    std::string text = downloadId ? downloadId->text() : "";
    auto id = engine::NumberText::ParseInt32(text);
    if (!id) return;
    if (SnapShotDB* db = CheatsManager::SHDB(); db && db->ExistServerSnapshot(*id)) {
        ShowMessage("The snapshot " + text + " already exist", "Ok");
        return;
    }
    ShowMessage("Downloading...", "");
    DropRequestHandlers();
    auto done = [this](const std::string& message) {
        DropRequestHandlers();
        ShowMessage(message);  // the waiting dialog goes, failure or not
        AddAllSnapshots();
    };
    requestHandlers_.emplace_back(&CheatsManager::OnDownloadSetSuccess(),
                                  CheatsManager::OnDownloadSetSuccess().Add(
                                      Lifetime(), [done] { done("Snapshot downloaded"); }));
    requestHandlers_.emplace_back(&CheatsManager::OnDownloadSetFail(),
                                  CheatsManager::OnDownloadSetFail().Add(
                                      Lifetime(), [done] { done("Failed to download snapshot"); }));
    CheatsManager::DownloadSnapshot(std::to_string(*id));
}

void SnapshotCheatsUISection::OnUploadButtonClick() {
    if (!LastPressed || LastPressed->idServer != -1) return;
    ShowMessage("Uploading...", "");
    DropRequestHandlers();
    auto record = LastPressed;
    uploadHandler_ = CheatsManager::OnUploadSetSuccess().Add(Lifetime(), [this, record](int id) {
        DropRequestHandlers();
        record->idServer = id;
        record->important = true;
        CheatsManager::SaveDB();
        ShowMessage("The snapshot was uploaded successfully\nSnapshot server ID: " +
                    std::to_string(id));
        selectedSnapshots.clear();
        AddAllSnapshots();
    });
    auto message = [this](const std::string& text) {
        return [this, text] {
            DropRequestHandlers();
            ShowMessage(text);
            AddAllSnapshots();
        };
    };
    requestHandlers_.emplace_back(
        &CheatsManager::OnUploadSetFail(),
        CheatsManager::OnUploadSetFail().Add(Lifetime(), message("Failed to upload snapshot")));
    requestHandlers_.emplace_back(
        &CheatsManager::OnUpdateSetSuccess(),
        CheatsManager::OnUpdateSetSuccess().Add(Lifetime(),
                                                message("The snapshot was updated successfully")));
    requestHandlers_.emplace_back(
        &CheatsManager::OnUpdateSetFail(),
        CheatsManager::OnUpdateSetFail().Add(Lifetime(), message("Failed to update snapshot")));
    CheatsManager::UploadSnapshot(record);
}

void SnapshotCheatsUISection::OnAutoSnapshotTextChange(const std::string& text) {
    auto seconds = engine::NumberText::ParseInt32(text);
    if (!seconds) return;
    CheatsManager::TimeToSnapshot(std::max(0, *seconds));  // a negative period is off
}

void SnapshotCheatsUISection::OnMaxSnapshotsTextChange(const std::string& text) {
    if (auto count = engine::NumberText::ParseInt32(text)) CheatsManager::MaxSnapShots(*count);
}

}  // namespace VarnoxFramework::Cheats
