#pragma once
// The merge scene under a manual clock: load it, read its board, and drag
// cats as a finger would.

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/DatabaseManager.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "games/merge/GameManager.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/SpawnCatManager.h"
#include "services/scenes/SceneGameManager.h"
#include "tests/journeys/boot_fixture.h"
#include "tests/support/UiDriver.h"

namespace tofflins::test {

class MergeJourney : public BootFixture {
protected:
    static std::string ActiveScene() {
        engine::Scene* scene = engine::World::Current()->activeScene();
        return scene ? scene->name() : "";
    }

    // Opens the app the way a returning player does and goes to the merge
    // scene from the dress-up scene; from the dress-up scene, only the latter.
    void OpenMerge() {
        if (ActiveScene() != "DressUp") {
            ReturningPlayer(3);
            Open();
            ASSERT_TRUE(StepUntil([] { return ActiveScene() == "DressUp"; }));
        }
        SceneGameManager::Instance()->abrirMiniJuegoMerge();
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "MergeGame"; }));
        sceneStart_ = engine::Time::time;
        StepSeconds(0.6);  // the loading panel fades away
    }

    // The tutorial is over, so offline earnings and the last login count.
    static void FinishTutorial() { ManejadorDatos::Instance().noMostrarTutorial(); }

    // Steps to `seconds` of game time after the merge scene opened.
    void StepToSceneTime(double seconds) {
        StepSeconds(sceneStart_ + seconds - engine::Time::time);
    }

    static std::vector<engine::GameObject*> Slots() {
        std::vector<engine::GameObject*> out;
        if (auto* spawner = SpawnCatManager::InstanceOrNull())
            for (auto& slot : spawner->Espacios) out.push_back(slot.get());
        return out;
    }
    // The board as levels by slot, -1 for an empty slot.
    static std::vector<int> Board() {
        std::vector<int> out;
        for (engine::GameObject* slot : Slots()) {
            engine::GameObject* cat = merge::CatInSlot(slot);
            out.push_back(cat ? merge::FirstNumberIn(cat->name) : -1);
        }
        return out;
    }
    static std::vector<int> StoredBoard() {
        std::vector<int> out;
        for (const auto& slot : DatabaseManager::Instance().ObtenerEspaciosjuego())
            out.push_back(slot.idGato);
        return out;
    }
    static void StoreBoard(const std::vector<int>& levels) {
        std::vector<EspacioJuego> board;
        for (size_t i = 0; i < levels.size(); ++i)
            board.emplace_back(levels[i], static_cast<int>(i));
        DatabaseManager::Instance().InsertarEspaciojuego(board);
    }
    static double CatCoins() {
        return DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::CatCurrency);
    }
    static void SetCatCoins(double value) {
        DatabaseManager::Instance().ActualizarMonedasJugadorById(CoinType::CatCurrency, value);
    }
    static engine::GameObject* Cat(int slot) {
        return merge::CatInSlot(Slots().at(static_cast<size_t>(slot)));
    }

    // A finger drags the cat of slot `from` onto slot `to` (its cat, or the empty slot).
    void DragCat(int from, engine::GameObject* onto) {
        DragFromTo(app(), ScreenCenterOf(Cat(from)), ScreenCenterOf(onto), 6);
        StepFrames(2);
    }
    void DragCat(int from, int to) {
        engine::GameObject* target = Cat(to) ? Cat(to) : Slots().at(static_cast<size_t>(to));
        DragCat(from, target);
    }
    double sceneStart_ = 0;

    static std::string Label(const char* path) {
        engine::GameObject* o = engine::GameObject::Find(path);
        auto* text = o ? o->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text ? text->text : "<none>";
    }
};

}  // namespace tofflins::test
