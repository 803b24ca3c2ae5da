// Consent and opt-out flags, the consent panel and its region, the
// leave-the-app panel, the text filler and the grid fitter.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/TimeSpan.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/privacy/CCPA.h"
#include "framework/privacy/Calcule.h"
#include "framework/privacy/GDPRPopUp.h"
#include "framework/privacy/LocalizationString.h"
#include "framework/privacy/OutOfAppPopup.h"
#include "framework/privacy/SetPrivacyPreferences.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::GameObject;
using engine::Platform;
using engine::PlayerPrefs;
using engine::Screen;
using engine::SystemLanguage;
using engine::TimeSpan;
using Quorlin::VarnoxFramework::CCPA;
using Quorlin::VarnoxFramework::GDPRPopUp;
using Quorlin::VarnoxFramework::LocalizationString;
using Quorlin::VarnoxFramework::SetPrivacyPreferences;

// Adds nothing to AppFixture. It gives these tests a suite name of their own and a base that
// TextFillerTest can extend.
class PrivacyTest : public tofflins::test::AppFixture {};

// A plain TEST, since the offset is passed in and no running app is needed.
TEST(GDPRRegionTest, WholeHoursOfTheOffsetFromMinusTwoToThreeCount) {
    struct Case {
        int hours, minutes;
        bool region;
    };
    // The range is checked on whole hours with the minutes cut off towards zero. So 3:59 counts as
    // 3 and is inside while 4:00 is outside, and -2:59 counts as -2 and is inside while -3:00 is
    // outside.
    std::vector<Case> cases = {{-2, 0, true}, {0, 0, true},    {3, 0, true},    {-3, 0, false},
                               {4, 0, false}, {3, 30, true},   {-2, -30, true}, {-3, -30, false},
                               {3, 59, true}, {-2, -59, true}, {5, 45, false}};
    for (const Case& c : cases) {
        // Hours and minutes are summed, so a negative offset needs the minus sign on both. With
        // (-2, 30) the case would mean -1:30 instead of -2:30.
        TimeSpan offset(c.hours, c.minutes, 0);
        EXPECT_EQ(GDPRPopUp::IsGDPRRegion(offset), c.region)
            << c.hours << "h" << c.minutes << " gives " << GDPRPopUp::WholeHours(offset);
    }
    // Pins the rounding itself. Rounding down would give -4, which is outside the region as well,
    // so the true/false result for this offset couldn't show the difference.
    EXPECT_EQ(GDPRPopUp::WholeHours(TimeSpan(-3, -30, 0)), -3);
}

TEST_F(PrivacyTest, TheRegionFollowsThePhonesOffset) {
    // The overload without arguments takes its offset from the fixture's wall clock. Changing the
    // clock between the two calls shows that each call reads the offset afresh.
    wall().SetLocalOffset(TimeSpan(-3, 0, 0));
    EXPECT_FALSE(GDPRPopUp::IsGDPRRegion());
    wall().SetLocalOffset(TimeSpan(1, 0, 0));
    EXPECT_TRUE(GDPRPopUp::IsGDPRRegion());
}

TEST_F(PrivacyTest, OptOutsDriveTheEngineAnalyticsAndStayApartFromConsent) {
    CCPA::GDPROptOut(true);
    // The false for CCPA comes after the true for GDPR and must not undo it. One opt-out is enough
    // to keep all three engine switches off.
    CCPA::CCPAOptOut(false);
    EXPECT_TRUE(CCPA::isGDPRorCCPAOut());
    EXPECT_FALSE(Platform::EngineAnalyticsEnabled());
    EXPECT_FALSE(Platform::DeviceStatsEnabled());
    EXPECT_FALSE(Platform::PerformanceReportingEnabled());
    // Now neither opt-out is set, and the switches must come back on within the same run.
    CCPA::GDPROptOut(false);
    EXPECT_TRUE(Platform::EngineAnalyticsEnabled());
    EXPECT_TRUE(Platform::DeviceStatsEnabled());
    EXPECT_TRUE(Platform::PerformanceReportingEnabled());

    SetPrivacyPreferences prefs;
    // Consent is a second, separate state. These calls store a 1 under the two non-consent keys,
    // yet isGDPRorCCPAOut still answers false because the opt-out flags were not touched.
    prefs.DisableGDPRTracking();
    prefs.DisableCCPATracking();
    EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kGDPRNonConsent), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kCCPANonConsent), 1);
    EXPECT_FALSE(CCPA::isGDPRorCCPAOut());
    prefs.EnableGDPRTracking();
    EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kGDPRNonConsent), 0);
}

