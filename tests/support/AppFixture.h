#pragma once
// The fixture every game test stands on: an Application on a fresh temporary
// data folder, with a manual wall clock and frames stepped by hand.
//
//   class MyTest : public tofflins::test::AppFixture {};
//   TEST_F(MyTest, Something) { LoadScene(0); StepSeconds(3); ... }

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"

namespace tofflins::test {

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Service addresses that keep a test on this machine (a closed local port):
// as settings for the running app, and as environment for a command line.
void UseLocalServices();
std::string LocalServicesEnvironment();

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Application& app() { return *app_; }
    engine::ManualWallClock& wall() { return *wall_; }
    const std::filesystem::path& dataDir() const { return dataDir_->path(); }
    engine::CaptureSink& logs() { return **capture_; }

    void StepFrames(int frames, double delta = 1.0 / 60.0) { app_->StepFrames(frames, delta); }
    void StepSeconds(double seconds, double delta = 1.0 / 60.0) {
        app_->StepSeconds(seconds, delta);
    }
    // Moves the wall clock (the date) without stepping frames.
    void AdvanceDate(engine::TimeSpan span) { wall_->Advance(span); }
    engine::Scene* LoadScene(int buildIndex);

    // Ends this run as the player closing the app would (quit hooks, then
    // teardown) and starts a new one on the same data folder.
    void Restart();
    // Tears the run down without quit hooks, as a killed process would.
    void Kill();
    void StartApp();

private:
    std::unique_ptr<TempDir> dataDir_;
    std::shared_ptr<engine::ManualWallClock> wall_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::ScopedLogCapture> capture_;
};

}  // namespace tofflins::test
