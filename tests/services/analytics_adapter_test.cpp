// The analytics gate: consent under both laws and not a minor, for game
// events and the start-up events alike; the start-up events themselves.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "framework/privacy/CCPA.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::AnalyticsService;
using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::AnalyticsServiceManager;
using Quorlin::VarnoxFramework::CCPA;
using Quorlin::VarnoxFramework::QXAnalyticsAdapter;
using Names = std::vector<std::string>;

// The fixture leaves one adapter switched to the service but no manager, so a test can set
// consent, age or settings before it calls StartService.
class AnalyticsTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        AddAdapter(true);
    }

    QXAnalyticsAdapter* AddAdapter(bool toService) {
        auto* adapter = engine::GameObject::Create("Analytics")->AddComponent<QXAnalyticsAdapter>();
        adapter->usesAnalyticsService = toService;
        return adapter;
    }

    // The app start once the age is known; the service answers next frame.
    void StartService() {
        AnalyticsServiceManager::Create();
        StepFrames(1);
    }

    // The list holds names in capture order since the last clear, so comparing it whole also
    // proves that nothing extra was sent.
    static Names Sent() {
        Names names;
        for (const auto& event : AnalyticsService::Captured()) names.push_back(event.name);
        return names;
    }
};

TEST_F(AnalyticsTest, GateNeedsBothConsentsAndAnAdult) {
    struct Case {
        int gdprNonConsent, ccpaNonConsent, age;
        bool enabled;
    };
    // 15 is refused and 16 accepted, which fixes the age limit. Row {-1, 1, 30} is enabled while
    // {0, 1, 30} is not, so a -1 for the first law changes what a 1 for the second one does.
    std::vector<Case> cases = {{0, 0, 999, true}, {1, 0, 30, false}, {0, 1, 30, false},
                               {0, 0, 15, false}, {0, 0, 16, true},  {-1, 1, 30, true},
                               {1, 1, 12, false}};
    for (const Case& c : cases) {
        // All three values are rewritten for every row, so no row depends on the one before.
        // IsEnabled reads them when called; no manager exists here.
        PlayerPrefs::SetInt(CCPA::kGDPRNonConsent, c.gdprNonConsent);
        PlayerPrefs::SetInt(CCPA::kCCPANonConsent, c.ccpaNonConsent);
        PlayerPrefs::SetInt(CCPA::kPlayerAge, c.age);
        EXPECT_EQ(QXAnalyticsAdapter::IsEnabled(), c.enabled)
            << c.gdprNonConsent << "/" << c.ccpaNonConsent << " age " << c.age;
    }
}

TEST_F(AnalyticsTest, FirstStartSendsAppStartThenAgeGateSetOnce) {
    StartService();
    EXPECT_EQ(Sent(), (Names{"AppStart", "AgeGate_Set"}));
    EXPECT_TRUE(PlayerPrefs::HasKey("Age_Set"));
    EXPECT_TRUE(AnalyticsServiceManager::App().has_value());

    // Stored preferences outlive the restart, which is why Age_Set still holds back the second
    // AgeGate_Set. The adapter does not, so it is added again, and the captured list starts over,
    // or three names would be found below.
    Restart();
    EXPECT_EQ(AnalyticsServiceManager::instance(), nullptr);  // a new run starts with none
    AddAdapter(true);
    StartService();
    EXPECT_EQ(Sent(), Names{"AppStart"});
}

// Loading_To is sent first but arrives third: the held event is released only after both start-up
// events.
TEST_F(AnalyticsTest, AnEventSentWhileTheServiceStartsIsHeldAndSentAfterIt) {
    AnalyticsServiceManager::Create();
    QXAnalyticsAdapter::SendEvent("Loading_To");  // same frame: the check has not answered
    EXPECT_TRUE(Sent().empty());
    StepFrames(1);
    EXPECT_EQ(Sent(), (Names{"AppStart", "AgeGate_Set", "Loading_To"}));
}

TEST_F(AnalyticsTest, NothingIsCollectedFromAPlayerWhoRefusedConsent) {
    PlayerPrefs::SetInt(CCPA::kGDPRNonConsent, 1);
    StartService();
    QXAnalyticsAdapter::SendEvent("Category_Clicked", {{"Category", "Hats"}});
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(AnalyticsService::CollectionEnabled());
    // The age was answered: the gate is not asked again on the next launch.
    EXPECT_TRUE(PlayerPrefs::HasKey("Age_Set"));

    // Consent is looked at on each send, so allowing it works without a new start. One name, not
    // two, shows that the refused event was dropped, unlike an event held during start-up.
    PlayerPrefs::SetInt(CCPA::kGDPRNonConsent, 0);
    QXAnalyticsAdapter::SendEvent("Category_Clicked", {{"Category", "Hats"}});
    EXPECT_EQ(Sent(), Names{"Category_Clicked"});
}

