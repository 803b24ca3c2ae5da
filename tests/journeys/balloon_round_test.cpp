// A balloon round: a touch starts it and steers the cat, caught coins and
// diamonds make the take, flames pop the balloons in order and the last one
// ends the game; the exit control pays the take as hearts and stars and
// returns to the dress-up scene.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/DatabaseManager.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/balloons/Cat.h"
#include "games/balloons/ObjectPool.h"
#include "games/balloons/UIManagerGatoFlotador.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using tofflins::test::TapObject;

class BalloonRound : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        content::RegisterContent();
        LoadScene(content::scenes::kBalloonScene);
        StepFrames(2);
    }
    static double Balance(CoinType coin) {
        return DatabaseManager::Instance().ObtenerMonedasJugadorById(coin);
    }
    // Drops a pooled item of `tag` onto the cat.
    void Drop(engine::GameObject* item) {
        ASSERT_NE(item, nullptr);
        item->transform()->SetPosition(Cat::Instance()->transform()->position());
        item->SetActive(true);
        StepFrames(3);
    }
    // For looking at the results by hand: TOFFLINS_SHOTS=dir writes name.png there.
    static void Shot(const std::string& name) {
        const char* dir = std::getenv("TOFFLINS_SHOTS");
        if (!dir) return;
        engine::render::Renderer renderer;
        engine::render::Screenshot::Write(renderer.Render(540, 960),
                                          std::filesystem::path(dir) / (name + ".png"));
    }
    static std::string Text(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->text : "<none>";
    }
};

TEST_F(BalloonRound, CatchesArePaidAsHeartsAndStarsOnExit) {
    double hearts = Balance(CoinType::StandardCurrency);
    double stars = Balance(CoinType::PremiumCurrency);
    Cat* cat = Cat::Instance();
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(cat->PrimerTouch());

    // A touch anywhere starts the game (and steers toward it).
    engine::Input::PressTouch(0, {900, 300});
    StepFrames(30);
    engine::Input::ReleaseTouch(0, {900, 300});
    StepFrames(1);
    EXPECT_FALSE(cat->PrimerTouch());
    EXPECT_GT(cat->transform()->position().x, 0.2f) << "steered toward the touch";
    // No bubble-game controller here: nothing covers the game, so the seconds count down.
    auto* seconds = engine::GameObject::Find("SegundosJuego")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(seconds->text, "30");

    ObjectPool* pool = ObjectPool::Instance();
    for (int i = 0; i < 4; ++i) Drop(pool->GetCoinFromPool());
    Drop(pool->GetDiamondFromPool());
    EXPECT_EQ(cat->monedas, 80);
    EXPECT_EQ(cat->diamantes, 1);
    auto* ui = UIManagerGatoFlotador::Instance();
    EXPECT_EQ(Text(ui->monedas), "80");

    // Three balloons: the third flame ends the game.
    for (int i = 0; i < 3; ++i) {
        Drop(pool->GetFlameFromPool());
        StepSeconds(0.3);
    }
    EXPECT_FALSE(cat->ActiveGameplay);
    EXPECT_EQ(seconds->text, "29");
    ASSERT_TRUE(ui->recompenzasPanel->activeSelf());
    StepSeconds(0.5);
    Shot("balloon_results");
    EXPECT_EQ(Text(ui->monedasGanadas), "80");
    EXPECT_EQ(Text(ui->diamantesGanados), "1");
    // The balances are labelled by their currency's icon beside them.
    for (const auto& [label, sprite] : {std::pair{ui->monedasActuales, "corazon"},
                                        std::pair{ui->diamantesActuales, "estrella"}}) {
        bool beside = false;
        for (engine::Transform* sibling : label->transform()->parent()->children()) {
            auto* icon = sibling->gameObject()->GetComponent<engine::ui::Image>();
            if (!icon || !icon->sprite || icon->sprite->name != sprite) continue;
            engine::Vector3 d = sibling->position() - label->transform()->position();
            beside = beside || std::abs(d.y) < 0.05f;
        }
        EXPECT_TRUE(beside) << label->gameObject()->name << " has no " << sprite << " icon";
    }
    EXPECT_EQ(Balance(CoinType::StandardCurrency), hearts) << "nothing is paid before the exit";

    TapObject(app(), ui->salirMiniJuegoButton->gameObject());
    StepSeconds(0.1);
    Shot("balloon_collected");
    // The collection's sparks are small and fly from the icons; no cloud covers the panel.
    int sparks = 0;
    for (auto* fx : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
        for (const auto& particle : fx->particles()) {
            EXPECT_LT(particle.size, 0.3f) << fx->gameObject()->name;
            ++sparks;
        }
    EXPECT_GT(sparks, 0);
    StepSeconds(0.5);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), hearts + 80);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), stars + 1);
    StepSeconds(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), content::scenes::kDressUpScene);
}

TEST_F(BalloonRound, TwoFlamesWithinAQuarterSecondPopTheSameBalloon) {
    Cat* cat = Cat::Instance();
    cat->ReventarGlobo();
    StepFrames(2);
    cat->ReventarGlobo();  // the first balloon is still up
    StepSeconds(0.3);
    int up = 0;
    for (auto& balloon : cat->listaGlobos) up += balloon->activeSelf();
    EXPECT_EQ(up, 2);
    EXPECT_TRUE(cat->ActiveGameplay);
}

TEST_F(BalloonRound, TheCatStaysHalfItsWidthInsideTheScreen) {
    Cat* cat = Cat::Instance();
    float edge = engine::Camera::main()
                     ->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0})
                     .x;
    cat->transform()->SetPosition({edge + 3, cat->transform()->position().y, 0});
    StepFrames(1);
    EXPECT_NEAR(cat->transform()->position().x, edge - cat->halfColliderSize, 1e-4);
}

}  // namespace
