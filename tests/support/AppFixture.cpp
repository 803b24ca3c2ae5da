#include "tests/support/AppFixture.h"

#include <atomic>
#include <random>

#include "engine/app/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/settings/Settings.h"

namespace tofflins::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    path_ = base / ("tofflins-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
const std::pair<const char*, const char*> kLocalServices[] = {
    {"crossPromo.host", "127.0.0.1:9"},
    {"crossPromo.scheme", "http"},
    {"rewardClaim.address", "http://127.0.0.1:9"},
    // Tests play the scenes without the first-visit tutorial unless they ask for it.
    {"tutorial.enabled", "false"},
};
}  // namespace

void UseLocalServices() {
    for (auto& [key, value] : kLocalServices) engine::Settings::Override(key, value);
}

std::string LocalServicesEnvironment() {
    std::string env;
    for (auto& [key, value] : kLocalServices) {
        std::string name = key;
        for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.'))
            name.replace(dot, 1, "__");
        env += "TOFFLINS_SETTING_" + name + "=" + value + " ";
    }
    return env;
}

void AppFixture::SetUp() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    capture_ = std::make_unique<engine::ScopedLogCapture>();
    dataDir_ = std::make_unique<TempDir>();
    wall_ = std::make_shared<engine::ManualWallClock>();
    // The game's shared random numbers (the shop's offers, the board's drops) start the
    // same in every run, like the clock: a journey then lays out the same screen each time.
    engine::Random::SetSeed(20261227);
    StartApp();
}

void AppFixture::TearDown() {
    app_.reset();
    capture_.reset();
    dataDir_.reset();
}

void AppFixture::StartApp() {
    engine::ApplicationOptions options;
    options.dataDir = dataDir_->path();
    options.wallClock = wall_;
    options.logToFile = false;
    app_ = std::make_unique<engine::Application>(options);
    UseLocalServices();
}

engine::Scene* AppFixture::LoadScene(int buildIndex) {
    return engine::SceneManager::LoadSceneNow(buildIndex);
}

void AppFixture::Restart() {
    app_->Shutdown();
    app_.reset();
    StartApp();
}

void AppFixture::Kill() {
    app_->Abandon();
    app_.reset();
    StartApp();
}

}  // namespace tofflins::test
