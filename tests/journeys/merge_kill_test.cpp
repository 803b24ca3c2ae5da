// A phone may kill the game at any moment. A child plays the merge board
// (cats arrive, coins flow) with a save point every few seconds and is killed
// with SIGKILL; the next run must find the board of the last save point and
// no fewer coins than it had then.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/app/SceneManager.h"
#include "engine/core/ManualWallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/boot/SplashScreenController.h"
#include "framework/privacy/CCPA.h"
#include "tests/journeys/merge_fixture.h"

namespace tofflins::test {
namespace {

constexpr const char* kChildEnv = "TOFFLINS_MERGE_KILL_DIR";

std::string Csv(const std::vector<int>& levels) {
    std::string out;
    for (int level : levels) out += std::to_string(level) + ",";
    return out;
}

std::vector<int> BoardNow() {
    std::vector<int> out;
    if (auto* spawner = SpawnCatManager::InstanceOrNull())
        for (auto& slot : spawner->Espacios) {
            engine::GameObject* cat = merge::CatInSlot(slot.get());
            out.push_back(cat ? merge::FirstNumberIn(cat->name) : -1);
        }
    return out;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    auto tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << text;
        out.flush();
    }
    std::filesystem::rename(tmp, path);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The child: plays until killed. Before each save point it notes the board
// about to be saved ("next"), after it the board and coins saved ("saved").
TEST(MergeKillChild, DISABLED_PlaysUntilKilled) {
    const char* dir = std::getenv(kChildEnv);
    if (!dir) GTEST_SKIP();
    engine::ApplicationOptions options;
    options.dataDir = dir;
    options.logToFile = false;
    options.wallClock = std::make_shared<engine::ManualWallClock>();
    engine::Application app(options);
    UseLocalServices();
    content::RegisterContent();
    using namespace Quorlin::VarnoxFramework;
    engine::PlayerPrefs::SetInt(SplashScreenController::kMySessions, 3);
    engine::PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 1);
    engine::PlayerPrefs::SetInt(CCPA::kPlayerAge, 30);
    ManejadorDatos::Instance().SetAge();
    engine::SceneManager::LoadSceneNow(content::scenes::kBootScene);
    auto sceneIs = [](const char* name) {
        engine::Scene* s = engine::World::Current()->activeScene();
        return s && s->name() == name;
    };
    for (int i = 0; i < 20000 && !sceneIs("DressUp"); ++i) app.StepFrames(1);
    SceneGameManager::Instance()->abrirMiniJuegoMerge();
    for (int i = 0; i < 3000 && !sceneIs("MergeGame"); ++i) app.StepFrames(1);
    // The first save point comes once the board holds cats, however slowly this run goes.
    for (int i = 0; i < 120 && Csv(BoardNow()).find("0,") == std::string::npos; ++i)
        app.StepSeconds(1);
    WriteFile(std::filesystem::path(dir) / "playing", "1");
    for (;;) {
        app.StepSeconds(4);
        WriteFile(std::filesystem::path(dir) / "next", Csv(BoardNow()));
        app.SetPaused(true);
        double coins = DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::CatCurrency);
        WriteFile(std::filesystem::path(dir) / "saved",
                  Csv(BoardNow()) + ";" + std::to_string(coins));
        app.SetPaused(false);
    }
}

class MergeKill : public MergeJourney {};

TEST_F(MergeKill, AKilledGameLosesNoMoreThanSinceTheLastSave) {
    std::mt19937 rng(20261226);
    std::uniform_int_distribution<int> waitMs(200, 1500);
    std::filesystem::path dir = dataDir();
    Kill();  // a fresh run, idle while the child plays in the folder
    for (int round = 0; round < 3; ++round) {
        std::filesystem::remove(dir / "playing");
        std::filesystem::remove(dir / "saved");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv(kChildEnv, dir.c_str(), 1);
            execl("/proc/self/exe", "merge-kill-child",
                  "--gtest_filter=MergeKillChild.DISABLED_PlaysUntilKilled",
                  "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
            _exit(127);
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (!std::filesystem::exists(dir / "saved") &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(std::filesystem::exists(dir / "saved")) << "the child never saved";

        std::string saved = ReadFile(dir / "saved");
        std::string next = ReadFile(dir / "next");
        std::string savedBoard = saved.substr(0, saved.find(';'));
        double savedCoins = std::stod(saved.substr(saved.find(';') + 1));

        Kill();  // a new run reads what the child left
        std::string stored = Csv(StoredBoard());
        EXPECT_TRUE(stored == savedBoard || stored == next)
            << "round " << round << ": stored " << stored << ", saved " << savedBoard << ", next "
            << next;
        EXPECT_NE(stored.find("0,"), std::string::npos) << "the child's cats were stored";
        EXPECT_GE(CatCoins(), savedCoins) << "round " << round;
    }
}

}  // namespace
}  // namespace tofflins::test
