// Touches, keys and the mouse as the game polls them each frame.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

// Samples what an Update sees.
class TouchSampler : public engine::Component {
    ENGINE_COMPONENT("Tests.TouchSampler")
public:
    // One entry is added for each Update, so the index is the number of frames since the list was
    // last cleared.
    std::vector<std::vector<Touch>> frames;
    std::vector<bool> backPressed;
    void Update() override {
        frames.push_back(Input::touches());
        backPressed.push_back(Input::GetKeyDown(KeyCode::Escape));
    }
};

class InputTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        // The base fixture sets itself up first, before any object is created in the test.
        AppFixture::SetUp();
        sampler = engine::GameObject::Create("Sampler")->AddComponent<TouchSampler>();
    }
    TouchSampler* sampler = nullptr;
};

// Lists the phases of one finger in frame order. Frames without that finger add nothing, so a gap
// has to be checked in the frames themselves.
std::vector<TouchPhase> Phases(const std::vector<std::vector<Touch>>& frames, int finger) {
    std::vector<TouchPhase> out;
    for (auto& frame : frames)
        for (auto& t : frame)
            if (t.fingerId == finger) out.push_back(t.phase);
    return out;
}

TEST_F(InputTest, FingerPhasesStepOncePerFrameAndAQuickTapIsNeverLost) {
    Input::PressTouch(0, {100, 200});
    StepFrames(2);
    // Both moves fall between the same two frames and merge into one Moved, whose delta runs from
    // the last frame's position: (120, 260) - (100, 200) = (20, 60).
    Input::MoveTouch(0, {110, 230});
    Input::MoveTouch(0, {120, 260});
    StepFrames(1);
    Input::ReleaseTouch(0, {120, 260});
    StepFrames(2);
    EXPECT_EQ(Phases(sampler->frames, 0),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                       TouchPhase::Ended}));
    EXPECT_EQ(sampler->frames[2][0].deltaPosition, Vector2(20, 60));
    EXPECT_TRUE(sampler->frames[4].empty());  // gone the frame after it ended

    // Down and up between two frames: Began in one frame, Ended in the next.
    sampler->frames.clear();
    Input::PressTouch(1, {5, 5});
    Input::ReleaseTouch(1, {5, 5});
    // The release waits a frame so that Began can be seen by itself; the third frame shows that
    // nothing follows Ended.
    StepFrames(3);
    EXPECT_EQ(Phases(sampler->frames, 1),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputTest, MouseIsFingerZeroAndVirtualFingersNeverShowAsTouches) {
    // The mouse is moved before the press, so the touch begins at this position.
    Input::MoveMouse({300, 400});
    Input::PressMouseButton(0);
    StepFrames(1);
    ASSERT_EQ(sampler->frames.back().size(), 1u);
    EXPECT_EQ(sampler->frames.back()[0].fingerId, 0);
    EXPECT_EQ(sampler->frames.back()[0].position, Vector2(300, 400));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::ReleaseMouseButton(0);
    // The first frame reports Ended and the second no longer holds the touch.
    StepFrames(2);
    EXPECT_TRUE(sampler->frames.back().empty());

    // An injected touch is kept apart from the real ones, so it is found through the virtual calls
    // only, though it uses the same id 0 as the mouse.
    Input::InjectTouch(0, {10, 10}, TouchPhase::Began);
    StepFrames(1);
    EXPECT_TRUE(sampler->frames.back().empty());
    EXPECT_EQ(Input::virtualTouchCount(), 1);
    EXPECT_EQ(Input::GetVirtualTouch(0).position, Vector2(10, 10));
}

TEST_F(InputTest, BackKeyIsDownForOneFrameAndWindowPixelsTurnBottomUp) {
    // Press and release both come before the first frame, yet GetKeyDown must still report the key
    // there, and only there.
    Input::PressKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
    StepFrames(3);
    EXPECT_EQ(sampler->backPressed, (std::vector<bool>{true, false, false}));

    struct Case {
        float x, y;
        int w, h;
        Vector2 expected;
    };
    // Window y counts from the top and screen y from the bottom, and both axes are scaled to the
    // 1080 by 1920 screen. In the last row x is 270 * 1080 / 540 = 540 and y is (960 - 480) * 1920
    // / 960 = 960.
    const Case cases[] = {
        {0, 0, 1080, 1920, {0, 1920}},
        {1080, 1920, 1080, 1920, {1080, 0}},
        {270, 480, 540, 960, {540, 960}},  // a half-size window onto the full screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(Input::FromWindowPixels(c.x, c.y, c.w, c.h), c.expected) << c.x << "," << c.y;
    // This is the screen size that the expected values above rely on.
    EXPECT_EQ(engine::Screen::currentResolution().ToString(), "1080 x 1920 @ 60Hz");
}

}  // namespace
