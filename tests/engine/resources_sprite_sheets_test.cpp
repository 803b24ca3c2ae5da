// Sheets: every sprite under a path in the order the manifest gives (item
// order, not name order), as the same sprites single loads give.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSheets.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;
using engine::SpriteSheets;
using engine::render::SpriteLibrary;

namespace {

class SpriteSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tofflins-sheets-XXXXXX").string();
        root_ = fs::path(mkdtemp(pattern.data()));
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        engine::RunStaticResets();
        fs::remove_all(root_);
    }
    void Manifest(const std::string& text) {
        fs::create_directories(root_ / "Sprites");
        std::ofstream(root_ / "Sprites" / "manifest.json") << text;
        engine::RunStaticResets();
    }
    fs::path root_;
    engine::ScopedLogCapture logs_;
};

TEST_F(SpriteSheetsTest, ListsASheetInItsAuthoredOrderAsTheSameSprites) {
    Manifest(R"({"sprites": {"S/c/c_2": {"size": [8, 8]}, "S/c/c_10": {"size": [8, 8]},
                             "S/c/c_1": {"size": [8, 8]}, "S/one": {"size": [4, 4]}},
                 "sheets": {"S/c/c": ["S/c/c_1", "S/c/c_2", "S/c/c_10"]}})");
    auto sheet = SpriteSheets::LoadAll("S/c/c");
    ASSERT_EQ(sheet.size(), 3u);
    EXPECT_EQ(sheet[0]->name, "c_1");
    EXPECT_EQ(sheet[1]->name, "c_2");
    EXPECT_EQ(sheet[2]->name, "c_10");
    EXPECT_EQ(sheet[1], SpriteLibrary::Load("S/c/c_2"));
    EXPECT_TRUE(SpriteSheets::IsSheet("S/c/c"));

    // A single listed sprite is a list of one; anything else is empty.
    ASSERT_EQ(SpriteSheets::LoadAll("S/one").size(), 1u);
    EXPECT_TRUE(SpriteSheets::LoadAll("S/none").empty());
    EXPECT_FALSE(SpriteSheets::IsSheet("S/one"));
}

TEST_F(SpriteSheetsTest, SkipsMembersThatAreNotListedAndLogsBadSheets) {
    Manifest(R"({"sprites": {"S/a": {"size": [8, 8]}},
                 "sheets": {"S/gaps": ["S/a", "S/missing"], "S/bad": "S/a"}})");
    auto gaps = SpriteSheets::LoadAll("S/gaps");
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0]->name, "a");
    // Said once, however often the sheet is loaded.
    EXPECT_EQ(SpriteSheets::LoadAll("S/gaps").size(), 1u);
    EXPECT_EQ(logs_->Count("Sprite sheet S/gaps: S/missing is not a listed sprite"), 1u);
    EXPECT_TRUE(SpriteSheets::LoadAll("S/bad").empty());
    EXPECT_TRUE(logs_->ContainsSubstring("Sprite sheet S/bad"));

    Manifest(R"({"sprites": {}, "sheets": []})");
    EXPECT_TRUE(SpriteSheets::LoadAll("S/gaps").empty());
    EXPECT_TRUE(logs_->ContainsSubstring("\"sheets\" is not an object"));
}

// The listings are kept as text and read when a sprite is first loaded: what
// a JSON tree of the whole manifest gave must still come out.
TEST_F(SpriteSheetsTest, ReadsEachListingAsTheManifestsTreeWould) {
    Manifest(R"({"sheets": {"S/s": ["S/b"]},
                 "sprites": {"S/b": {"size": [2, 2]}, "S/\u0061": {"size": [3, 3],
                             "pivot": [0, 1]}, "S/b": {"size": [5, 5]}, "S/n": 7}})");
    EXPECT_EQ(SpriteLibrary::ListedPaths(), (std::vector<std::string>{"S/b", "S/a", "S/n"}));
    ASSERT_TRUE(SpriteLibrary::Load("S/a"));
    EXPECT_EQ(SpriteLibrary::Load("S/a")->rect.width, 3);
    EXPECT_EQ(SpriteLibrary::Load("S/a")->pivot.y, 1);
    EXPECT_EQ(SpriteLibrary::Load("S/b")->rect.width, 5);  // the last listing wins
    EXPECT_EQ(SpriteSheets::LoadAll("S/s").size(), 1u);
    ASSERT_TRUE(SpriteLibrary::Load("S/n"));
    EXPECT_TRUE(logs_->ContainsSubstring("Sprite S/n: the listing is not an object"));

    // A manifest that isn't JSON lists nothing, with a line saying so.
    for (const char* broken : {R"({"sprites": {"S/a": {"size": [2, 2]}, "S/b": {"size": [)",
                               R"({"sprites": {"S/a": {"size": [2, 2]}}} trailing)", "[1, 2"}) {
        SCOPED_TRACE(broken);
        logs_->Clear();
        Manifest(broken);
        EXPECT_TRUE(SpriteLibrary::ListedPaths().empty());
        EXPECT_FALSE(SpriteLibrary::Load("S/a"));
        EXPECT_TRUE(logs_->ContainsSubstring("Sprites/manifest"));
    }
}

}  // namespace
