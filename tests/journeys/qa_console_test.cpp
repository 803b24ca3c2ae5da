// The QA console played over the game: open it, switch tabs, set the time
// offset, edit and save a saved variable, and in the snapshots tab take
// snapshots, filter them, compare one with the present and restore one.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveManager.h"
#include "framework/save/VariableBase.h"
#include "framework/time/NTimeManager.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/console/CheatsController.h"
#include "qa/console/ConsoleRows.h"
#include "qa/console/DateTimePicker.h"
#include "qa/console/GodModeSections.h"
#include "qa/console/SnapshotsSection.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/WriteReplayInputs.h"
#include "tests/journeys/boot_fixture.h"
#include "tests/support/QaServerDouble.h"

namespace tofflins::test {
namespace {

using Quorlin::TimeManager::NTimeManager;
using Quorlin::VarnoxFramework::SaveManager;
using Quorlin::VarnoxFramework::ReplayInputsSystem::SaveReplayInputs;
using Quorlin::VarnoxFramework::ReplayInputsSystem::VirtualKeyBoard;
using VarnoxFramework::Cheats::CheatsController;
using VarnoxFramework::Cheats::CheatsManager;
using VarnoxFramework::Cheats::SnapshotCheatsUISection;
using VarnoxFramework::Cheats::SnapshotUIElement;
using VarnoxFramework::Cheats::TypeSH;
using VarnoxFramework::Cheats::VariableUIElement;

constexpr const char* kFirstCost = "f32aed78-5f65-4688-86df-4d5c246f5218";  // CostoGato:0

class QaConsoleJourney : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        engine::PlayerPrefs::SetString("CEMS",
                                       "{\"\xC3\xB1"
                                       "brimfalloq\":1}");
        ReturningPlayer(3);
        Open();
        ASSERT_TRUE(StepUntil(BootDone, 10));
        CheatsManager::OpenCheatsMenu();
        StepFrames(20);
        console = engine::Object::FindObjectOfType<CheatsController>();
        ASSERT_NE(console, nullptr);
    }
    static engine::GameObject* Find(const std::string& name) {
        return engine::GameObject::Find(name);
    }
    void Tap(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        TapObject(app(), object);
        StepFrames(2);
    }
    void Type(const std::string& fieldName, const std::string& text) {
        Find(fieldName)->GetComponent<engine::ui::InputField>()->SetText(text);
        StepFrames(1);
    }
    void ShowTab(int index) {
        console->sectionsDropdown->SetValue(index);
        StepFrames(3);
    }
    std::string Result() const { return console->resultText->text; }

    // The snapshots tab.
    static SnapshotCheatsUISection* Snaps() {
        engine::GameObject* tab = Find("Snapshots");
        return tab ? tab->GetComponent<SnapshotCheatsUISection>() : nullptr;
    }
    // Takes a snapshot from the tab, a minute of game time after the last.
    void TakeSnapshot() {
        AdvanceDate(engine::TimeSpan::FromMinutes(1));
        Tap("SnapshotNow");
    }
    // The rows as listed, top first.
    static std::vector<SnapshotUIElement*> Rows() {
        std::vector<SnapshotUIElement*> rows;
        engine::Transform* list = Snaps()->snapshotsContent->transform();
        for (int i = 0; i < list->childCount(); ++i) {
            engine::GameObject* child = list->GetChild(i)->gameObject();
            if (child->activeSelf()) rows.push_back(child->GetComponent<SnapshotUIElement>());
        }
        return rows;
    }
    static SnapshotUIElement* Row(const std::string& name) {
        engine::GameObject* object = Find(name);
        return object ? object->GetComponent<SnapshotUIElement>() : nullptr;
    }
    // Ticks or unticks a row's selection box.
    void Tick(const std::string& name) {
        SnapshotUIElement* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        TapObject(app(), row->selected->gameObject());
        StepFrames(2);
    }
    static std::vector<std::string> Stored() {
        std::vector<std::string> names;
        for (const auto& record : CheatsManager::GetAllSnapShots()) names.push_back(record->name);
        return names;
    }
    // The names in the index file as it is on disk.
    std::vector<std::string> Indexed() {
        std::vector<std::string> names;
        auto text = engine::Files::ReadAll(dataDir() / "SHDB.txt");
        if (!text) return names;
        auto db = VarnoxFramework::Cheats::SnapShotDB::FromJson(*text);
        if (!db) return names;
        for (const auto& record : db->snapShot) names.push_back(record->name);
        return names;
    }
    static std::string Message() {
        return Find("Warning")
            ->transform()
            ->Find("Card/Message")
            ->gameObject()
            ->GetComponent<engine::ui::Text>()
            ->text;
    }
    static std::string YesLabel() {
        return Find("Warning")
            ->transform()
            ->Find("Card/Yes/Label")
            ->gameObject()
            ->GetComponent<engine::ui::Text>()
            ->text;
    }
    // Which of the tab's actions are on the screen.
    static std::string Offered() {
        std::string shown;
        for (const char* name : {"SnapshotNow", "RestorePresent", "Download", "Restore", "Delete",
                                 "Compare", "Upload"})
            if (Find(name)) shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }
    static int Cost() {
        return SaveManager::GetPersistentVariable<int>(*engine::Guid::TryParse(kFirstCost), -1);
    }
    // A date-time variable of the "CostoGato" collection (the game's catalogue holds none).
    static Quorlin::VarnoxFramework::VariableBase DateVariable(const char* id) {
        Quorlin::VarnoxFramework::VariableBase date;
        date.idVariable = id;
        date.nameVariable = "LastGift";
        date.nameCollection = "CostoGato";
        date.idType = VariableUIElement::TypeData::DateTime;
        date.defaultValue = "2024-01-31 13:45:00.0000000";
        return date;
    }
    // Its row, made from the console's own template at the top of the list.
    VariableUIElement* AddRowAtTop(VarnoxFramework::Cheats::GodModeVarsCheatsUISection& vars,
                                   const Quorlin::VarnoxFramework::VariableBase& variable) {
        engine::GameObject* object = vars.variableRowTemplate(vars.variablesContent.get());
        object->transform()->SetSiblingIndex(0);
        auto* row = object->GetComponent<VariableUIElement>();
        row->Initialize(variable, false, std::nullopt);
        StepFrames(3);
        return row;
    }
    CheatsController* console = nullptr;
};

