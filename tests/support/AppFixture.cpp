#include "tests/support/AppFixture.h"

#include <atomic>
#include <random>

#include "engine/app/SceneManager.h"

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

void AppFixture::SetUp() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    capture_ = std::make_unique<engine::ScopedLogCapture>();
    dataDir_ = std::make_unique<TempDir>();
    wall_ = std::make_shared<engine::ManualWallClock>();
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
