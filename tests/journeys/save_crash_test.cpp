// A player's device can die at any moment. A process writing saved variables
// is killed with SIGKILL at random moments, many times; every restart must
// find the whole previous document or the whole new one, never a torn one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/serial/Json.h"
#include "framework/save/SaveManager.h"
#include "tests/support/AppFixture.h"

namespace {

using Quorlin::VarnoxFramework::SaveManager;

constexpr const char* kChildEnv = "TOFFLINS_SAVE_CRASH_DIR";

// The child: keeps raising the hearts balance and rewriting the world
// document, writing the whole store after each change, until it is killed.
TEST(SaveCrashChild, DISABLED_WritesUntilKilled) {
    const char* dir = std::getenv(kChildEnv);
    if (!dir) GTEST_SKIP();
    engine::ApplicationOptions options;
    options.dataDir = dir;
    options.logToFile = false;
    engine::Application app(options);
    SaveManager::Initialize();
    double hearts =
        SaveManager::GetPersistentVariable<double>("MonedasJugador", "GoldenCatCoin", 0);
    for (;;) {
        hearts += 1;
        SaveManager::SetPersistentVariable<double>("MonedasJugador", "GoldenCatCoin", hearts);
        std::string filler(static_cast<size_t>(hearts) % 5000, 'x');
        SaveManager::SetPersistentVariable<std::string>("Mundos", "Mundos",
                                                        std::to_string(hearts) + filler);
        SaveManager::Serialize();
    }
}

struct Snapshot {
    double hearts = 0;
    bool whole = false;
};

// Reads the stored document the way a new run would see it.
Snapshot ReadBack(const std::filesystem::path& dir) {
    engine::PrefsStore prefs(dir / "prefs.sqlite");
    Snapshot snap;
    if (!prefs.HasKey(SaveManager::kCollectionKey)) {
        snap.whole = true;  // killed before the first write
        return snap;
    }
    auto doc = engine::serial::Parse(prefs.GetString(SaveManager::kCollectionKey));
    if (!doc || !doc->is_array()) return snap;
    std::string world;
    for (auto& element : *doc) {
        if (!element.is_object() || !element.contains("value") || !element.contains("IdVariable"))
            return snap;
        const auto& value = element["value"];
        if (!value.is_string()) continue;
        std::string text = value.get<std::string>();
        if (text.find('x') != std::string::npos ||
            text.find_first_not_of("0123456789.") != std::string::npos)
            world = text;
        else if (!text.empty() && text != "0")
            snap.hearts = std::stod(text);
    }
    // The world text starts with the balance it was written with, then its filler.
    if (!world.empty()) {
        double written = std::stod(world.substr(0, world.find('x')));
        size_t filler = world.size() - world.find_first_of('x', 0);
        if (world.find('x') == std::string::npos) filler = 0;
        if (written != snap.hearts || filler != static_cast<size_t>(written) % 5000) return snap;
    }
    snap.whole = true;
    return snap;
}

TEST(SaveCrash, AKilledWriterAlwaysLeavesAWholeDocument) {
    tofflins::test::TempDir dir;
    std::mt19937 rng(20261226);
    std::uniform_int_distribution<int> waitMs(0, 60);
    double last = 0;
    // The child's start-up (catalogue load) takes a while, longer in sanitizer
    // builds; the first round measures it so later kills land while it writes.
    std::chrono::milliseconds startUp{0};
    for (int round = 0; round < 25; ++round) {
        auto started = std::chrono::steady_clock::now();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv(kChildEnv, dir.path().c_str(), 1);
            execl("/proc/self/exe", "save-crash-child",
                  "--gtest_filter=SaveCrashChild.DISABLED_WritesUntilKilled",
                  "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (round == 0) {
            while (ReadBack(dir.path()).hearts <= 300 &&
                   std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            startUp = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
        } else {
            std::this_thread::sleep_for(startUp + std::chrono::milliseconds(waitMs(rng)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        Snapshot snap = ReadBack(dir.path());
        ASSERT_TRUE(snap.whole) << "round " << round;
        EXPECT_GE(snap.hearts, last) << "round " << round;  // nothing written was lost
        last = snap.hearts;
    }
    EXPECT_GT(last, 300);  // the child really wrote
}

}  // namespace
