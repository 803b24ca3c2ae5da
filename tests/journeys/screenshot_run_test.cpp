// The executable's front ends: a headless run writes a PNG of its last frame
// at the screen's size; without a display the window gives way to a headless
// run that says so; under a virtual X display the window opens at the
// portrait reference's aspect and its last frame is what gets written.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "tests/support/AppFixture.h"

namespace {

std::string Binary() {
    const char* dir = std::getenv("TOFFLINS_TEST_BIN");
    return dir ? std::string(dir) + "/tofflins" : std::string("tofflins");
}

int Shell(const std::string& command) {
    int status = std::system(
        (tofflins::test::LocalServicesEnvironment() + command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<engine::Image> ReadPng(const std::filesystem::path& file) {
    auto bytes = engine::Files::ReadAll(file);
    if (!bytes) return std::nullopt;
    auto decoded = engine::PngCodec::Decode(*bytes);
    if (!decoded) return std::nullopt;
    return decoded.value();
}

std::string LogOf(const tofflins::test::TempDir& dir) {
    return engine::Files::ReadAll(dir.path() / "data" / "tofflins.log").value_or("");
}

std::string Args(const tofflins::test::TempDir& dir, const std::string& more) {
    return " --data-dir " + (dir.path() / "data").string() + " --screenshot " +
           (dir.path() / "shot.png").string() + " " + more;
}

TEST(ScreenshotRun, AHeadlessRunWritesItsLastFrameAtTheScreenSize) {
    struct Case {
        const char* args;
        int width, height;
    };
    const Case cases[] = {{"--headless --frames 5", 1080, 1920},
                          {"--headless --frames 2 --size 270x480", 270, 480}};
    for (const Case& c : cases) {
        tofflins::test::TempDir dir;
        ASSERT_EQ(Shell(Binary() + Args(dir, c.args)), 0) << c.args;
        auto shot = ReadPng(dir.path() / "shot.png");
        ASSERT_TRUE(shot) << c.args;
        EXPECT_EQ(shot->width(), c.width);
        EXPECT_EQ(shot->height(), c.height);
    }
    tofflins::test::TempDir dir;
    EXPECT_EQ(Shell(Binary() + Args(dir, "--headless --size 0x480")), 2);
    EXPECT_EQ(Shell(Binary() + Args(dir, "--headless --size wide")), 2);
}

TEST(ScreenshotRun, WithoutADisplayTheWindowGivesWayToAHeadlessRun) {
    tofflins::test::TempDir dir;
    ASSERT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + Binary() + Args(dir, "--frames 3")), 0);
    EXPECT_NE(LogOf(dir).find("No display found; playing headless"), std::string::npos);
    auto shot = ReadPng(dir.path() / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1080);
}

TEST(ScreenshotRun, UnderAVirtualDisplayThePortraitWindowOpens) {
    if (Shell("command -v xvfb-run") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    tofflins::test::TempDir dir;
    // The X and bus libraries keep a little memory from video start-up to the end; in a
    // sanitizer build that is theirs, not the game's.
    std::string xvfb =
        "TOFFLINS_AUDIO=silent ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" "
        "xvfb-run -a -s '-screen 0 1280x1024x24' ";
    ASSERT_EQ(Shell(xvfb + Binary() + Args(dir, "--frames 20")), 0);
    std::string log = LogOf(dir);
    EXPECT_NE(log.find("Window open"), std::string::npos) << log;
    EXPECT_EQ(log.find("No display found"), std::string::npos);
    auto shot = ReadPng(dir.path() / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_LT(shot->height(), 1024);  // scaled to fit the display
    EXPECT_NEAR(static_cast<double>(shot->width()) / shot->height(), 1080.0 / 1920.0, 0.01);
}

}  // namespace
