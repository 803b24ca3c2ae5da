// The run's log file: time-stamped lines, one start line per run, and a
// bounded size.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tests/support/AppFixture.h"

namespace {

using tofflins::test::TempDir;

// A file that yields no content reads as empty text, so the caller's checks on the content report
// it.
std::string Read(const std::filesystem::path& file) {
    return engine::Files::ReadAll(file).value_or("");
}

TEST(LogFile, LinesStartWithTheirUtcTimeAndEachRunWithAStartLine) {
    TempDir dir;
    // Each Application is destroyed at the end of its pass, before the next one opens the same
    // directory. The second run must therefore append to the first run's log.
    for (int run = 0; run < 2; ++run) {
        engine::ApplicationOptions options;
        options.dataDir = dir.path();
        engine::Application app(options);
        engine::Log::Warning("run " + std::to_string(run));
    }
    std::string text = Read(dir.path() / "tofflins.log");
    // regex_match has to cover the whole text. The lazy groups admit other whole lines between the
    // four expected ones, whose order is fixed.
    const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[info\] start 0\.1\.0\n)"
                          R"((?:.*\n)*?)"
                          R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[warning\] run 0\n)"
                          R"((?:.*\n)*?)"
                          R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[info\] start 0\.1\.0\n)"
                          R"((?:.*\n)*?)"
                          R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[warning\] run 1\n(?:.*\n)*)");
    EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST(LogFile, PastItsLimitTheFileMovesAsideAndANewOneStarts) {
    TempDir dir;
    // The block ends the sink's life before the files are read.
    std::filesystem::path file = dir.path() / "tofflins.log";
    {
        engine::FileLogSink sink(file.string(), 1000);
        // With the 32-character time and level prefix matched above, 60 lines make about 2,390
        // bytes. That passes the limit of 1000 twice, so the older file has to be replaced, not
        // numbered onwards.
        for (int i = 0; i < 60; ++i)
            sink.Write(engine::LogLevel::Info, "line " + std::to_string(i));
    }
    std::string current = Read(file), older = Read(dir.path() / "tofflins.log.1");
    // The extra 100 bytes leave room for one line that crosses the limit.
    EXPECT_LT(current.size(), 1100u);
    EXPECT_LT(older.size(), 1100u);
    EXPECT_NE(current.find("line 59"), std::string::npos);
    EXPECT_EQ(current.find("line 0\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tofflins.log.2"));
}

}  // namespace