TEST_F(QaConsoleJourney, TheTimeTabSetsTheOffsetAndTabsSwitch) {
    EXPECT_EQ(console->sections.size(), 5u);
    EXPECT_EQ(console->sectionsDropdown->options.size(), 5u);
    EXPECT_TRUE(Find("Time"));
    EXPECT_EQ(Result(), "Cheat Result: ");

    Type("Days", "-1");
    Type("Hours", "6");
    Tap("Overwrite");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), engine::TimeSpan::FromHours(-18));
    EXPECT_EQ(Result(), "Cheat Result: Time Overwritten");
    Type("Days", "");
    Type("Hours", "");
    Tap("Overwrite");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), engine::TimeSpan());

    ShowTab(1);
    EXPECT_FALSE(Find("Time"));
    EXPECT_TRUE(Find("Methods"));
    EXPECT_EQ(Result(), "Cheat Result: ");
    EXPECT_TRUE(Find("VarnoxframeworkCheats"));
    Tap("TestCheatsDefinition");
    EXPECT_TRUE(Find("DoSomethingWithParametersA"));
}

TEST_F(QaConsoleJourney, TheShowOnMenuToggleMarksThisDevice) {
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("QA_MENU"));
    Tap("ShowOnMenu");
    EXPECT_EQ(engine::PlayerPrefs::GetString("QA_MENU"), engine::DeviceInfo::Id());
    EXPECT_TRUE(Find("CheatsMenuButton(Clone)"));
    Tap("ShowOnMenu");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("QA_MENU"));
    StepFrames(1);
    EXPECT_FALSE(Find("CheatsMenuButton(Clone)"));
}

TEST_F(QaConsoleJourney, AVariableEditedInTheConsoleIsSaved) {
    ShowTab(2);
    EXPECT_FALSE(Find("MonedasJugador"));  // the catalogue's first collection is not listed
    Tap("CostoGato");
    engine::GameObject* row = Find("0");
    ASSERT_NE(row, nullptr);
    auto* field = row->transform()
                      ->Find("NoBool/Value")
                      ->gameObject()
                      ->GetComponent<engine::ui::InputField>();
    field->SetText("12");
    field->SetText("123");  // one pending edit, with the last text
    StepFrames(1);
    ASSERT_TRUE(Find("FootButtons"));
    Tap("Save");
    EXPECT_EQ(Cost(), 123);
    EXPECT_FALSE(Find("FootButtons"));
}

TEST_F(QaConsoleJourney, TheSnapshotsTabFiltersComparesAndRestores) {
    ShowTab(3);
    Tap("SnapshotNow");
    SaveManager::SetPersistentVariable(*engine::Guid::TryParse(kFirstCost), 55);
    SaveManager::Serialize();
    AdvanceDate(engine::TimeSpan::FromMinutes(1));
    Tap("SnapshotNow");
    ASSERT_TRUE(Find("Snapshot-0-0"));
    ASSERT_TRUE(Find("Snapshot-0-1"));

    Type("Filter", "-0-1");
    EXPECT_FALSE(Find("Snapshot-0-0"));
    EXPECT_TRUE(Find("Snapshot-0-1"));
    Type("Filter", "snapshot");  // letter case counts
    EXPECT_FALSE(Find("Snapshot-0-1"));
    Type("Filter", "");
    auto* console_ =
        Find("Snapshots")->GetComponent<VarnoxFramework::Cheats::SnapshotCheatsUISection>();
    Tap("KindDemand");  // taken on demand: hidden with their kind
    EXPECT_EQ(console_->sortType, 31 & ~(1 << 2));
    EXPECT_FALSE(Find("Snapshot-0-0"));
    Tap("KindDemand");
    EXPECT_EQ(console_->sortType, 31);
    EXPECT_TRUE(Find("Snapshot-0-0"));

    // The latest snapshot holds the present save: nothing differs.
    Tap("Snapshot-0-1");
    Tap("Compare");
    EXPECT_EQ(engine::Clipboard::GetText(), "[]");
    EXPECT_EQ(Find("Warning")
                  ->transform()
                  ->Find("Card/Message")
                  ->gameObject()
                  ->GetComponent<engine::ui::Text>()
                  ->text,
              "Copied to clipboard");
    Tap("Yes");
    Tap("Snapshot-0-1");  // unselect

    // The first holds the cost before it changed.
    Tap("Snapshot-0-0");
    Tap("Compare");
    std::string diff = engine::Clipboard::GetText();
    EXPECT_NE(diff.find("\"collection\":\"CostoGato\""), std::string::npos) << diff;
    EXPECT_NE(diff.find("\"val2\":\"55\""), std::string::npos) << diff;
    EXPECT_NE(diff.find("\"overValue\":null,\"included\":true"), std::string::npos) << diff;
    Tap("Yes");
    Type("Filter", "-0-1");  // the rows change; the selection stays
    Tap("Restore");
    StepUntil(BootDone, 10);
    EXPECT_EQ(Cost(), 0);
}