// Age 12 stops the start itself: Create returns null, and the two frames give a late start time to
// show up. Both static send calls must cope without a manager. Age_Set stays absent, unlike for an
// adult who refuses consent.
TEST_F(AnalyticsTest, AMinorGetsNoManagerAndNoEvents) {
    PlayerPrefs::SetInt(CCPA::kPlayerAge, 12);
    EXPECT_EQ(AnalyticsServiceManager::Create(), nullptr);
    StepFrames(2);
    QXAnalyticsAdapter::SendEvent("Item_Worn");
    AnalyticsServiceManager::SendEvents("AppStart");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(AnalyticsServiceManager::instance(), nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Age_Set"));
}

TEST_F(AnalyticsTest, AFailedStartSendsNothingAndLeavesTheAgeUnset) {
    // The override has to come before StartService, because the dependency check runs within it.
    // The status text must also reach the log.
    engine::Settings::Override("analytics.dependencyStatus", "Missing");
    StartService();
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Age_Set"));
    EXPECT_TRUE(logs().ContainsSubstring("Missing"));
}

TEST_F(AnalyticsTest, ParametersKeepTheirOrderSkipEmptyKeysAndWriteNumbersAsText) {
    StartService();
    // This drops AppStart and AgeGate_Set, so the purchase is the only captured event.
    AnalyticsService::ClearCaptured();
    QXAnalyticsAdapter::SendEvent(
        "Item_Purchased",
        {{"Item_ID", 42}, {"", "dropped"}, {"itmCategory", "Shoes"}, {"On", true}});
    auto events = AnalyticsService::Captured();
    ASSERT_EQ(events.size(), 1u);
    // Four pairs go in and three come out: 42 becomes "42", true becomes "True" with a capital,
    // and the pair with the empty key is gone. The comparison depends on order.
    engine::AnalyticsParameters expected = {
        {"Item_ID", "42"}, {"itmCategory", "Shoes"}, {"On", "True"}};
    EXPECT_EQ(events[0].params, expected);
}

TEST_F(AnalyticsTest, EventsNeedAnAdapterSwitchedToTheService) {
    StartService();
    AnalyticsService::ClearCaptured();
    QXAnalyticsAdapter::instance()->usesAnalyticsService = false;
    QXAnalyticsAdapter::SendEvent("Minigame_finished");
    QXAnalyticsAdapter::SendEventTo("Minigame_finished",
                                    {Quorlin::VarnoxFramework::AnalyticProviders::AdMediation});
    EXPECT_TRUE(Sent().empty());
    QXAnalyticsAdapter::instance()->usesAnalyticsService = true;
    using Quorlin::VarnoxFramework::AnalyticProviders;
    // Three providers give two captured events: each mention of AnalyticsService sends one, so
    // repeats are not merged, and EngineAnalytics adds nothing to this capture.
    QXAnalyticsAdapter::SendEventTo("Minigame_finished", {AnalyticProviders::AnalyticsService,
                                                          AnalyticProviders::EngineAnalytics,
                                                          AnalyticProviders::AnalyticsService});
    EXPECT_EQ(Sent(), (Names{"Minigame_finished", "Minigame_finished"}));
}

TEST_F(AnalyticsTest, TheFirstAdapterStaysAndLaterCopiesRemoveThemselves) {
    QXAnalyticsAdapter* first = QXAnalyticsAdapter::instance();
    // A Ref turns false once its object is destroyed, where a raw pointer to the copy would dangle
    // after the frame.
    engine::Ref<engine::GameObject> copy(AddAdapter(false)->gameObject());
    StepFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(QXAnalyticsAdapter::instance(), first);
}

// The limit counts UTF-16 units: 38 letters plus the wide character make 40 and fail, 37 plus it
// make 39 and pass. Counting bytes would refuse the second (37 + 4 = 41), and counting characters
// would accept the first (38 + 1 = 39).
TEST(AnalyticsNameTest, NamesMustBeShorterThanFortyUnits) {
    EXPECT_TRUE(QXAnalyticsAdapter::IsEventNameValid(std::string(39, 'a')));
    EXPECT_FALSE(QXAnalyticsAdapter::IsEventNameValid(std::string(40, 'a')));
    // Outside the basic plane a character takes two units.
    std::string wide = std::string(38, 'a') + "\xF0\x9F\x98\x80";
    EXPECT_FALSE(QXAnalyticsAdapter::IsEventNameValid(wide));
    EXPECT_TRUE(QXAnalyticsAdapter::IsEventNameValid(std::string(37, 'a') + "\xF0\x9F\x98\x80"));
}

}  // namespace