TEST_F(PrivacyTest, ConsentPanelShowsTheLayoutOfTheScreenAndAcceptCloses) {
    auto* popup = GameObject::Create("GDPR")->AddComponent<GDPRPopUp>();
    GameObject* portrait = GameObject::Create("Portrait");
    GameObject* landscape = GameObject::Create("Landscape");
    // Both layouts start inactive, so an active one later can only be the popup's doing.
    portrait->SetActive(false);
    landscape->SetActive(false);
    popup->GDPRChildPortrait = portrait;
    popup->GDPRChildLandscape = landscape;

    Screen::SetSize(1000, 1000);  // square counts as portrait
    popup->SetGDPRStatus(true);
    EXPECT_TRUE(portrait->activeSelf());
    EXPECT_FALSE(landscape->activeSelf());
    // One pixel more width than height is enough for landscape. The status is set again because
    // the layout is chosen during that call.
    Screen::SetSize(1001, 1000);
    popup->SetGDPRStatus(true);
    EXPECT_TRUE(landscape->activeSelf());
    EXPECT_TRUE(popup->IsGDPROn());

    // The panel has been opened twice by now and still doesn't count as shown. It is accepting
    // that records it, not displaying it.
    EXPECT_FALSE(GDPRPopUp::HasShown());
    popup->AcceptAndKill();
    EXPECT_FALSE(popup->IsGDPROn());
    EXPECT_TRUE(GDPRPopUp::HasShown());
}

TEST_F(PrivacyTest, LeaveTheAppPanelRunsTheLastActionOnAcceptOnly) {
    auto* popup =
        GameObject::Create("OutOfApp")->AddComponent<Quorlin::VarnoxFramework::OutOfAppPopup>();
    popup->panel = GameObject::Create("Panel");
    // Starts closed, so that the check after Show proves that Show opened it.
    popup->panel->SetActive(false);
    std::vector<std::string> ran;
    popup->Show([&] { ran.push_back("first"); });
    // The second action replaces the first; they don't queue up.
    popup->Show([&] { ran.push_back("second"); });
    EXPECT_TRUE(popup->panel->activeSelf());
    // Cancel closes the panel and runs nothing, but it doesn't forget the action. That is why the
    // Accept calls below still run "second", once for each call.
    popup->Cancel();
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_TRUE(ran.empty());
    popup->Accept();
    popup->Accept();  // still remembered
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "second"}));
}

// The filler reads its entries when created, so each case builds a new one.
class TextFillerTest : public PrivacyTest {
protected:
    // Sets the three inputs on a fresh filler and returns the text it chooses. An empty `pref`
    // means that no stored value is consulted.
    std::string Fill(std::string pref, std::vector<Quorlin::VarnoxFramework::LocalizationData> data,
                     std::vector<Quorlin::VarnoxFramework::ReplaceString> replace = {}) {
        LocalizationString filler;
        filler.playerPref = std::move(pref);
        filler.mydata = std::move(data);
        filler.replaceStrings = std::move(replace);
        return filler.ChooseText();
    }
};

