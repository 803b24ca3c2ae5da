// The merge scene's panels played by finger: every panel opened from the board
// gives the board back when its close button is tapped, however the panel
// closes itself, and the drop-down menu sits below the modal panels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ControlMap.h"
#include "engine/ui/RectTransform.h"
#include "games/merge/MergeUIManager.h"
#include "tests/journeys/merge_fixture.h"

namespace tofflins::test {
namespace {

engine::GameObject* TopmostAt(engine::Vector2 screen) {
    return engine::ui::ControlMap::TopmostAt(screen);
}

// The object's rect lies within its parent's: nothing overhangs the window it belongs to.
bool InsideItsParent(engine::GameObject* object) {
    engine::ui::Canvas::ForceUpdateCanvases();
    auto* rect = object->GetComponent<engine::ui::RectTransform>();
    auto* parent =
        object->transform()->parent()
            ? object->transform()->parent()->gameObject()->GetComponent<engine::ui::RectTransform>()
            : nullptr;
    if (!rect || !parent) return false;
    auto c = rect->GetWorldCorners();
    auto p = parent->GetWorldCorners();
    const float slack = 0.001f;
    return c[0].x >= p[0].x - slack && c[0].y >= p[0].y - slack && c[2].x <= p[2].x + slack &&
           c[2].y <= p[2].y + slack;
}

// For looking at a panel by hand: TOFFLINS_SHOTS=dir writes name.png there.
void Shot(const std::string& name) {
    const char* dir = std::getenv("TOFFLINS_SHOTS");
    if (!dir) return;
    engine::render::Renderer renderer;
    engine::render::Screenshot::Write(renderer.Render(540, 960),
                                      std::filesystem::path(dir) / (name + ".png"));
}

bool IsOrUnder(engine::GameObject* object, engine::GameObject* root) {
    for (engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

class MergePanels : public MergeJourney {
protected:
    void SetUp() override {
        MergeJourney::SetUp();
        StoreBoard({2, 2, -1, -1, -1, -1, -1, -1});
        DatabaseManager::Instance().ActualizarGatoMaximo(3);
    }
    // The new-cat button takes a touch at its centre: nothing covers the board.
    static bool BoardAnswers() {
        engine::GameObject* button = engine::GameObject::Find("NewCatButton");
        return button && IsOrUnder(TopmostAt(ScreenCenterOf(button)), button);
    }
};

TEST_F(MergePanels, ClosingEveryPanelGivesTheBoardBack) {
    OpenMerge();
    ASSERT_TRUE(BoardAnswers());
    const struct {
        std::vector<std::string> openers;
        std::string close;
    } panels[] = {
        {{"MenuButton", "Settings"}, "Canvas/Paneles/SettingsPanel/Card/CloseButton"},
        {{"MenuButton", "Photo"}, "Canvas/Paneles/ScreenshotContent/Window/Close"},
        {{"CatShopButton"}, "Canvas/Paneles/CatShopContent/Window/Close"},
        {{"AlbumButton"}, "Canvas/Paneles/CatAlbumContent/Window/Close"},
        {{"UpgradeButton"}, "Canvas/Paneles/UpgradeContent/Window/Close"},
        {{"OpenDailyTasks"}, "Canvas/DailyTasksMerge/Panel/Window/Close"},
        {{"OpenAchievements"}, "Canvas/Achievements/Panel/Window/Close"},
        {{"DailyLogButton"}, "Canvas/DailyLog/Panel/Window/Close"},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.close);
        for (const std::string& opener : panel.openers) {
            Tap(opener);
            StepSeconds(0.3);
        }
        ASSERT_FALSE(BoardAnswers()) << "the panel did not open";
        engine::GameObject* close = engine::GameObject::Find(panel.close);
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(InsideItsParent(close)) << "the close button overhangs its window";
        Tap(panel.close);
        StepSeconds(1);
        EXPECT_FALSE(MergeUIManager::Current()->backgroundPanel->activeSelf());
        EXPECT_TRUE(BoardAnswers());
    }
}

// The drop-down menu belongs to the board: a panel opened while it is shown covers it.
TEST_F(MergePanels, ThePanelsDrawOverTheDropDownMenu) {
    OpenMerge();
    Tap("MenuButton");
    StepSeconds(0.3);
    engine::GameObject* settings = engine::GameObject::Find("Settings");
    ASSERT_NE(settings, nullptr);
    engine::Vector2 at = ScreenCenterOf(settings);
    ASSERT_TRUE(IsOrUnder(TopmostAt(at), settings));
    Shot("merge_menu_open");
    for (const char* opener : {"OpenDailyTasks", "OpenAchievements", "DailyLogButton"}) {
        SCOPED_TRACE(opener);
        Tap(opener);
        StepSeconds(0.3);
        Shot(std::string("merge_menu_under_") + opener);
        EXPECT_FALSE(IsOrUnder(TopmostAt(at), settings->transform()->parent()->gameObject()));
        // Closed again, the menu is back on top of the board.
        for (const char* root : {"DailyTasksMerge", "Achievements", "DailyLog"})
            if (auto* panel = engine::GameObject::Find(std::string("Canvas/") + root + "/Panel"))
                panel->SetActive(false);
        StepFrames(1);
    }
}

// A cat bought on a full board: the board-full toast, nothing paid, the price kept.
TEST_F(MergePanels, ACatBoughtOnAFullBoardSaysSo) {
    StoreBoard({0, 1, 2, 3, 0, 1, 2, 3});
    SetCatCoins(5000);
    OpenMerge();
    double price = DatabaseManager::Instance().ObtenerCostoGatoById(0);
    Tap("CatShopButton");
    StepSeconds(0.3);
    Tap("Canvas/Paneles/CatShopContent/Window/Grid/Shop_0/Buy");
    StepFrames(1);
    Shot("merge_full_board_buy");
    ASSERT_NE(engine::GameObject::Find("Canvas/PanelWarning/PanelwarningText"), nullptr);
    EXPECT_EQ(Label("Canvas/PanelWarning/PanelwarningText"),
              "The board is full! Merge some cats to make room.");
    EXPECT_EQ(CatCoins(), 5000);
    EXPECT_EQ(DatabaseManager::Instance().ObtenerCostoGatoById(0), price);
    EXPECT_EQ(Board(), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
}

// Settings closed while the first-run tutorial is still pending gives the board back too.
TEST_F(MergePanels, SettingsClosedDuringTheTutorialGivesTheBoardBack) {
    OpenMerge();
    ASSERT_TRUE(ManejadorDatos::Instance().mostrarTutorial());
    Tap("MenuButton");
    StepSeconds(0.3);
    Tap("Settings");
    StepSeconds(0.3);
    MergeUIManager::Current()->CerrarSettingsContent();
    StepSeconds(1);
    EXPECT_TRUE(BoardAnswers());
}

}  // namespace
}  // namespace tofflins::test
