/*
 * Checks that DataFolder keeps paths inside one root, using a throwaway folder for each test. The
 * fixture points the process-wide root at a folder that does not exist yet, and the tests then go
 * through Root() and Resolve(). The root is static state, so teardown clears it with an empty
 * path. The last test uses that same empty path to reach the default taken from the environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/DataFolder.h"

namespace fs = std::filesystem;
using engine::DataFolder;

namespace {

fs::path MakeTempFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
    // and not a literal.
    std::string pattern = (fs::temp_directory_path() / "tofflins-io-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

// Sets an environment variable for the scope, putting back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before setenv runs, since the pointer from getenv may stop being valid once the
        // variable changes. An empty optional means the variable was not set, which the destructor
        // keeps apart from set but empty.
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = MakeTempFolder();
        root_ = base_ / "data";
        DataFolder::SetRoot(root_);
    }
    void TearDown() override {
        DataFolder::SetRoot({});
        fs::remove_all(base_);
    }
    fs::path base_;
    fs::path root_;
};

TEST_F(DataFolderTest, RootIsCreatedOnFirstUse) {
    EXPECT_FALSE(fs::exists(root_));
    EXPECT_EQ(DataFolder::Root(), root_);
    EXPECT_TRUE(fs::is_directory(root_));
}

TEST_F(DataFolderTest, ResolvesPlainNamesInsideTheRoot) {
    struct Case {
        std::string relative;
        fs::path expected;
    };
    const Case cases[] = {
        {"prefs.sqlite", "prefs.sqlite"},
        {"crosspromo/123/ICON_128x128.png", "crosspromo/123/ICON_128x128.png"},
        {"a/./b", "a/b"},
        {"a/", "a"},
        {".", ""},
        {"fotos/gato \xC3\xB1.png", "fotos/gato \xC3\xB1.png"},
        {"..name", "..name"},
    };
    for (const auto& c : cases) {
        auto resolved = DataFolder::Resolve(c.relative);
        ASSERT_TRUE(resolved) << c.relative;
        // Joining with an empty path would add a trailing slash and compare unequal, so "." is
        // checked against root_ itself.
        EXPECT_EQ(*resolved, c.expected.empty() ? root_ : root_ / c.expected) << c.relative;
    }
}

TEST_F(DataFolderTest, RefusesPathsThatCouldLeaveTheRoot) {
    // Any ".." component is refused, even in "a/../b", which would stay inside. The explicit
    // lengths keep the bytes after the embedded NUL, which a plain literal would drop.
    const std::string cases[] = {
        "",
        "/etc/passwd",
        "//etc/passwd",
        "..",
        "../outside",
        "a/../../outside",
        "a/../b",
        "crosspromo/..",
        "a\\..\\..\\outside",
        std::string("safe\0/../../x", 13),
        std::string("a\0b", 3),
    };
    for (const auto& relative : cases) {
        EXPECT_FALSE(DataFolder::Resolve(relative)) << relative;
    }
}

TEST_F(DataFolderTest, RefusesLinksThatPointOutside) {
    fs::create_directories(root_ / "inside");
    fs::create_directories(base_ / "outside");
    fs::create_directory_symlink(base_ / "outside", root_ / "escape");
    fs::create_directory_symlink(root_ / "inside", root_ / "alias");

    EXPECT_FALSE(DataFolder::Resolve("escape"));
    EXPECT_FALSE(DataFolder::Resolve("escape/file.png"));
    EXPECT_FALSE(DataFolder::Resolve("escape/new/deeper/file.png"));
    auto alias = DataFolder::Resolve("alias/file.png");
    ASSERT_TRUE(alias);
    // The answer keeps the link's name: it is root_/alias/file.png, not the path under inside.
    EXPECT_EQ(*alias, root_ / "alias/file.png");
}

TEST(DataFolderDefault, FollowsXdgDataHomeThenHome) {
    fs::path base = MakeTempFolder();
    {
        ScopedEnv xdg("XDG_DATA_HOME", (base / "xdg").c_str());
        DataFolder::SetRoot({});
        EXPECT_EQ(DataFolder::Root(), base / "xdg" / "tofflins");
        EXPECT_TRUE(fs::is_directory(base / "xdg" / "tofflins"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (base / "home").c_str());
        // Cleared after the variables change, so the next Root() follows the new values and not
        // the xdg folder used above.
        DataFolder::SetRoot({});
        EXPECT_EQ(DataFolder::Root(), base / "home" / ".local" / "share" / "tofflins");
    }
    DataFolder::SetRoot({});
    fs::remove_all(base);
}

}  // namespace
