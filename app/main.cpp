// The tofflins executable: reads the command line, starts the engine on the
// player's data folder, opens the window (or plays headless when asked, or
// when there is no display), opens the boot scene and runs the main loop
// until the player quits (or the requested frames or seconds have run).

#include <csignal>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/DesktopFrontEnd.h"
#include "app/HeadlessFrontEnd.h"
#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/ProcessSignals.h"
#include "engine/render/TextMeasurer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

int Run(const app::Options& options) {
    engine::ApplicationOptions appOptions;
    if (!options.dataDir.empty()) appOptions.dataDir = options.dataDir;
    engine::Application application(appOptions);

    std::unique_ptr<app::DesktopFrontEnd> desktop;
    if (!options.headless) {
        desktop = app::DesktopFrontEnd::Open(application, options);
        if (!desktop) engine::Log::Info("No display found; playing headless");
    }
    if (!desktop && options.width > 0) engine::Screen::SetSize(options.width, options.height);
    engine::render::TextMeasurer::Install();

    content::RegisterContent();
    engine::SceneManager::LoadSceneNow(content::scenes::kBootScene);

    app::RunLimits limits{options.frames, options.seconds, &g_stop};
    app::HeadlessFrontEnd headless(application);
    if (desktop)
        desktop->Run(limits);
    else
        headless.Run(limits);

    bool shot = true;
    if (!options.screenshot.empty())
        shot = desktop ? desktop->WriteScreenshot(options.screenshot)
                       : headless.WriteScreenshot(options.screenshot);
    application.Shutdown();  // the quit path: every component hears it, unsaved data is written
    return shot ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool helpOnly = false;
    auto options = app::CommandLine::Parse(argc, argv, helpOnly);
    if (helpOnly) {
        std::fputs(app::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!options) return 2;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine::ProcessSignals::IgnoreFileSizeLimit();
    return Run(*options);
}
