// Layout groups place their active children in sibling order; fitters size
// their object to its content.

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Rect;
using engine::ui::RectTransform;

class LayoutTest : public tofflins::test::UiFixture {
protected:
    // A 400x600 panel with its lower-left corner at (100, 100) on the canvas.
    GameObject* Panel() { return Box("Panel", {300, 400}, {400, 600}); }
    RectTransform* Child(GameObject* panel, const std::string& name, Vector2 size) {
        return RectTransform::Of(Box(name, {0, 0}, size, panel));
    }
    static Rect World(RectTransform* rt) { return rt->WorldRect(); }
};

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenFromTheTop) {
    GameObject* panel = Panel();
    auto* group = panel->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Left, right, top and bottom in that order: the left 10 puts the children at x 110, and both
    // sides together take 20 off the width of 400.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    // The group leaves heights alone, so A stays 100 and B 80, while width remains under its
    // control and grows from 50 to 380.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    auto* a = Child(panel, "A", {50, 100});
    auto* hidden = Child(panel, "Hidden", {50, 100});
    auto* b = Child(panel, "B", {50, 80});
    auto* ignored = Child(panel, "Ignored", {50, 80});
    ignored->gameObject()->AddComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
    // An inactive child takes no room: A's bottom is at 580, so B's top is at 575 and its bottom
    // at 495. Had this one counted, B would be 105 lower.
    hidden->gameObject()->SetActive(false);
    StepFrames(1);

    EXPECT_EQ(World(a), Rect(110, 580, 380, 100));  // top 700 - padding 20; width stretched
    EXPECT_EQ(World(b), Rect(110, 495, 380, 80));   // 5 below A
    EXPECT_EQ(World(ignored).height, 80);
    EXPECT_EQ(World(ignored).width, 50);  // left where it was

    b->transform()->SetSiblingIndex(0);
    // Rebuilds on the spot, so the new order shows without a frame being stepped; B is now first
    // and its top is 700 - 20.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(panel));
    EXPECT_EQ(World(b).yMax(), 680);
}

TEST_F(LayoutTest, HorizontalGroupAlignsChildrenItDoesNotSize) {
    GameObject* panel = Panel();
    auto* group = panel->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    group->spacing = 20;
    // With sizing and expansion off both ways the children keep their sizes, and the 180 spare
    // units of width stay outside the row, 90 on each side.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    auto* a = Child(panel, "A", {100, 60});
    auto* b = Child(panel, "B", {100, 40});
    StepFrames(1);
    // 220 of 400 wide, centred: starts 90 in; each centred vertically.
    EXPECT_EQ(World(a), Rect(190, 370, 100, 60));
    EXPECT_EQ(World(b), Rect(310, 380, 100, 40));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    GameObject* panel = Panel();
    auto* grid = panel->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns put cell 4 at row 4 / 3 = 1 and column 4 % 3 = 1, counted from 0. One step is
    // a cell plus a gap, 110, so it lies at x 100 + 110 and y 600 - 110.
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(panel, "Cell" + std::to_string(i), {1, 1}));
    StepFrames(1);
    EXPECT_EQ(World(cells[0]), Rect(100, 600, 100, 100));
    EXPECT_EQ(World(cells[2]), Rect(320, 600, 100, 100));
    EXPECT_EQ(World(cells[4]), Rect(210, 490, 100, 100));  // second row, second column
    int columns = 0, rows = 0;
    grid->GetCellCounts(columns, rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 2);

    // The corner is that of the block of cells, not of the panel: the 3 by 2 block stays at the
    // panel's upper left, and cell 0 takes its last column, 100 + 2 * 110, in the second row.
    grid->startCorner = engine::ui::GridLayoutGroup::Corner::LowerRight;
    StepFrames(1);
    EXPECT_EQ(World(cells[0]).xMin(), 320);
    EXPECT_EQ(World(cells[0]).yMin(), 490);
}

TEST_F(LayoutTest, FitterGrowsAListWithItsRows) {
    GameObject* list = Box("Content", {540, 1500}, {300, 10});
    auto* rt = RectTransform::Of(list);
    // With the pivot on the top edge, the anchored y of 1500 is the top of the list, and a change
    // of height happens below it.
    rt->SetPivot({0.5f, 1});
    auto* group = list->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 4;
    group->childForceExpandHeight = false;
    list->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        auto* row = Child(list, "Row" + std::to_string(i), {300, 50});
        auto* e = row->gameObject()->AddComponent<engine::ui::LayoutElement>();
        // The fitter works from preferred heights, so each row states one; padding, three rows and
        // two gaps come to 178.
        e->preferredHeightValue = 50;
    }
    StepFrames(1);
    EXPECT_FLOAT_EQ(rt->rect().height, 10 + 3 * 50 + 2 * 4 + 10);
    EXPECT_FLOAT_EQ(World(rt).yMax(), 1500);  // the pivot at the top stays put
}

}  // namespace
