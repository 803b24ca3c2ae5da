// The achievement and daily-task counter bar.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/widgets/ProgressBarAchivements.h"
#include "tests/services/widgets_fixture.h"

namespace {

using engine::GameObject;
using engine::Scene;

class ProgressBarTest : public tofflins::test::WidgetsFixture {
protected:
    // Builds the bar, and with withReferences false leaves its image and label unset. In that case
    // fill_ and label_ stay null, so such a test may use bar_ and nothing else.
    void LoadBar(bool withReferences) {
        LoadBuiltScene([this, withReferences](Scene& scene) {
            GameObject* root = scene.CreateObject("Bar");
            bar_ = root->AddComponent<ProgressBarAchivements>();
            if (!withReferences) return;
            fill_ = scene.CreateObject("Fill", root)->AddComponent<engine::ui::Image>();
            label_ = scene.CreateObject("ProgresoText", root)->AddComponent<engine::ui::Text>();
            bar_->_mascara = fill_;
            bar_->progresoText = label_;
        });
    }

    // These point into the loaded scene, which owns the objects. They hold until another scene is
    // loaded.
    ProgressBarAchivements* bar_ = nullptr;
    engine::ui::Image* fill_ = nullptr;
    engine::ui::Text* label_ = nullptr;
};

TEST_F(ProgressBarTest, LabelShowsCurrentOverMaximumAndTheFillFollowsEachFrame) {
    LoadBar(true);
    bar_->SetProgresoMaximo(10);
    bar_->SetProgresoActual(3);
    // The label is right as soon as the setter returns, while the fill waits for the next frame.
    EXPECT_EQ(label_->text, "3/10");
    StepFrames(1);
    EXPECT_FLOAT_EQ(bar_->PorcentajeLlenado(), 0.3f);

    bar_->ActualizarProgressBar(0.9f);  // set directly, until the next frame's step
    EXPECT_FLOAT_EQ(fill_->fillAmount(), 0.9f);
    // The frame works the fill out again from 3/10, so a value set by hand lasts no longer than
    // that.
    StepFrames(1);
    EXPECT_FLOAT_EQ(fill_->fillAmount(), 0.3f);

    bar_->SetProgresoActual(25);  // past the maximum: a full bar
    StepFrames(1);
    EXPECT_EQ(label_->text, "25/10");
    // The label shows the raw 25, but the fill is held at 1 instead of 2.5.
    EXPECT_FLOAT_EQ(fill_->fillAmount(), 1.0f);
}

TEST_F(ProgressBarTest, MaximumZeroFillsNothing) {
    LoadBar(true);
    // Both divisions by zero matter: 0/0 would give NaN and 4/0 infinity, which a clamp would turn
    // into a full bar. Each has to give an empty one.
    for (int current : {0, 4}) {
        bar_->SetProgresoMaximo(0);
        bar_->SetProgresoActual(current);
        StepFrames(1);
        EXPECT_EQ(fill_->fillAmount(), 0.0f) << current << "/0";
    }
    EXPECT_EQ(label_->text, "4/0");
}

TEST_F(ProgressBarTest, MissingReferencesAreReportedAndTheBarGoesOn) {
    LoadBar(false);
    bar_->SetProgresoMaximo(5);
    bar_->SetProgresoActual(2);
    // Two frames show that the update survives the missing references more than once.
    StepFrames(2);
    EXPECT_EQ(bar_->PorcentajeLlenado(), 0.0f);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "progresoText es NULL :: Asignar en el inspector"));
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "_mascara es NULL :: Asignar en el inspector"));
}

}  // namespace
