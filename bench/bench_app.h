#pragma once
// The game as a benchmark runs it: an Application with a manual wall clock in
// a data folder of its own (removed afterwards), no log on the terminal or in
// a file, and the game's content registered.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"

class BenchApp {
public:
    explicit BenchApp(const std::string& name)
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("tofflins-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dataDir_);
        engine::Log::SetStderrEnabled(false);
        engine::ApplicationOptions options;
        options.dataDir = dataDir_;
        options.wallClock = std::make_shared<engine::ManualWallClock>();
        options.logToFile = false;
        app_ = std::make_unique<engine::Application>(options);
        content::RegisterContent();
    }
    ~BenchApp() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    BenchApp(const BenchApp&) = delete;
    BenchApp& operator=(const BenchApp&) = delete;

    engine::Application& app() { return *app_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Application> app_;
};
