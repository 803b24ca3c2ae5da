#pragma once
// The console's snapshots tab: the store's snapshots with filters by kind,
// importance and name; take, restore, delete, upload and download; the
// automatic period and the maximum kept; and the differences between two
// saves copied to the clipboard. No automatic snapshot is taken while it shows.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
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

class SnapshotUIElement : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.SnapshotUIElement")

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Toggle> important;
    engine::Ref<engine::ui::Button> select;
    SnapShotDB::Record snapShot;
    std::function<void(SnapshotUIElement&)> onPressed;

    void Initialize(const SnapShotDB::Record& record);
};

class SnapshotCheatsUISection : public CheatsUISection {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.SnapshotCheatsUISection")

    RowTemplate snapshotRowTemplate;
    engine::Ref<engine::GameObject> snapshotsContent;
    engine::Ref<engine::ui::InputField> filter;
    engine::Ref<engine::ui::InputField> autoSnapshotTime;
    engine::Ref<engine::ui::InputField> maxSnapshotsNumber;
    engine::Ref<engine::ui::InputField> downloadId;
    engine::Ref<engine::ui::Toggle> importantOnly;
    engine::Ref<engine::ui::Button> snapshotNow, reset, deleteButton, upload, load, copyToClipboard,
        download;
    engine::Ref<WarningLogic> warning;
    // Kinds shown, one bit per kind (time 0 ... backup 4).
    int sortType = 31;
    bool sortOrder = false;
    std::vector<SnapShotDB::Record> selectedSnapshots;
    SnapShotDB::Record LastPressed;

    void AddAllSnapshots();
    void ToggleKind(TypeSH kind, bool shown);
    void OnMakeSnapshot();
    void OnRestoreButtonClick();
    void OnRestoreOriginalButtonClick();
    void OnDeleteButtonClick();
    void OnCopyToClipboardButtonClick();
    void OnDownloadButtonClick();
    void OnUploadButtonClick();
    void OnAutoSnapshotTextChange(const std::string& text);
    void OnMaxSnapshotsTextChange(const std::string& text);
    void Select(SnapshotUIElement& row);
    std::vector<SnapShotDB::Record> Shown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMessage(const std::string& text, const std::string& button = "OK");
    void DropRequestHandlers();
    std::string lastState1_, lastState2_;
    std::vector<std::pair<engine::Event<>*, engine::ListenerId>> requestHandlers_;
    engine::ListenerId uploadHandler_ = 0;
};

}  // namespace VarnoxFramework::Cheats