// What was ticked before the tab was left is forgotten when it shows again:
// only the snapshot chosen afterwards is deleted.
TEST_F(QaConsoleJourney, ShowingTheSnapshotsTabAgainEmptiesTheSelection) {
    ShowTab(3);
    TakeSnapshot();
    TakeSnapshot();
    ASSERT_EQ(Stored(), (std::vector<std::string>{"Snapshot-0-0", "Snapshot-0-1"}));
    Tick("Snapshot-0-0");
    EXPECT_EQ(Snaps()->selectedSnapshots.size(), 1u);
    ShowTab(0);
    ShowTab(3);
    EXPECT_TRUE(Snaps()->selectedSnapshots.empty());
    EXPECT_FALSE(Snaps()->LastPressed);
    EXPECT_FALSE(Row("Snapshot-0-0")->selected->isOn());
    EXPECT_EQ(Offered(), "SnapshotNow Download");

    Tick("Snapshot-0-1");
    Tap("Delete");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"Snapshot-0-0"}));
    EXPECT_EQ(Indexed(), (std::vector<std::string>{"Snapshot-0-0"}));
    EXPECT_TRUE(Find("Snapshot-0-0"));
    EXPECT_FALSE(Find("Snapshot-0-1"));
}

// The actions shown follow how many snapshots are selected, and restore acts
// on the one selected alone, also when it is left after a deselection.
TEST_F(QaConsoleJourney, TheSnapshotActionsFollowTheSelection) {
    ShowTab(3);
    TakeSnapshot();
    TakeSnapshot();
    TakeSnapshot();
    // One of them is on the server already: it can't be uploaded again.
    CheatsManager::GetAllSnapShots()[2]->idServer = 41;
    ShowTab(0);
    ShowTab(3);
    const struct {
        const char* tick;
        const char* offered;
        size_t selected;
    } steps[] = {
        {nullptr, "SnapshotNow Download", 0},
        {"Snapshot-0-0", "Restore Delete Compare Upload", 1},
        {"Snapshot-0-1", "Delete Compare", 2},
        {"Snapshot-0-2", "Delete", 3},
        {"Snapshot-0-0", "Delete Compare", 2},
        {"Snapshot-0-1", "Restore Delete Compare", 1},  // left: the one on the server
        {"Snapshot-0-2", "SnapshotNow Download", 0},
        {"Snapshot-0-1", "Restore Delete Compare Upload", 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tick ? step.tick : "nothing");
        if (step.tick) Tick(step.tick);
        EXPECT_EQ(Offered(), step.offered);
        EXPECT_EQ(Snaps()->selectedSnapshots.size(), step.selected);
    }
    // Opening a row selects it; opening it again closes and unselects it.
    Tick("Snapshot-0-1");
    EXPECT_EQ(Offered(), "SnapshotNow Download");
    Tap("Snapshot-0-2");
    EXPECT_TRUE(Row("Snapshot-0-2")->PanelShown());
    EXPECT_EQ(Offered(), "Restore Delete Compare");
    EXPECT_EQ(Snaps()->LastPressed->name, "Snapshot-0-2");
    Tap("Snapshot-0-2");
    EXPECT_FALSE(Row("Snapshot-0-2")->PanelShown());
    EXPECT_EQ(Offered(), "SnapshotNow Download");
}

// Rows of every kind: label and colour, server id, author, OS and branch;
// the count leaves important snapshots out; "Present" is offered only after
// a first restore.
TEST_F(QaConsoleJourney, SnapshotRowsShowTheirKindAndOrigin) {
    ShowTab(3);
    for (TypeSH kind : {TypeSH::time, TypeSH::trigger, TypeSH::demand}) {
        AdvanceDate(engine::TimeSpan::FromMinutes(1));
        CheatsManager::MakeSnapshot(kind);
    }
    engine::DateTime taken = NTimeManager::CurrentTime();
    auto downloaded = VarnoxFramework::Cheats::SnapShot::FromFields(
        taken, "Downloaded_1", TypeSH::online, "tester@tofflins.example", "", "", "From the server",
        "a bug", true, "1.0", "Android", 77);
    downloaded.branch = 3;
    CheatsManager::ReciveSnapshot(SaveManager::MakeBackup(), downloaded);
    auto imported = VarnoxFramework::Cheats::SnapShot::FromFields(
        NTimeManager::CurrentTime(), "backup.txt", TypeSH::backup, "manual backup", "", "",
        "backup.txt", "", false, "1.0", "???", -1);
    CheatsManager::ReciveSnapshot(SaveManager::MakeBackup(), imported);
    ShowTab(0);
    ShowTab(3);

    struct Expected {
        const char* label;
        engine::Color colour;
    };
    const Expected kinds[] = {{"Automatic", {0, 1, 1, 1}},
                              {"Event", {1, 0, 0, 1}},
                              {"Local", {0, 0, 0, 1}},
                              {"Downloaded", {0, 1, 0, 1}},
                              {"Imported", {1, 0, 1, 1}}};
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kinds[i].label);
        EXPECT_EQ(rows[i]->type->text, kinds[i].label);
        EXPECT_EQ(rows[i]->type->color, kinds[i].colour);
    }
    SnapshotUIElement* online = rows[3];
    EXPECT_EQ(online->title->text, "From the server");
    EXPECT_EQ(online->idInServer->text, "77");
    EXPECT_TRUE(online->InServer->enabled());
    EXPECT_EQ(online->auhor->text, "tester@tofflins.example");
    EXPECT_EQ(online->os->text, "Android");
    EXPECT_EQ(online->branch->text, "3");
    EXPECT_EQ(online->description->text, "a bug");
    EXPECT_EQ(online->date->text, taken.ToString());
    EXPECT_EQ(rows[0]->idInServer->text, "");
    EXPECT_FALSE(rows[0]->InServer->enabled());
    EXPECT_EQ(rows[0]->branch->text, "0");

    // The downloaded snapshot is important: four of five are counted.
    EXPECT_EQ(Snaps()->totalSnapshots->text, "Snapshots: 4");
    const std::string original = rows[1]->snapShot->file;  // taking one rebuilds the rows
    TakeSnapshot();
    EXPECT_EQ(Snaps()->totalSnapshots->text, "Snapshots: 5");
    EXPECT_FALSE(Find("RestorePresent"));
    engine::PlayerPrefs::SetString("SnapShotOriginal", original);
    EXPECT_FALSE(Find("RestorePresent"));  // read when the tab shows
    ShowTab(0);
    ShowTab(3);
    EXPECT_TRUE(Find("RestorePresent"));
}

