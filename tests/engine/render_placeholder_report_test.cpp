// The renderer tells when it draws something that stands in for a picture:
// a name card for a sprite without pixels, a flat icon-sized colour square,
// once per object; backdrops, bars, translucent shades and labelled buttons
// are pictures of their own.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/PlaceholderReport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::GameObject;
using engine::render::PlaceholderReport;
using engine::ui::Image;

class PlaceholderReportTest : public tofflins::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        PlaceholderReport::Reset();
    }
    size_t Told(const std::string& start) {
        size_t n = 0;
        for (const auto& entry : logs().Entries())
            if (entry.message.rfind(start, 0) == 0) ++n;
        return n;
    }
};

TEST_F(PlaceholderReportTest, NameCardsAndFlatSquaresAreToldOnceAndRealPicturesNever) {
    ImageBox("Backdrop", {540, 960}, {1080, 1920})->GetComponent<Image>()->color = {0.2f, 0.2f,
                                                                                    0.3f, 1};
    ImageBox("Shade", {540, 960}, {400, 300})->GetComponent<Image>()->color = {0, 0, 0, 0.5f};
    ImageBox("Bar", {540, 300}, {300, 30});
    GameObject* button = ImageBox("Button", {540, 500}, {200, 100});
    Box("Label", {100, 50}, {200, 100}, button)->AddComponent<engine::ui::Text>()->text = "OK";
    Frame();
    EXPECT_EQ(Told(PlaceholderReport::kFlatSquareLog), 0u);
    EXPECT_EQ(Told(PlaceholderReport::kNameCardLog), 0u);

    ImageBox("Icon", {300, 1200}, {110, 110});
    ImageBox("Pack", {700, 1200}, {140, 140})->GetComponent<Image>()->sprite =
        engine::ui::Sprite::Create("HeartsPack0", 140, 140);
    Frame();
    Frame();
    EXPECT_EQ(Told(PlaceholderReport::kFlatSquareLog), 1u);
    EXPECT_TRUE(logs().Contains(std::string(PlaceholderReport::kFlatSquareLog) + "Canvas/Icon"));
    EXPECT_EQ(Told(PlaceholderReport::kNameCardLog), 1u);
    EXPECT_TRUE(logs().Contains(std::string(PlaceholderReport::kNameCardLog) +
                                "HeartsPack0 on Canvas/Pack"));
}

// A list's missing pictures are told even while scrolled out of its mask's view.
TEST_F(PlaceholderReportTest, PicturesOutsideTheirMaskAreToldToo) {
    GameObject* view = Box("View", {540, 960}, {400, 400});
    view->AddComponent<engine::ui::RectMask2D>();
    ImageBox("Icon", {200, 700}, {110, 110}, view);  // above the view
    ImageBox("Pack", {200, -300}, {140, 140}, view)->GetComponent<Image>()->sprite =
        engine::ui::Sprite::Create("HeartsPack0", 140, 140);
    engine::Image frame = Frame();
    EXPECT_EQ(LitPixels(frame, {540, 960}, {1080, 1920}), 0);
    EXPECT_TRUE(
        logs().Contains(std::string(PlaceholderReport::kFlatSquareLog) + "Canvas/View/Icon"));
    EXPECT_TRUE(logs().Contains(std::string(PlaceholderReport::kNameCardLog) +
                                "HeartsPack0 on Canvas/View/Pack"));
}

}  // namespace
