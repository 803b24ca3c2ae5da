// The QA console played over the game: open it, switch tabs, set the time
// offset, edit and save a saved variable, and in the snapshots tab take
// snapshots, filter them, compare one with the present and restore one.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveManager.h"
#include "framework/time/NTimeManager.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/console/CheatsController.h"
#include "qa/console/SnapshotsSection.h"
#include "tests/journeys/boot_fixture.h"

namespace tofflins::test {
namespace {

using Quorlin::TimeManager::NTimeManager;
using Quorlin::VarnoxFramework::SaveManager;
using VarnoxFramework::Cheats::CheatsController;
using VarnoxFramework::Cheats::CheatsManager;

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
    static int Cost() {
        return SaveManager::GetPersistentVariable<int>(*engine::Guid::TryParse(kFirstCost), -1);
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
    auto* field =
        row->transform()->Find("Value")->gameObject()->GetComponent<engine::ui::InputField>();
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
    Tap("Yes");
    Type("Filter", "-0-1");  // the rows change; the selection stays
    Tap("Restore");
    StepUntil(BootDone, 10);
    EXPECT_EQ(Cost(), 0);
}

}  // namespace
}  // namespace tofflins::test
