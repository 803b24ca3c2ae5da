// The desktop window's events as the game hears them: the mouse as finger 0
// in screen points, Esc as the back key, typed text, pause on minimise and
// resume on restore, focus, quit on close; and taps going to an ad while one
// is on screen.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/window/AdOverlay.h"
#include "engine/window/WindowEvents.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Input;
using engine::window::WindowEvents;

// Writes down what the app told its components.
class AppStateProbe : public engine::Component {
    ENGINE_COMPONENT("Tests.AppStateProbe")
public:
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// A 540x960 window over the default 1080x1920 screen.
class WindowEventsTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        window_ = std::make_unique<WindowEvents>(app(), [this] { return layout; });
    }
    void Handle(const SDL_Event& event) { window_->Handle(event); }

    engine::window::ViewRect layout{0, 0, 540, 960};  // where the layout sits in the window

private:
    std::unique_ptr<WindowEvents> window_;
};

TEST_F(WindowEventsTest, TheMouseIsFingerZeroInScreenPoints) {
    Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(20, 1880));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Handle(Button(SDL_MOUSEBUTTONUP, 30, 20));
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(60, 1880));
}

TEST_F(WindowEventsTest, KeysAndTypedTextReachTheGame) {
    Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "é1");
    Handle(typed);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "é1");
    Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    Handle(Key(SDL_KEYDOWN, SDLK_a));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::A));
}

TEST_F(WindowEventsTest, MinimisePausesRestoreResumesFocusIsPassedOnAndCloseQuits) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<AppStateProbe>();
    Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    Handle(Window(SDL_WINDOWEVENT_MINIMIZED));  // said once
    EXPECT_TRUE(app().paused());
    Handle(Window(SDL_WINDOWEVENT_RESTORED));
    Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(app().quitRequested());
    Handle(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(app().quitRequested());
}

TEST_F(WindowEventsTest, WhileAnAdIsOnScreenTapsGoToItsCloseButton) {
    auto& ads = engine::AdService::Instance();
    ads.SetWindowed(true);
    ads.Init(engine::Settings::GetString("ads.appKey"));
    StepSeconds(1.1);
    ads.ShowRewardedVideo("Coins");
    StepFrames(1);
    auto show = ads.CurrentShow();
    ASSERT_NE(show, nullptr);

    Handle(Button(SDL_MOUSEBUTTONDOWN, 270, 480));  // on the ad, not the close button
    Handle(Button(SDL_MOUSEBUTTONUP, 270, 480));
    StepFrames(1);
    EXPECT_FALSE(show->Closed());
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the game did not see the press

    engine::ui::Rect close = engine::window::AdOverlay::CloseButton();
    engine::Vector2 c = close.center();
    Handle(
        Button(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.x / 2), static_cast<int>((1920 - c.y) / 2)));
    StepFrames(2);
    EXPECT_TRUE(show->Closed());
    EXPECT_EQ(ads.CurrentShow(), nullptr);
}

}  // namespace

// However the window is shaped, the portrait layout sits letterboxed in it, never
// cut off; the mouse lands on the layout where the picture shows it.
TEST(WindowLayoutTest, ThePortraitLayoutIsLetterboxedInAnyWindow) {
    using engine::window::ViewRect;
    using engine::window::WindowLayout;
    struct Case {
        int width, height;
        ViewRect want;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // the layout's own aspect: no bars
        {1280, 720, {437, 0, 405, 720}},    // landscape: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {1920, 1080, {656, 0, 608, 1080}},  // a landscape display, full screen
        {1, 1, {0, 0, 1, 1}},               // never empty while the window is not
        {0, 960, {}},                       // no window, no layout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(WindowLayout::Letterbox(c.width, c.height, 1080, 1920), c.want);
    }
}

TEST(WindowLayoutTest, AWindowIsNeverLargerThanTheDisplay) {
    using engine::window::WindowLayout;
    struct Case {
        int width, height, areaWidth, areaHeight, wantWidth, wantHeight;
    };
    const Case cases[] = {
        {540, 960, 1280, 1400, 540, 960},     // fits: kept
        {1080, 1920, 1280, 1000, 563, 1000},  // too tall: scaled down, aspect kept
        {2000, 500, 1280, 1400, 1280, 320},   // too wide
        {540, 960, 0, 0, 540, 960},           // display unknown: kept
    };
    for (const Case& c : cases) {
        int w = c.width, h = c.height;
        WindowLayout::FitWithin(w, h, c.areaWidth, c.areaHeight);
        EXPECT_EQ(w, c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.wantHeight) << c.width << "x" << c.height;
    }
}

TEST_F(WindowEventsTest, InALetterboxedWindowTheMouseLandsWhereTheLayoutShows) {
    // A 1280x720 window: the layout is 405 wide, 437 from the left edge.
    layout = engine::window::WindowLayout::Letterbox(1280, 720, 1080, 1920);
    Handle(Button(SDL_MOUSEBUTTONDOWN, 437 + 405 / 2, 360));
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    engine::Vector2 at = Input::GetTouch(0).position;
    EXPECT_NEAR(at.x, 540, 3);  // the middle of the 1080x1920 screen
    EXPECT_NEAR(at.y, 960, 3);
    Handle(Button(SDL_MOUSEBUTTONUP, 437, 0));  // the layout's top-left corner
    StepFrames(1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 0, 1);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1920, 1);
}