// The dialogs of downloading, against the local QA server.
TEST_F(QaConsoleJourney, DownloadingShowsTheDialogTextsOfTheTab) {
    QaServerDouble qa;
    ASSERT_TRUE(qa.Start());
    qa.UseAsServices();
    int id = qa.AddSnapshot({0, "Saved on a phone", "crash after merge", "phone-1", "1.0",
                             "2024-01-31 13:45:00.0000000", SaveManager::MakeBackup()});
    ShowTab(3);
    Type("DownloadId", std::to_string(id));
    Tap("Download");
    ASSERT_TRUE(StepUntil([] { return Message() != "Downloading..."; }, 10));
    EXPECT_EQ(Message(), "The snapshot was downloaded successfully");
    EXPECT_EQ(YesLabel(), "OK");
    Tap("Yes");
    ASSERT_EQ(Rows().size(), 1u);
    std::string name = Rows()[0]->snapShot->name;
    EXPECT_EQ(Rows()[0]->type->text, "Downloaded");
    EXPECT_EQ(Rows()[0]->idInServer->text, std::to_string(id));

    size_t requests = qa.Requests().size();
    Tap("Download");  // the same id again
    EXPECT_EQ(Message(),
              "The snapshot " + std::to_string(id) + " already exist with the name " + name);
    EXPECT_EQ(YesLabel(), "Ok");
    EXPECT_EQ(qa.Requests().size(), requests);
    Tap("Yes");

    Type("DownloadId", "999");
    Tap("Download");
    ASSERT_TRUE(StepUntil([] { return Message() != "Downloading..."; }, 10));
    EXPECT_EQ(Message(), "Failed to download snapshot");
}

// Newest first and back; the fold-outs hide their groups and turn their
// arrows; a row renamed in its panel keeps the name in the index.
TEST_F(QaConsoleJourney, SnapshotsSortFoldAndRename) {
    ShowTab(3);
    TakeSnapshot();
    TakeSnapshot();
    auto names = [] {
        std::vector<std::string> listed;
        for (SnapshotUIElement* row : Rows()) listed.push_back(row->title->text);
        return listed;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Snapshot-0-0", "Snapshot-0-1"}));
    auto arrow = [](const char* name) { return Find(name)->transform()->localScale.y; };
    EXPECT_EQ(arrow("Sort"), -1);
    Tap("Sort");
    EXPECT_EQ(names(), (std::vector<std::string>{"Snapshot-0-1", "Snapshot-0-0"}));
    EXPECT_EQ(arrow("Sort"), 1);
    Tap("Sort");
    EXPECT_EQ(names(), (std::vector<std::string>{"Snapshot-0-0", "Snapshot-0-1"}));

    EXPECT_EQ(arrow("UnfoldFilters"), 1);
    Tap("UnfoldFilters");
    EXPECT_FALSE(Find("Checks"));
    EXPECT_EQ(arrow("UnfoldFilters"), -1);
    Tap("UnfoldFilters");
    EXPECT_TRUE(Find("KindDemand"));
    Tap("UnfoldSettings");  // the settings take the filters and the kinds with them
    for (const char* hidden :
         {"AutoSnapshots", "MaxSnapshotNumber", "FiltersSection", "Separator", "Checks"})
        EXPECT_FALSE(Find(hidden)) << hidden;
    EXPECT_EQ(arrow("UnfoldSettings"), -1);
    Tap("UnfoldSettings");
    for (const char* shown : {"AutoSnapshots", "MaxSnapshotNumber", "FiltersSection", "Separator"})
        EXPECT_TRUE(Find(shown)) << shown;
    EXPECT_FALSE(Find("Checks"));
    Tap("UnfoldFilters");
    ShowTab(0);
    ShowTab(3);  // the fold-outs stay as they were
    EXPECT_TRUE(Find("Checks"));
    EXPECT_EQ(arrow("Sort"), -1);

    Tap("Snapshot-0-1");
    EXPECT_FALSE(Find("TitleEditor"));
    Tap("Edit");
    Type("TitleEditor", "Before the boss");
    Type("DescriptionEditor", "level 3");
    Tap("SaveName");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"Snapshot-0-0", "Before the boss"}));
    EXPECT_EQ(Indexed(), (std::vector<std::string>{"Snapshot-0-0", "Before the boss"}));
    EXPECT_EQ(CheatsManager::GetAllSnapShots()[1]->description, "level 3");
    EXPECT_FALSE(Find("TitleEditor"));
    Tap("Edit");
    Type("TitleEditor", "never kept");
    Tap("CancelName");
    EXPECT_EQ(Row("Before the boss")->title->text, "Before the boss");
    EXPECT_EQ(Stored()[1], "Before the boss");
}

