// Pinching zooms the merge scene's camera: a macro's two virtual fingers
// while it plays, two real fingers otherwise; the zoom stays within its
// limits.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReadReplayInputs.h"
#include "tests/journeys/merge_fixture.h"

namespace tofflins::test {
namespace {

using Quorlin::VarnoxFramework::ReplayInputsSystem::PanZoom;
using Quorlin::VarnoxFramework::ReplayInputsSystem::ReadReplayInputs;

class QaPanZoomJourney : public MergeJourney {
protected:
    static engine::Camera* Camera() { return engine::Camera::main(); }
    // A pinch of the two virtual fingers, each moving along x at the screen's middle height.
    bool PlayPinch(int from0, int to0, int from1, int to1) {
        int y = engine::Screen::height() / 2;
        auto point = [y](int x) { return std::to_string(x) + " " + std::to_string(y); };
        std::string macro = "Resolution " + std::to_string(engine::Screen::width()) + " x " +
                            std::to_string(engine::Screen::height()) + " @ 60Hz\nPinch " +
                            point(from0) + " " + point(to0) + " " + point(from1) + " " +
                            point(to1) + "\n";
        ReadReplayInputs* player = ReadReplayInputs::Instance();
        if (!player) return false;
        player->StartReadingFile(macro);
        return StepUntil([player] { return !player->IsReading(); });
    }
};

TEST_F(QaPanZoomJourney, TwoVirtualFingersZoomTheMainCameraWithinItsLimits) {
    OpenMerge();
    ASSERT_NE(Camera(), nullptr);
    ASSERT_NE(Camera()->gameObject()->GetComponent<PanZoom>(), nullptr);
    ASSERT_FLOAT_EQ(Camera()->orthographicSize, 5);

    // Spreading the fingers 100 px further apart zooms in by one.
    ASSERT_TRUE(PlayPinch(500, 450, 600, 650));
    EXPECT_NEAR(Camera()->orthographicSize, 4, 0.05);
    // Closing them 100 px zooms back out.
    ASSERT_TRUE(PlayPinch(450, 500, 650, 600));
    EXPECT_NEAR(Camera()->orthographicSize, 5, 0.05);

    struct Case {
        const char* name;
        int from0, to0, from1, to1;
        float size;
    };
    const Case cases[] = {
        {"a wide spread stops at the closest zoom", 500, 100, 580, 980, 1},
        {"a wide close stops at the farthest zoom", 100, 500, 980, 580, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(PlayPinch(c.from0, c.to0, c.from1, c.to1));
        EXPECT_FLOAT_EQ(Camera()->orthographicSize, c.size);
    }
}

TEST_F(QaPanZoomJourney, TwoRealFingersZoomWhenNoMacroPlays) {
    OpenMerge();
    ASSERT_NE(Camera(), nullptr);
    float y = static_cast<float>(engine::Screen::height()) / 2;
    engine::Input::PressTouch(0, {500, y});
    engine::Input::PressTouch(1, {600, y});
    StepFrames(2);
    for (int i = 1; i <= 10; ++i) {
        engine::Input::MoveTouch(0, {500.0f - 5 * i, y});
        engine::Input::MoveTouch(1, {600.0f + 5 * i, y});
        StepFrames(1);
    }
    engine::Input::ReleaseTouch(0, {450, y});
    engine::Input::ReleaseTouch(1, {650, y});
    StepFrames(2);
    EXPECT_NEAR(Camera()->orthographicSize, 4, 0.01);
}

}  // namespace
}  // namespace tofflins::test
