// The older dress-up walkthrough: its own hole walks an authored list of
// targets and reloads the scene at the end.
#include <gtest/gtest.h>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/input/Input.h"
#include "tests/tutorial/tutorial_fixture.h"
#include "tutorial/tutorial/MaskArea.h"

namespace {

class LegacyWalkthroughTest : public tofflins::test::TutorialFixture {
protected:
    TUTORIAL::MaskArea* Start(std::vector<engine::GameObject*> targets) {
        cursor->DesactiveCursor();  // the walkthrough brings its own pointer
        engine::GameObject* walkCanvas = Box("WalkCanvas", {540, 960}, {1080, 1920});
        engine::GameObject* walkHole = ImageBox("WalkHole", {0, 0}, {100, 0}, walkCanvas);
        engine::ui::RectTransform::Of(walkHole)->SetPivot({0, 0});
        walkHole->AddComponent<engine::ui::Mask>()->showMaskGraphic = false;
        Box("WalkOverlay", {0, 0}, {4000, 6000}, walkHole)->AddComponent<TUTORIAL::CutoutMaskUI>();
        auto* mask = Box("MaskArea", {0, 0}, {1, 1})->AddComponent<TUTORIAL::MaskArea>();
        mask->cursor = engine::ui::RectTransform::Of(walkHole);
        mask->canvas = engine::ui::RectTransform::Of(walkCanvas);
        mask->myTexts = TUTORIAL::TutorialText::Instance();
        for (engine::GameObject* target : targets)
            mask->areasToUnMask.push_back(engine::ui::RectTransform::Of(target));
        StepFrames(1);
        return mask;
    }
    // A real mouse click: the walkthrough watches the device's presses.
    void Tap(engine::GameObject* object) {
        engine::Input::MoveMouse(tofflins::test::ScreenCenterOf(object));
        engine::Input::PressMouseButton(0);
        StepFrames(1);
        engine::Input::ReleaseMouseButton(0);
        StepFrames(1);
    }
};

TEST_F(LegacyWalkthroughTest, OffWhenTheGlobalFlagIsFalse) {
    ManejadorDatos::Instance().noMostrarTutorial();
    auto* mask = Start({btnA});
    EXPECT_FALSE(mask->IsTutorialOn());
    EXPECT_FALSE(mask->canvas->gameObject()->activeSelf());
}

TEST_F(LegacyWalkthroughTest, TargetAdvancesOnItsOwnClickFreeAreasOnAnyPress) {
    engine::GameObject* panel = ImageBox("PANEL_Colors", {540, 1000}, {600, 300});
    panel->AddComponent<engine::ui::Button>();
    auto* mask = Start({btnA, panel, btnB});
    StepSeconds(1.0);
    EXPECT_TRUE(mask->canvas->gameObject()->activeSelf());
    EXPECT_NEAR(mask->cursor->anchoredPosition().x, 100, 0.5);
    Tap(btnA);
    EXPECT_EQ(mask->indiceActual, 1);
    EXPECT_EQ(engine::AnalyticsService::Captured().back().name, "Tutorial_Step_1");
    StepSeconds(1.0);
    Tap(panel);
    EXPECT_EQ(mask->indiceActual, 2);
}

// However the walkthrough reached a target (its click, the name input, a free
// area, a call), that target's own click moves it on, and an earlier one's no longer does.
TEST_F(LegacyWalkthroughTest, EveryTargetAdvancesOnItsOwnClickHoweverItWasReached) {
    engine::GameObject* panel = ImageBox("PANEL_Colors", {540, 1000}, {600, 300});
    panel->AddComponent<engine::ui::Button>();
    auto* mask = Start({btnA, btnB, panel, locked, btnA, btnB});
    StepSeconds(1.0);
    mask->MoveToNextButtonFromInputField("Lulu");  // from btnA to btnB by the name input
    StepSeconds(1.0);
    Tap(btnA);
    EXPECT_EQ(mask->indiceActual, 1);
    Tap(btnB);
    EXPECT_EQ(mask->indiceActual, 2);
    StepSeconds(1.0);
    Tap(panel);  // a free area: any press there
    EXPECT_EQ(mask->indiceActual, 3);
    StepSeconds(0.2);
    mask->Advance();  // while the hole is still gliding onto "Locked"
    StepSeconds(1.0);
    Tap(locked);
    EXPECT_EQ(mask->indiceActual, 4);
    Tap(btnA);
    EXPECT_EQ(mask->indiceActual, 5);
}

TEST_F(LegacyWalkthroughTest, SaveTargetHoldsAdvancingUntilTheSaveButtonIsSelected) {
    engine::GameObject* save = Button("btn_guardar", {540, 1200});
    auto* mask = Start({btnA, save, btnB});
    StepSeconds(1.0);
    Tap(btnA);
    EXPECT_TRUE(mask->isNextSection);
    mask->Advance();
    EXPECT_EQ(mask->indiceActual, 1);
    StepSeconds(1.0);
    Tap(save);
    EXPECT_FALSE(mask->isNextSection);
    EXPECT_EQ(mask->indiceActual, 2);
}

TEST_F(LegacyWalkthroughTest, NoTouchLastTargetFinishesOnAnyPress) {
    engine::GameObject* bubbles = Button("Minijuego Burbujas Btn", {540, 200});
    auto* mask = Start({btnA, bubbles});
    StepSeconds(1.0);
    Tap(btnA);
    EXPECT_TRUE(mask->noTouch);
    StepSeconds(1.0);
    Tap(btnB);
    EXPECT_FALSE(mask->IsTutorialOn());
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarTutorial());
    // No scene manager here: the reload is logged, and the walkthrough is still over.
    EXPECT_TRUE(logs().ContainsSubstring("El error viene de aqui"));
}

TEST_F(LegacyWalkthroughTest, ReplacingTheNextTargetIsBoundsChecked) {
    auto* mask = Start({btnA, btnB});
    mask->changeElementTutorial(engine::ui::RectTransform::Of(locked));
    EXPECT_EQ(mask->areasToUnMask[1].get(), engine::ui::RectTransform::Of(locked));
    EXPECT_EQ(mask->btnNames[1], "Locked");
    mask->indiceActual = 1;
    mask->changeElementTutorial(engine::ui::RectTransform::Of(btnA));
    EXPECT_EQ(mask->areasToUnMask.size(), 2u);
}

}  // namespace