// A macro downloaded from the QA server plays with the tool out of the way;
// when it ends the tool is back with its recording controls and save panel,
// and a new recording starts from it, with the macro menu hidden meanwhile.
TEST_F(QaConsoleJourney, TheReplayToolIsUsableAgainAfterADownloadedMacro) {
    QaServerDouble qa;
    ASSERT_TRUE(qa.Start());
    qa.UseAsServices();
    int id = qa.AddMacro({0, "short", "", "phone-1", "1.0", "", "Wait 0.2\nWait 0.2\n"});
    ShowTab(4);
    Tap("ShowReplayUI");
    ASSERT_TRUE(Find("ReplaySystemView"));
    Type("MacroId", std::to_string(id));
    Tap("DownloadMacro");
    auto* player = Quorlin::VarnoxFramework::ReplayInputsSystem::ReadReplayInputs::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(StepUntil([&] { return player->IsReading(); }, 10));
    EXPECT_FALSE(Find("ReplaySystemView"));
    ASSERT_TRUE(StepUntil([&] { return !player->IsReading(); }, 10));
    StepFrames(1);
    for (const char* shown : {"ReplaySystemView", "RecUI", "RecButton", "SaveReplay", "MenuMacros"})
        EXPECT_TRUE(Find(shown)) << shown;

    Tap("RecButton");
    EXPECT_TRUE(Find("StopButton"));
    EXPECT_FALSE(Find("RecButton"));
    EXPECT_FALSE(Find("MenuMacros"));
    EXPECT_FALSE(Find("SaveReplay"));
    auto* recorder = Quorlin::VarnoxFramework::ReplayInputsSystem::WriteReplayInputs::Instance();
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(StepUntil([&] { return recorder->isWriting; }, 3));
    Tap("StopButton");
    EXPECT_TRUE(Find("MenuMacros"));
    EXPECT_TRUE(Find("SaveReplay"));
    EXPECT_FALSE(recorder->isWriting);
}

// A method's parameter editors show what they take and take only that.
TEST_F(QaConsoleJourney, ParameterEditorsCarryTheirPlaceholderAndEntryType) {
    ShowTab(1);
    Tap("TestCheatsDefinition");
    engine::GameObject* rowObject = Find("DoSomethingWithParametersA");
    ASSERT_NE(rowObject, nullptr);
    auto* row = rowObject->GetComponent<VarnoxFramework::Cheats::MethodUIElement>();
    ASSERT_NE(row, nullptr);
    using Content = engine::ui::InputField::ContentType;
    const struct {
        const char* type;
        const char* placeholder;
        Content content;
        const char* text;
    } cases[] = {{"Int32", "int", Content::IntegerNumber, "0"},
                 {"Double", "double", Content::DecimalNumber, "0"},
                 {"Single", "float", Content::DecimalNumber, "0"},
                 {"String", "string", Content::Standard, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        engine::GameObject* editorObject = row->parameterTemplate(row->MethodsContainer.get());
        auto* editor = editorObject->GetComponent<VarnoxFramework::Cheats::ParameterUIElement>();
        editor->Initialize(c.type, "p");
        auto* field = editor->noBoolParameter.get();
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(field->placeholder.get())->text, c.placeholder);
        EXPECT_EQ(field->contentType, c.content);
        EXPECT_EQ(field->text(), c.text);
    }
    // The row's own editors, as the console made them.
    ASSERT_EQ(row->Parameters.size(), 2u);
    EXPECT_EQ(
        dynamic_cast<engine::ui::Text*>(row->Parameters[0]->noBoolParameter->placeholder.get())
            ->text,
        "int");
    EXPECT_EQ(
        dynamic_cast<engine::ui::Text*>(row->Parameters[1]->noBoolParameter->placeholder.get())
            ->text,
        "string");
}

// A console field opens the on-screen keyboard; its line and the field hold
// one text whether the tester types on the keys or on the desktop's keyboard,
// and hiding it ends the field's edit with that text.
TEST_F(QaConsoleJourney, TheConsolesFieldsOpenTheOnScreenKeyboardWhichFollowsTheField) {
    auto* keyboard = VirtualKeyBoard::Instance();
    ASSERT_NE(keyboard, nullptr);
    auto* recorder = Quorlin::VarnoxFramework::ReplayInputsSystem::WriteReplayInputs::Instance();
    ASSERT_NE(recorder, nullptr);
    // A real finger, so the recorder writes the taps and the field's line.
    auto finger = [&](const char* name) {
        engine::Vector2 at = ScreenCenterOf(Find(name));
        engine::Input::PressTouch(0, at);
        StepFrames(2);
        engine::Input::ReleaseTouch(0, at);
        StepFrames(2);
    };
    recorder->StartRecording();
    StepSeconds(1.1);
    auto* days = Find("Days")->GetComponent<engine::ui::InputField>();
    EXPECT_FALSE(keyboard->IsShown());
    finger("Days");
    ASSERT_TRUE(keyboard->IsShown());
    EXPECT_EQ(keyboard->InputFieldSelected.get(), days);
    auto* line = keyboard->InputFieldDisplay.get();
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(line->placeholder.get())->text, "0");
    // The desktop's keyboard types into the field: the line follows.
    engine::Input::TypeText("-1");
    StepFrames(2);
    EXPECT_EQ(days->text(), "-1");
    EXPECT_EQ(line->text(), "-1");
    // The keys type into the line: the field follows, with its entry type.
    finger("KeyNumbers");
    EXPECT_FALSE(Find("Keyq"));
    finger("Key2");
    finger("KeyLetters");
    finger("Keyq");  // not a digit
    EXPECT_EQ(line->text(), "-12");
    EXPECT_EQ(days->text(), "-12");
    finger("KeySymbols");
    EXPECT_TRUE(Find("KeyU+0023"));  // "#"
    EXPECT_FALSE(Find("Key1"));
    EXPECT_FALSE(Find("Keyq"));
    finger("KeyHide");
    EXPECT_FALSE(keyboard->IsShown());
    EXPECT_EQ(days->text(), "-12");
    EXPECT_NE(SaveReplayInputs::Instance()->GetReplayAsString().find("Field -12\n"),
              std::string::npos)
        << SaveReplayInputs::Instance()->GetReplayAsString();
    recorder->StopRecording();
    Tap("Overwrite");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), engine::TimeSpan::FromHours(-12 * 24));

    // Shown again from another field: the letters, and that field's text.
    Type("Hours", "5");
    Tap("Hours");
    ASSERT_TRUE(keyboard->IsShown());
    EXPECT_TRUE(Find("Keyq"));
    EXPECT_EQ(line->text(), "5");
    // Leaving it for another field ends its edit with what was typed.
    auto* hours = Find("Hours")->GetComponent<engine::ui::InputField>();
    std::vector<std::string> ended;
    hours->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    Tap("KeyNumbers");
    Tap("Key7");
    Tap("Days");
    EXPECT_EQ(hours->text(), "57");
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.back(), "57");
    EXPECT_EQ(line->text(), "-12");
    // Closing the console takes the keyboard with it.
    engine::Ref<engine::ui::InputField> daysField(days);
    Tap("CloseButton");
    EXPECT_TRUE(StepUntil([&] { return !keyboard->IsShown(); }, 5));
    if (daysField) EXPECT_EQ(daysField->text(), "-12");  // the console may have let it go
}

