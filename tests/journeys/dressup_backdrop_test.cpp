// While the app start hides the dress-up content (the age gate, then the
// 0.3 s before the scene shows), the player sees the scene's backdrop, not a
// black frame.

#include "engine/render/Renderer.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

class DressUpBackdrop : public DressUpFixture {};

TEST_F(DressUpBackdrop, HiddenContentLeavesTheBackdropOnScreen) {
    engine::GameObject* content = Find("DressUpContent");
    ASSERT_NE(content, nullptr);
    content->SetActive(false);
    StepFrames(1);
    engine::render::Renderer renderer;
    engine::Image frame = renderer.Render(270, 480);
    engine::Pixel centre = frame.GetPixel(135, 240);
    EXPECT_GT(int(centre.r) + centre.g + centre.b, 600)
        << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
}

}  // namespace
}  // namespace tofflins::test
