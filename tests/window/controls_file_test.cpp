// What the window front end writes for the window journeys: the scene, the
// pictures drawn, and each control a tap reaches with its centre and size as
// window fractions, through the letterbox; while an ad is up, its close button alone.

#include <gtest/gtest.h>

#include "app/ControlsFile.h"
#include "engine/ads/AdService.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlMap.h"
#include "engine/window/AdOverlay.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::GameObject;

class ControlsFileTest : public tofflins::test::UiFixture {
protected:
    GameObject* ButtonBox(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                          GameObject* parent = nullptr) {
        GameObject* o = ImageBox(name, centre, size, parent);
        o->AddComponent<engine::ui::Button>();
        return o;
    }
    // The 1080x1920 screen drawn 540x960 in the middle of a 740x960 window.
    std::string Describe(long drawn = 7) {
        StepFrames(1);
        return app::ControlsFile::Describe({100, 0, 540, 960}, 740, 960, 1080, 1920, drawn);
    }
};

TEST_F(ControlsFileTest, ListsTheControlsATapReachesWithCentreAndSizeThroughTheLetterbox) {
    GameObject* panel = Box("Panel", {540, 960}, {1080, 1920});
    ButtonBox("Play", {540, 960}, {216, 96}, panel);
    GameObject* row = ButtonBox("Row", {270, 480}, {400, 200}, panel);
    row->transform()->localScale = {0.5f, 0.5f, 1};       // drawn at half its size
    ButtonBox("Hidden", {900, 1700}, {100, 100}, panel);  // covered by the card below
    ImageBox("Card", {900, 1700}, {300, 300});
    ButtonBox("Gone", {5000, 960}, {100, 100});  // off the screen, so off the window

    std::string text = Describe();
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "scene " + engine::ui::ControlMap::ActiveSceneName() + "\n");
    EXPECT_NE(text.find("\ndrawn 7\n"), std::string::npos) << text;
    // Centre (100 + 270) / 740 across, half way down; 216 of 1080 screen pixels in 540 of 740.
    EXPECT_NE(text.find("control Canvas/Panel/Play 0.5000 0.5000 0.1459 0.0500\n"),
              std::string::npos)
        << text;
    // (100 + 135) / 740 across, 3/4 down, 200 screen pixels wide and 100 high once scaled.
    EXPECT_NE(text.find("control Canvas/Panel/Row 0.3176 0.7500 0.1351 0.0521\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Hidden"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gone"), std::string::npos) << text;
}

TEST_F(ControlsFileTest, WhileAnAdIsUpItsCloseButtonIsTheOnlyControl) {
    ButtonBox("Play", {540, 960}, {216, 96});
    auto& ads = engine::AdService::Instance();
    ads.SetWindowed(true);
    ads.Init(engine::Settings::GetString("ads.appKey"));
    StepSeconds(1.1);
    ads.ShowRewardedVideo("Coins");
    StepFrames(1);
    ASSERT_NE(ads.CurrentShow(), nullptr);

    std::string text = Describe();
    engine::ui::Rect close = engine::window::AdOverlay::CloseButton();
    EXPECT_EQ(text.find("Play"), std::string::npos) << text;
    std::size_t at = text.find("control AdOverlay/Close ");
    ASSERT_NE(at, std::string::npos) << text;
    double fx = 0, fy = 0, fw = 0, fh = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + at, "control AdOverlay/Close %lf %lf %lf %lf", &fx, &fy,
                          &fw, &fh),
              4);
    EXPECT_NEAR(fx, (100 + close.center().x / 2) / 740, 1e-4);
    EXPECT_NEAR(fy, (1920 - close.center().y) / 1920, 1e-4);
    EXPECT_NEAR(fw, close.width / 2 / 740, 1e-4);

    ads.CurrentShow()->Close();
    StepFrames(2);
    EXPECT_NE(Describe().find("control Canvas/Play "), std::string::npos);
}

TEST_F(ControlsFileTest, ListsAListsRowsInTheirOrderOnScreenNotTheOrderTheyWereMadeIn) {
    GameObject* list = Box("List", {540, 960}, {600, 900});
    ButtonBox("Second", {300, 600}, {500, 100}, list);
    ButtonBox("Third", {300, 450}, {500, 100}, list);
    ButtonBox("First", {300, 750}, {500, 100}, list)->transform()->SetAsFirstSibling();

    std::string text = Describe();
    std::size_t first = text.find("List/First "), second = text.find("List/Second "),
                third = text.find("List/Third ");
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_LT(first, second) << text;
    EXPECT_LT(second, third) << text;
}

}  // namespace