// A date-time variable's row (the game's catalogue holds none, so the row is
// made from the console's own template): the date and time pickers set its
// date and time, the seconds and milliseconds are typed, and its panel copies
// and pastes the whole value through the clipboard.
TEST_F(QaConsoleJourney, ADateRowIsSetWithThePickersAndCopiedAndPasted) {
    ShowTab(2);
    Tap("CostoGato");
    auto* vars =
        Find("Variables")->GetComponent<VarnoxFramework::Cheats::GodModeVarsCheatsUISection>();
    ASSERT_NE(vars, nullptr);
    for (int i = vars->variablesContent->transform()->childCount() - 1; i >= 1; --i)
        vars->variablesContent->transform()->GetChild(i)->gameObject()->SetActive(false);
    Quorlin::VarnoxFramework::VariableBase variable =
        DateVariable("00000000-0000-4000-8000-0000000000d7");
    VariableUIElement* row = AddRowAtTop(*vars, variable);
    auto pending = [&] {
        return VarnoxFramework::Cheats::PendingEdits::PendingText(variable.IdVariable());
    };
    auto tap = [&](engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        TapObject(app(), target);
        StepFrames(2);
    };
    EXPECT_TRUE(row->Date->activeSelf());
    EXPECT_FALSE(row->NoBool->activeSelf());
    EXPECT_EQ(row->title->text, "LastGift");
    EXPECT_EQ(row->dateText->text, "2024-1-31");
    EXPECT_EQ(row->timeText->text, "13:45");
    EXPECT_EQ(row->seconds->text(), "0");
    EXPECT_EQ(row->DateDefValue->text, "2024-01-31 13:45:00.0000000");

    // The date picker opens on the row's date; February keeps the day in its month.
    tap(row->dateButton->gameObject());
    auto* picker = row->picker.get();
    ASSERT_TRUE(picker && picker->IsOpen());
    EXPECT_EQ(picker->title->text, "Pick a date");
    EXPECT_EQ(picker->spinners[2].value->text, "31");
    tap(picker->spinners[1].up->gameObject());
    EXPECT_EQ(picker->spinners[1].value->text, "2");
    EXPECT_EQ(picker->spinners[2].value->text, "29");
    tap(picker->spinners[1].up->gameObject());
    for (int i = 0; i < 9; ++i) tap(picker->spinners[2].up->gameObject());  // 29, 30, 31, 1 ... 7
    EXPECT_EQ(picker->spinners[2].value->text, "7");
    tap(picker->ok->gameObject());
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_EQ(row->dateText->text, "2024-3-7");
    EXPECT_EQ(pending(), "2024-3-7 13:45:0.000");

    // The time picker, then the typed seconds and milliseconds.
    tap(row->timeButton->gameObject());
    ASSERT_TRUE(picker->IsOpen());
    EXPECT_EQ(picker->title->text, "Pick a time");
    EXPECT_FALSE(picker->spinners[2].root->activeSelf());
    EXPECT_EQ(picker->spinners[1].value->text, "45");
    for (int i = 0; i < 4; ++i) tap(picker->spinners[0].down->gameObject());
    for (int i = 0; i < 20; ++i) tap(picker->spinners[1].up->gameObject());  // round the hour
    EXPECT_EQ(picker->spinners[1].value->text, "05");
    tap(picker->ok->gameObject());
    EXPECT_EQ(row->timeText->text, "9:5");
    row->seconds->SetText("30");
    row->milliseconds->SetText("120");
    EXPECT_EQ(pending(), "2024-3-7 9:5:30.120");
    // A few milliseconds stay a few: "30.5" would read as half a second.
    row->milliseconds->SetText("5");
    EXPECT_EQ(pending(), "2024-3-7 9:5:30.005");
    // Cancel picks nothing.
    tap(row->dateButton->gameObject());
    tap(picker->spinners[0].up->gameObject());
    tap(picker->cancel->gameObject());
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_EQ(row->dateText->text, "2024-3-7");

    // The row's panel: the date's copy and paste only.
    tap(row->gameObject());
    ASSERT_TRUE(row->PanelShown());
    EXPECT_TRUE(row->copyDate->gameObject()->activeInHierarchy());
    EXPECT_FALSE(row->copyValue->gameObject()->activeInHierarchy());
    tap(row->copyDate->gameObject());
    EXPECT_EQ(engine::Clipboard::GetText(), "2024-3-7 9:5:30.005");
    engine::Clipboard::SetText("2023-12-25 18:30:15.250");
    tap(row->pasteDate->gameObject());
    EXPECT_EQ(row->dateText->text, "2023-12-25");
    EXPECT_EQ(row->timeText->text, "18:30");
    EXPECT_EQ(row->seconds->text(), "15");
    EXPECT_EQ(row->milliseconds->text(), "250");
    EXPECT_EQ(pending(), "2023-12-25 18:30:15.250");
    engine::Clipboard::SetText("not a date");
    tap(row->pasteDate->gameObject());
    EXPECT_EQ(row->dateText->text, "2023-12-25");
    EXPECT_EQ(pending(), "2023-12-25 18:30:15.250");
    tap(row->title->gameObject());  // the row beside its panel, whose buttons fill it
    EXPECT_FALSE(row->PanelShown());
    VarnoxFramework::Cheats::PendingEdits::Clear();
}

