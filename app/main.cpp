// The tofflins executable: reads the command line, starts the engine on the
// player's data folder, opens the boot scene and runs the main loop until the
// player quits (or the requested frames or seconds have run).

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "engine/app/Application.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string dataDir;
};

const char* kUsage =
    "Usage: tofflins [options]\n"
    "  --headless        run without a window\n"
    "  --frames N        quit after N frames\n"
    "  --seconds S       quit after S seconds of game time\n"
    "  --data-dir DIR    keep player data in DIR (default $XDG_DATA_HOME/tofflins)\n"
    "  --help            show this text\n";

// Returns nullopt (after saying why) when the command line can't be used.
std::optional<Options> ParseArgs(int argc, char** argv, bool& helpOnly) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tofflins: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            helpOnly = true;
            return o;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            auto n = v ? engine::NumberText::ParseInt64(v) : std::nullopt;
            if (!n || *n < 0) {
                std::fprintf(stderr, "tofflins: --frames takes a whole number of frames\n");
                return std::nullopt;
            }
            o.frames = *n;
        } else if (arg == "--seconds") {
            const char* v = value("--seconds");
            auto s = v ? engine::NumberText::ParseDouble(v) : std::nullopt;
            if (!s || *s < 0) {
                std::fprintf(stderr, "tofflins: --seconds takes a number of seconds\n");
                return std::nullopt;
            }
            o.seconds = *s;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else {
            std::fprintf(stderr, "tofflins: unknown option %s\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
    }
    return o;
}

int Run(const Options& options) {
    engine::ApplicationOptions appOptions;
    if (!options.dataDir.empty()) appOptions.dataDir = options.dataDir;
    engine::Application app(appOptions);
    if (!options.headless) {
        engine::Log::Info("This build has no window front end; running headless");
    }

    content::RegisterContent();
    engine::SceneManager::LoadSceneNow(content::scenes::kBootScene);

    constexpr double kFrame = 1.0 / 60.0;
    auto next = std::chrono::steady_clock::now();
    long frame = 0;
    double elapsed = 0;
    while (!g_stop && !app.quitRequested()) {
        if (options.frames && frame >= *options.frames) break;
        if (options.seconds && elapsed + 1e-9 >= *options.seconds) break;
        app.Step(kFrame);
        ++frame;
        elapsed += kFrame;
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kFrame));
        std::this_thread::sleep_until(next);
    }
    app.Shutdown();  // the quit path: every component hears it, unsaved data is written
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool helpOnly = false;
    auto options = ParseArgs(argc, argv, helpOnly);
    if (helpOnly) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options) return 2;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return Run(*options);
}
