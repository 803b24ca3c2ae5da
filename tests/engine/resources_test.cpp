/*
 * Checks how resource names turn into files: which names are accepted, which file a name finds,
 * what a data asset is split into and what gets logged. The fixture gives each test an empty
 * temporary folder as the root, so a test first writes the files it needs and then loads them by
 * name without an extension. The log capture belongs to the fixture too, so entries can be counted
 * from zero. The last test stands apart from the fixture, because the root itself is what it
 * changes.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a
        // writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "tofflins-res-XXXXXX").string();
        root_ = fs::path(mkdtemp(pattern.data()));
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        Resources::SetRoot({});
        fs::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    fs::path root_;
    engine::ScopedLogCapture logs_;
};

// Both files exist, so names such as "inner/../secret" or "inner//x" would reach one if simply
// joined to the root: the refusal has to come from the form of the name, not from a missing file.
TEST_F(ResourcesTest, RefusesPathsThatAreNotPlainResourcePaths) {
    Write("secret.txt", "outside");
    Write("inner/x.txt", "x");
    // The last entry gives its length, 12, so that the zero byte and ".png" stay in the string.
    // Without it the string would end at "inner/x", which is a good name with a file behind it.
    const std::string refused[] = {
        "",
        "/etc/passwd",
        "..",
        "../secret",
        "inner/../secret",
        "./secret",
        "inner/./x",
        ".",
        "inner//x",
        "inner/",
        "inner\\x",
        std::string("inner/x\0.png", 12),
    };
    for (const auto& path : refused) {
        EXPECT_FALSE(Resources::IsValidPath(path)) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
    }
    // None of these files is written: validity is judged on the name alone, and a space is
    // allowed.
    for (const std::string path :
         {"GameVersion", "SaveManager/CollectionsNew", "Popups/Menu Dialog"}) {
        EXPECT_TRUE(Resources::IsValidPath(path)) << path;
    }
    EXPECT_TRUE(logs_->ContainsSubstring("Invalid resource path \"../secret\""));
}

TEST_F(ResourcesTest, TextPrefersTxtThenJsonAndDropsAByteOrderMark) {
    // The literal is split because a hex escape takes in every hex digit after it, so "\xBF1"
    // would be read as one escape.
    Write("GameVersion.txt",
          "\xEF\xBB\xBF"
          "1.4.2");
    Write("GameVersion.json", "\"not this\"");
    Write("Tables/Only.json", "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("GameVersion"), "1.4.2");
    EXPECT_EQ(Resources::LoadText("Tables/Only"), "{\"a\":1}");
    EXPECT_TRUE(Resources::Exists("Tables/Only"));
    EXPECT_FALSE(Resources::LoadText("Missing"));
    EXPECT_FALSE(Resources::Exists("Missing"));
    // An extension in the name is not stripped to find GameVersion.json, and a resource that isn't
    // there is no error, as the empty log shows.
    EXPECT_FALSE(Resources::LoadJson("GameVersion.txt"));
    EXPECT_TRUE(logs_->Entries().empty());
}

TEST_F(ResourcesTest, DataAssetKeepsItsTypeApartAndItsMemberOrder) {
    Write("SaveManager/CollectionsNew.json",
          R"({"zeta":1,"$type":"Quorlin.VarnoxFramework.SaveController","alpha":[true]})");
    auto asset = Resources::LoadDataAsset("SaveManager/CollectionsNew");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->type, "Quorlin.VarnoxFramework.SaveController");
    // "zeta" still comes before "alpha", so the members are not sorted, and "$type" is gone from
    // the data.
    EXPECT_EQ(asset->data.dump(), R"({"zeta":1,"alpha":[true]})");
}

TEST_F(ResourcesTest, BrokenJsonIsLoggedWithItsPath) {
    Write("TimeConfig/TimeConfig.json", "{\"blocks\": [1, 2,");
    Write("NoType.json", "{\"type\":\"x\"}");
    Write("Listed.json", "[1]");
    EXPECT_FALSE(Resources::LoadJson("TimeConfig/TimeConfig"));
    EXPECT_FALSE(Resources::LoadDataAsset("TimeConfig/TimeConfig"));
    EXPECT_FALSE(Resources::LoadDataAsset("NoType"));
    EXPECT_FALSE(Resources::LoadDataAsset("Listed"));
    EXPECT_FALSE(Resources::LoadDataAsset("Missing"));
    const auto entries = logs_->Entries();
    // Five loads leave four entries: finding nothing under "Missing" is silent, while a broken or
    // wrongly shaped file is logged on each load.
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& entry : entries) EXPECT_EQ(entry.level, engine::LogLevel::Error);
    EXPECT_TRUE(logs_->ContainsSubstring("Resource \"TimeConfig/TimeConfig\" is not valid JSON"));
    EXPECT_TRUE(logs_->ContainsSubstring("Resource \"NoType\" is not a data asset"));
}

TEST(ResourcesRoot, OverrideThenEnvironmentThenBuildFolder) {
    const char* old = getenv("TOFFLINS_CONTENT");
    // Copied, because the pointer from getenv may no longer hold once the environment is changed
    // below.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    Resources::SetRoot({});
    unsetenv("TOFFLINS_CONTENT");
    EXPECT_EQ(Resources::Root(), fs::path(TOFFLINS_CONTENT_DIR));
    setenv("TOFFLINS_CONTENT", "/from/env", 1);
    EXPECT_EQ(Resources::Root(), fs::path("/from/env"));
    Resources::SetRoot("/from/code");
    EXPECT_EQ(Resources::Root(), fs::path("/from/code"));
    Resources::SetRoot({});
    saved ? setenv("TOFFLINS_CONTENT", saved->c_str(), 1) : unsetenv("TOFFLINS_CONTENT");
}

}  // namespace
