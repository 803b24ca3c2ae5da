/*
 * Turns the arguments into an Options value in one pass from left to right. An option either sets
 * a flag or consumes the argument after it, and the first unusable one ends the pass with no
 * Options at all. Help also ends it at once, so whatever follows is not looked at.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/NumberText.h"

namespace app {

namespace {

const char* kUsage =
    "Usage: tofflins [options]\n"
    "  --headless          run without a window\n"
    "  --frames N          quit after N frames\n"
    "  --seconds S         quit after S seconds of game time\n"
    "  --data-dir DIR      keep player data in DIR (default $XDG_DATA_HOME/tofflins)\n"
    "  --screenshot FILE   write a PNG of the last frame to FILE\n"
    "  --size WxH          window size, or the headless screen's (default 1080x1920)\n"
    "  --help              show this text\n";

// Bounds each side in pixels, which also keeps the casts to int in ParseSize lossless.
constexpr long kMaxSide = 8192;

// "540x960" as two positive sides.
bool ParseSize(const std::string& text, Options& o) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = engine::NumberText::ParseInt64(text.substr(0, x));
    auto h = engine::NumberText::ParseInt64(text.substr(x + 1));
    // Both sides are checked before either is stored, so a refused size leaves o as it was: 1x8192
    // passes, 0x960 and 8193x960 do not.
    if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxSide || *h > kMaxSide) return false;
    o.width = static_cast<int>(*w);
    o.height = static_cast<int>(*h);
    return true;
}

}  // namespace

const char* CommandLine::Usage() {
    return kUsage;
}

// helpOnly is set here but never cleared, so the caller starts it at false and tests it before the
// result.
std::optional<Options> CommandLine::Parse(int argc, char** argv, bool& helpOnly) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option's value is the next argument, unless that is another option:
        // "--data-dir --headless" lacks its folder rather than naming one "--headless".
        auto value = [&](const char* name) -> const char* {
            // A single dash still counts as a value, so --frames -5 gets through here and is
            // turned down by the range check.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
                std::fprintf(stderr, "tofflins: %s needs a value\n%s", name, kUsage);
                return nullptr;
            }
            // Moves the loop's own index past the value: for --frames 10 at i = 1, i becomes 2 and
            // the loop goes on at 3.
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
            // Zero is accepted and ends the run before its first step.
            if (!n || *n < 0) {
                std::fprintf(stderr, "tofflins: --frames takes a whole number of frames\n");
                return std::nullopt;
            }
            o.frames = *n;
        } else if (arg == "--seconds") {
            const char* v = value("--seconds");
            auto s = v ? engine::NumberText::ParseDouble(v) : std::nullopt;
            // NaN compares false with everything, so the sign test alone would let it in, and a
            // limit of NaN or infinity would never be reached.
            if (!s || !std::isfinite(*s) || *s < 0) {
                std::fprintf(stderr, "tofflins: --seconds takes a number of seconds\n");
                return std::nullopt;
            }
            o.seconds = *s;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = v;
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v || !*v) return std::nullopt;
            o.screenshot = v;
        } else if (arg == "--size") {
            const char* v = value("--size");
            if (!v || !ParseSize(v, o)) {
                std::fprintf(stderr,
                             "tofflins: --size takes WIDTHxHEIGHT in pixels, e.g. 540x960\n");
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "tofflins: unknown option %s\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