// A text row's panel copies its value and its default and pastes a value,
// which is kept as an edit; one row's panel is open at a time.
TEST_F(QaConsoleJourney, AVariablesPanelCopiesAndPastesItsValue) {
    ShowTab(2);
    Tap("CostoGato");
    auto* first = Find("0")->GetComponent<VariableUIElement>();
    auto* second = Find("1")->GetComponent<VariableUIElement>();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->PanelShown());
    Tap("0");
    ASSERT_TRUE(first->PanelShown());
    for (const char* shown : {"CopyValue", "PasteValue", "CopyDefault"})
        EXPECT_TRUE(first->Panel->transform()->Find(shown)->gameObject()->activeSelf()) << shown;
    EXPECT_FALSE(first->copyDate->gameObject()->activeSelf());
    TapObject(app(), first->copyValue->gameObject());
    StepFrames(2);
    EXPECT_EQ(engine::Clipboard::GetText(), first->NoBoolValue->text());
    TapObject(app(), first->copyDefault->gameObject());
    StepFrames(2);
    EXPECT_EQ(engine::Clipboard::GetText(), first->NoBoolDefValue->text);
    engine::Clipboard::SetText("777");
    TapObject(app(), first->pasteValue->gameObject());
    StepFrames(2);
    EXPECT_EQ(first->NoBoolValue->text(), "777");
    EXPECT_EQ(VarnoxFramework::Cheats::PendingEdits::PendingText(first->idVariable), "777");
    EXPECT_TRUE(first->selected->isOn());
    Tap("1");
    EXPECT_TRUE(second->PanelShown());
    EXPECT_FALSE(first->PanelShown());
    Tap("Save");
    EXPECT_EQ(Cost(), 777);
}

// What a tester sees of a control: its rect, cut by every clipping list it
// lies in; an empty rect when it is scrolled out of sight.
engine::ui::Rect Seen(engine::GameObject* object) {
    using engine::ui::Rect;
    Rect seen = engine::ui::RectTransform::Of(object)->WorldRect();
    for (engine::Transform* up = object->transform()->parent(); up; up = up->parent()) {
        if (!up->gameObject()->GetComponent<engine::ui::RectMask2D>()) continue;
        Rect clip = engine::ui::RectTransform::Of(up->gameObject())->WorldRect();
        seen = Rect::MinMax(std::max(seen.xMin(), clip.xMin()), std::max(seen.yMin(), clip.yMin()),
                            std::min(seen.xMax(), clip.xMax()), std::min(seen.yMax(), clip.yMax()));
        if (seen.width <= 0 || seen.height <= 0) return {};
    }
    return seen;
}

// Where a point of a UI object's canvas lies on the screen.
engine::Vector2 ScreenPointOf(engine::GameObject* within, engine::Vector2 world) {
    const engine::Camera* camera = nullptr;
    for (engine::Transform* t = within->transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::ui::Canvas>()) {
            camera = canvas->eventCamera();
            break;
        }
    return engine::ui::RectTransformUtility::WorldToScreenPoint(camera, world);
}

bool Inside(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() &&
           inner.yMin() >= outer.yMin() && inner.yMax() <= outer.yMax();
}