TEST_F(TextFillerTest, ChoosesByStoredValueOrElseByPhoneLanguage) {
    // Fixes the phone's language, so the result doesn't depend on the machine running the test.
    engine::Settings::Override("platform.language", "Spanish");
    // Each entry holds the stored value it answers to, its language and its text. "Hello" is the
    // text expected whenever a stored value leads to no usable entry.
    std::vector<Quorlin::VarnoxFramework::LocalizationData> data = {
        {"", SystemLanguage::English, "Hello"},
        {"b", SystemLanguage::Spanish, "Hola"},
        {"a", SystemLanguage::French, ""},
    };
    EXPECT_EQ(Fill("", data), "Hola");
    EXPECT_EQ(Fill("Flavour", data), "Hola");  // key absent
    PlayerPrefs::SetString("Flavour", "");
    EXPECT_EQ(Fill("Flavour", data), "Hola");  // empty stored text: by language
    PlayerPrefs::SetString("Flavour", "a");
    EXPECT_EQ(Fill("Flavour", data), "Hello");  // a match with no text keeps the default
    // A stored value that matches no entry gives the default, not the phone's language. Only an
    // absent key or an empty stored text falls back to the language, which would give "Hola" here.
    PlayerPrefs::SetString("Flavour", "zzz");
    EXPECT_EQ(Fill("Flavour", data), "Hello");
    // Replacements work on the chosen text, and every pair is applied: "Hola" becomes "H0la" and
    // then "h0la".
    EXPECT_EQ(Fill("", data, {{"o", "0"}, {"H", "h"}}), "h0la");
    EXPECT_EQ(Fill("", {}), "");
}

TEST_F(TextFillerTest, GameNameComesFromItsAssetOrStaysWithAWarning) {
    tofflins::test::TempDir content;
    // The folder exists but holds no asset yet, so the first Fill has to cope with a missing game
    // name.
    std::filesystem::create_directories(content.path() / "BasicPackage");
    engine::Resources::SetRoot(content.path());
    std::vector<Quorlin::VarnoxFramework::LocalizationData> data = {
        {"", SystemLanguage::English, "Welcome to {GameName}, {GameName}!"}};
    EXPECT_EQ(Fill("", data), "Welcome to {GameName}, {GameName}!");
    EXPECT_TRUE(logs().ContainsSubstring("GameNameData not found in Resources/BasicPackage"));

    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the next Fill reads it. That Fill must find the asset although the earlier lookup
    // failed, and must replace both placeholders.
    std::ofstream(content.path() / "BasicPackage" / "GameNameData.json")
        << R"({"$type": "Quorlin.VarnoxFramework.GameNameData", "gameName": "Zo"})";
    EXPECT_EQ(Fill("", data), "Welcome to Zo, Zo!");
    // The resource root is shared by the whole process. It is reset before `content` goes out of
    // scope, so later tests don't look into this folder.
    engine::Resources::SetRoot({});
}

TEST_F(PrivacyTest, GridCellsFollowTheGreatGrandparentAndTheOrientation) {
    // Builds the chain Frame > Middle > Parent > Grid. Only Frame, three levels above the grid, is
    // given a size, so the expected cells can only come from there.
    GameObject* frame = GameObject::Create("Frame");
    auto* frameRect = engine::ui::RectTransform::Of(frame);
    frameRect->SetSizeDelta({800, 600});
    GameObject* middle = GameObject::Create("Middle");
    middle->transform()->SetParent(frame->transform());
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetParent(middle->transform());
    GameObject* gridObject = GameObject::Create("Grid");
    gridObject->transform()->SetParent(parent->transform());
    auto* grid = gridObject->AddComponent<engine::ui::GridLayoutGroup>();
    grid->padding = {10, 20, 5, 5};
    grid->spacing = {4, 6};
    auto* fitter = gridObject->AddComponent<Quorlin::VarnoxFramework::Calcule>();
    // Must be set before the next frame is stepped, because the cell size is worked out during
    // that frame.
    fitter->Grid = grid;

    Screen::SetSize(1920, 1080);
    StepFrames(1);
    // Landscape halves the width. The margins are 10 + 20 padding plus 4 spacing = 34 across, and
    // 5 + 5 plus 6 = 16 down, so the cell is 400 - 34 = 366 by 600 - 16 = 584.
    EXPECT_EQ(grid->cellSize, engine::Vector2(800.0f / 2 - 34, 600.0f - 16));

    // A new fitter for the new orientation, so the test doesn't depend on the first one fitting
    // again.
    auto* second = gridObject->AddComponent<Quorlin::VarnoxFramework::Calcule>();
    second->Grid = grid;
    Screen::SetSize(1080, 1920);
    StepFrames(1);
    // Portrait halves the height instead: 800 - 34 = 766 by 300 - 16 = 284.
    EXPECT_EQ(grid->cellSize, engine::Vector2(800.0f - 34, 600.0f / 2 - 16));
}

}  // namespace
