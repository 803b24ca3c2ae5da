#pragma once
// The tofflins command line.

#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::string screenshot;  // a PNG of the last frame is written here
    int width = 0;           // --size: the window's, or the headless screen's, pixels
    int height = 0;
};

class CommandLine {
public:
    static const char* Usage();
    // None (after saying why on standard error) when the command line can't be used.
    static std::optional<Options> Parse(int argc, char** argv, bool& helpOnly);
};

}  // namespace app