// The console's controls lie whole inside the console and clear of each
// other: the QA menu button leaves the tab dropdown whole, each tab's list
// scrolls clear of the tab's own controls, and a variable row's options panel
// is filled by the buttons it shows, whichever editor the row has.
TEST_F(QaConsoleJourney, TheConsolesControlsLieWholeAndClearOfEachOther) {
    engine::ui::Rect console = Seen(Find("Console"));
    Tap("ShowOnMenu");
    engine::GameObject* menu = Find("CheatsMenuButton(Clone)");
    ASSERT_NE(menu, nullptr);
    engine::GameObject* menuButton = menu->transform()->GetChild(0)->gameObject();
    engine::ui::Rect sections = Seen(Find("Sections"));
    EXPECT_TRUE(Inside(sections, console));
    EXPECT_FALSE(Seen(menuButton).Overlaps(sections)) << "the QA button covers the tab dropdown";

    // Each tab's list, filled with more rows than its area holds: the rows
    // seen lie inside the console and clear of the tab's other controls, and
    // dragging the list brings its last row whole into view.
    const struct {
        int tab;
        const char* name;
        std::function<void()> fill;
    } lists[] = {
        {1, "Methods", [&] { Tap("VarnoxframeworkCheats"); }},
        {3, "Snapshots",
         [&] {
             for (int i = 0; i < 6; ++i) TakeSnapshot();
         }},
        {2, "Variables",
         [&] {
             Tap("CostoGato");
             Find("0")  // an edit shows the foot buttons
                 ->transform()
                 ->Find("NoBool/Value")
                 ->gameObject()
                 ->GetComponent<engine::ui::InputField>()
                 ->SetText("5");
             StepFrames(3);
             ASSERT_TRUE(Find("FootButtons"));
         }},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.name);
        ShowTab(c.tab);
        c.fill();
        engine::GameObject* tab = Find(c.name);
        ASSERT_NE(tab, nullptr);
        auto* section = tab->GetComponent<VarnoxFramework::Cheats::CheatsUISection>();
        engine::GameObject* listObject = nullptr;
        if (auto* m =
                dynamic_cast<VarnoxFramework::Cheats::GodModeMethodsCheatsUISection*>(section))
            listObject = m->methodsContent.get();
        if (auto* v = dynamic_cast<VarnoxFramework::Cheats::GodModeVarsCheatsUISection*>(section))
            listObject = v->variablesContent.get();
        if (auto* s = dynamic_cast<SnapshotCheatsUISection*>(section))
            listObject = s->snapshotsContent.get();
        ASSERT_NE(listObject, nullptr);
        engine::Transform* list = listObject->transform();
        engine::GameObject* last = list->GetChild(list->childCount() - 1)->gameObject();
        // The list's area: the view it scrolls in, or its own rect.
        engine::GameObject* area = list->parent()->gameObject();
        if (!area->GetComponent<engine::ui::RectMask2D>()) area = listObject;
        engine::ui::Rect view = engine::ui::RectTransform::Of(area)->WorldRect();
        ASSERT_LT(engine::ui::RectTransform::Of(last)->WorldRect().yMin(), view.yMin())
            << "the rows fit without scrolling";
        // The tab's own controls, beside its list.
        std::vector<std::pair<engine::GameObject*, engine::ui::Rect>> controls;
        for (auto* control : tab->GetComponentsInChildren<engine::ui::Selectable>()) {
            engine::GameObject* object = control->gameObject();
            if (!object->activeInHierarchy() || object->transform()->IsChildOf(list)) continue;
            controls.emplace_back(object, Seen(object));
            EXPECT_TRUE(Inside(controls.back().second, console)) << object->name;
        }
        ASSERT_FALSE(controls.empty());
        auto rowsClear = [&] {
            int seen = 0;
            for (int i = 0; i < list->childCount(); ++i) {
                engine::GameObject* row = list->GetChild(i)->gameObject();
                engine::ui::Rect rect = Seen(row);
                if (!row->activeSelf() || rect.width <= 0) continue;
                ++seen;
                EXPECT_TRUE(Inside(rect, console)) << row->name << " runs past the console";
                for (const auto& [object, at] : controls)
                    EXPECT_FALSE(rect.Overlaps(at)) << object->name << " covers " << row->name;
            }
            EXPECT_GT(seen, 0);
        };
        rowsClear();
        // Drags from the bottom of the area to its top, until the last row shows
        // whole; by the area's left edge, on the rows' backgrounds, not their fields.
        auto whole = [&] {
            return Seen(last) == engine::ui::RectTransform::Of(last)->WorldRect() &&
                   Inside(Seen(last), view);
        };
        float x = view.xMin() + 20;
        engine::Vector2 from = ScreenPointOf(area, {x, view.yMin() + 0.1f * view.height});
        engine::Vector2 to = ScreenPointOf(area, {x, view.yMax() - 0.1f * view.height});
        for (int drag = 0; drag < 12 && !whole(); ++drag) {
            DragFromTo(app(), from, to, 8);
            StepUntil(whole, 2);
        }
        EXPECT_TRUE(whole()) << "the last row can't be brought into view";
        StepFrames(30);  // settled
        EXPECT_TRUE(whole());
        rowsClear();
    }

    auto* vars =
        Find("Variables")->GetComponent<VarnoxFramework::Cheats::GodModeVarsCheatsUISection>();
    ASSERT_NE(vars, nullptr);
    // Back to the top of the collection, which the variables tab shows last.
    auto* scroll = vars->variablesContent->transform()
                       ->parent()
                       ->gameObject()
                       ->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    StepFrames(3);

    // A date row next to the number rows, at the top of the list.
    engine::GameObject* dateObject =
        AddRowAtTop(*vars, DateVariable("00000000-0000-4000-8000-0000000000d8"))->gameObject();
    const struct {
        engine::GameObject* row;
        size_t buttons;
    } rows[] = {{dateObject, 2}, {Find("1"), 3}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.row->name);
        auto* row = c.row->GetComponent<VariableUIElement>();
        TapObject(app(), c.row);
        StepFrames(3);
        ASSERT_TRUE(row->PanelShown());
        engine::ui::Rect panel = Seen(row->Panel.get());
        std::vector<engine::ui::Rect> shown;
        for (auto* button : {row->copyValue.get(), row->pasteValue.get(), row->copyDefault.get(),
                             row->copyDate.get(), row->pasteDate.get()})
            if (button->gameObject()->activeInHierarchy())
                shown.push_back(Seen(button->gameObject()));
        ASSERT_EQ(shown.size(), c.buttons);
        float left = panel.xMax(), right = panel.xMin();
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(Inside(shown[i], panel));
            for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(shown[i].Overlaps(shown[j]));
            left = std::min(left, shown[i].xMin());
            right = std::max(right, shown[i].xMax());
        }
        // No empty slot: the buttons span the panel, as much room at either end.
        EXPECT_NEAR(left - panel.xMin(), panel.xMax() - right, 2.0f);
        EXPECT_LT(panel.xMax() - right, 0.05f * panel.width);
        TapObject(app(), row->title->gameObject());
        StepFrames(2);
        EXPECT_FALSE(row->PanelShown());
    }
    VarnoxFramework::Cheats::PendingEdits::Clear();
}

}  // namespace
}  // namespace tofflins::test
