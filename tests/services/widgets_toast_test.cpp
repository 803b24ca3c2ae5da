// The scene's one-second toast and the ad-loading overlay.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/widgets/UIControllerAdPanel.h"
#include "services/widgets/UIControllerPanelWarning.h"
#include "tests/services/widgets_fixture.h"

namespace {

using engine::GameObject;
using engine::Scene;

class ToastTest : public tofflins::test::WidgetsFixture {
protected:
    // The base SetUp has to come first, because it starts the application that the scene is loaded
    // into.
    void SetUp() override {
        WidgetsFixture::SetUp();
        LoadBuiltScene([this](Scene& scene) {
            GameObject* root = scene.CreateObject("Toast");
            auto* toast = root->AddComponent<UIControllerPanelWarning>();
            panel_ = scene.CreateObject("PanelwarningText", root);
            text_ = scene.CreateObject("WarningText", panel_)->AddComponent<engine::ui::Text>();
            // Only the child panel is hidden. The root with the controller stays active, so the
            // controller is awake and can be found through Instance().
            panel_->SetActive(false);
            toast->_PanelwarningText = panel_;
            toast->_warningText = text_;

            GameObject* overlayRoot = scene.CreateObject("AdPanel");
            auto* overlay = overlayRoot->AddComponent<UIControllerAdPanel>();
            adPanel_ = scene.CreateObject("PanelAdLoading", overlayRoot);
            adPanel_->SetActive(false);
            overlay->_panelAdLoading = adPanel_;
        });
        // The toast is looked up after the load, since the controller registers when the scene's
        // objects wake.
        toast_ = UIControllerPanelWarning::Instance();
        ASSERT_NE(toast_, nullptr);
    }

    bool Shown() const { return panel_->activeSelf(); }

    UIControllerPanelWarning* toast_ = nullptr;
    GameObject* panel_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    GameObject* adPanel_ = nullptr;
};

TEST_F(ToastTest, ShowsTheTextForOneSecond) {
    toast_->abrirWarningPanel("No tienes suficientes estrellas");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text_->text, "No tienes suficientes estrellas");
    EXPECT_TRUE(text_->resizeTextForBestFit);

    // The checks fall at 0.95 s and 1.05 s, three frames either side of the one second.
    StepSeconds(0.95);
    EXPECT_TRUE(Shown());
    StepSeconds(0.1);
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, EveryToastKeepsItsOwnTimerSoALaterOneHidesEarly) {
    toast_->abrirWarningPanel("first");
    StepSeconds(0.6);
    toast_->AbrirConfirmacionPanel("second");  // the confirmation is the same toast
    EXPECT_EQ(text_->text, "second");

    // This is 0.95 s after the first call but only 0.35 s after the second.
    StepSeconds(0.35);
    EXPECT_TRUE(Shown());
    StepSeconds(0.1);  // 1 s after the first call: its timer hides the second text
    EXPECT_FALSE(Shown());

    // The second call's timer is still running and hides whatever shows at 1.6 s.
    StepSeconds(0.25);
    // The third toast opens at about 1.3 s, so its own timer would end at 2.3 s.
    toast_->abrirWarningPanel("third");
    StepSeconds(0.2);
    EXPECT_TRUE(Shown());
    // The clock goes from 1.5 s to 1.65 s and passes 1.6 s, where the second call's timer hides
    // the third text after about 0.3 s on screen.
    StepSeconds(0.15);
    EXPECT_FALSE(Shown());
    // The third timer runs out in this second, at 2.3 s, and finds the panel already hidden.
    StepSeconds(1);
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, OverlayOpensAndCloses) {
    auto* overlay = UIControllerAdPanel::Instance();
    ASSERT_NE(overlay, nullptr);
    overlay->abrirPanelLoadingAd();
    EXPECT_TRUE(adPanel_->activeSelf());
    overlay->cerrarPanelLoadingAd();
    EXPECT_FALSE(adPanel_->activeSelf());
}

TEST_F(ToastTest, ASecondToastInTheSceneRemovesItselfAndALoadedSceneWithoutOneHasNone) {
    // The Ref shows whether the copy has gone: it reads false once the object is destroyed.
    engine::Ref<GameObject> copy(GameObject::Create("AnotherToast"));
    copy->AddComponent<UIControllerPanelWarning>();
    StepFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(UIControllerPanelWarning::Instance(), toast_);

    // The empty scene gets the next build index, apart from the toast's scene. After this load
    // toast_ and the other pointers of the fixture must not be used.
    LoadBuiltScene([](Scene& scene) { scene.CreateObject("Empty"); }, kWidgetScene + 1);
    EXPECT_EQ(UIControllerPanelWarning::Instance(), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info,
                                "No instance of UIControllerPanelWarningexists in the scene"));
}

}  // namespace
