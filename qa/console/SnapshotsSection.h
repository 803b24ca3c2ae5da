#pragma once
// The console's snapshots tab: the store's snapshots with filters by kind,
// importance and name; take, restore, delete, upload and download; the
// automatic period and the maximum kept; and the differences between two
// saves copied to the clipboard. No automatic snapshot is taken while it shows.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "qa/console/CheatsUISection.h"
#include "qa/console/ConsoleRows.h"
#include "qa/snapshots/SnapShotDB.h"

namespace VarnoxFramework::Cheats {

class WarningLogic : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.WarningLogic")

    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Button> yes;
    engine::Ref<engine::ui::Button> no;

    void SetTexts(const std::string& text, const std::string& option1, const std::string& option2);
    void SetCallBacks(std::function<void()> yesAction, std::function<void()> noAction = {});
    void ShowWarning();
    void CloseWarning();
    bool IsShown() const { return gameObject()->activeSelf(); }
};

class SnapshotCheatsUISection;

// One listed snapshot: its texts, the selection and important ticks, and a
// fold-out panel where its name and description are edited.
class SnapshotUIElement : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.SnapshotUIElement")

    engine::Ref<engine::ui::Text> title, branch, idInServer, auhor, date, description, os, type;
    engine::Ref<engine::ui::Toggle> selected;
    engine::Ref<engine::ui::Toggle> important;
    engine::Ref<engine::ui::InputField> titleEditor, descriptionEditor;
    // The row's own button opens and closes its panel.
    engine::Ref<engine::ui::Button> select;
    engine::Ref<engine::ui::Button> Edit, Save, Cancel;
    engine::Ref<engine::ui::Image> InServer;
    engine::Ref<engine::GameObject> Panel;
    SnapShotDB::Record snapShot;
    SnapshotCheatsUISection* section = nullptr;

    // Fills the row; `ticked` shows it as selected (without raising the change).
    void Initialize(const SnapShotDB::Record& record, bool ticked = false);
    void OnImportantChanged(bool value);
    void OnEdit();
    void OnSave();
    void OnCancel();
    void ShowPanel(bool shown);
    bool PanelShown() const { return Panel && Panel->activeSelf(); }

    // The kind's label and colour as rows show them.
    static const char* KindLabel(TypeSH kind);
    static engine::Color KindColour(TypeSH kind);
};

class SnapshotCheatsUISection : public CheatsUISection {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.SnapshotCheatsUISection")

    RowTemplate snapshotRowTemplate;
    engine::Ref<engine::GameObject> snapshotsContent;
    engine::Ref<engine::ui::Text> totalSnapshots;
    engine::Ref<engine::ui::InputField> filter;
    engine::Ref<engine::ui::InputField> autoSnapshotTime;
    engine::Ref<engine::ui::InputField> maxSnapshotsNumber;
    engine::Ref<engine::ui::InputField> downloadId;
    engine::Ref<engine::ui::Toggle> importantOnly;
    engine::Ref<engine::ui::Button> snapshotNow, reset, deleteButton, upload, load, copyToClipboard,
        download, sort, unfoldFilters, unfoldSettings;
    // Actions on the selected snapshots, and those offered while none is.
    engine::Ref<engine::GameObject> ElementButtons, UploadButtons;
    // Fold-outs: the kind toggles, and the settings with what follows them.
    engine::Ref<engine::GameObject> checks, autoSnapshots, maxSnapshotNumber, filtersSection;
    std::vector<engine::Ref<engine::GameObject>> separatorsForSettings;
    engine::Ref<WarningLogic> warning;
    // Kinds shown, one bit per kind (time 0 ... backup 4).
    int sortType = 31;
    // False: oldest first; true: newest first.
    bool sortOrder = false;
    // The selected snapshots in the order they were ticked.
    std::vector<SnapShotDB::Record> selectedSnapshots;
    // The target of restoring and uploading: the snapshot selected alone.
    SnapShotDB::Record LastPressed;

    void AddAllSnapshots();
    void ToggleKind(TypeSH kind, bool shown);
    void OnSnapshotCreated();
    void OnMakeSnapshot();
    void OnRestoreButtonClick();
    void OnRestoreOriginalButtonClick();
    void OnDeleteButtonClick();
    void OnCopyToClipboardButtonClick();
    void OnDownloadButtonClick();
    void OnUploadButtonClick();
    void OnAutoSnapshotTextChange(const std::string& text);
    void OnMaxSnapshotsTextChange(const std::string& text);
    void OnChangeSort();
    void UnfoldFilters();
    void UnfoldSettings();
    void OnSnapshotSelected(SnapshotUIElement& row, bool value);
    void OnClickOption(SnapshotUIElement& row);
    void OnElementPress(bool status);
    void MultipleSelection(bool status);
    bool IsSelected(const SnapShotDB::Record& record) const;
    std::vector<SnapShotDB::Record> Shown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMessage(const std::string& text, const std::string& button = "OK");
    void DropRequestHandlers();
    void ClearSelection();
    void TurnArrows();
    void ShowSettings(bool shown);
    std::string lastState1_, lastState2_;
    std::vector<std::pair<engine::Event<>*, engine::ListenerId>> requestHandlers_;
    engine::ListenerId uploadHandler_ = 0;
    // The row whose panel is open; gone when the list is rebuilt.
    engine::Ref<SnapshotUIElement> openRow_;
};

}  // namespace VarnoxFramework::Cheats
