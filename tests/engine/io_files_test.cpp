/*
 * Exercises whole-file reads and writes, listing and deletion on a real temporary folder made anew
 * for each test. Each test builds a small tree, calls Files, then reads the tree back to see what
 * stayed. The log capture lives as long as the fixture, so tests can also tell which failures are
 * logged and which are silent.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::ListKind;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tofflins-files-XXXXXX").string();
        dir_ = fs::path(mkdtemp(pattern.data()));
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    engine::ScopedLogCapture logs_;
};

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    // The length of 8 is given because the bytes include a NUL, where a plain literal would end
    // after four.
    const std::string bytes("\x89PNG\0\r\n\xff", 8);
    // Longer than the second write, so any bytes left over from the first would show up in the
    // read.
    ASSERT_TRUE(Files::WriteAll(dir_ / "a.bin", "old contents that are longer"));
    ASSERT_TRUE(Files::WriteAll(dir_ / "a.bin", bytes));
    EXPECT_EQ(Files::ReadAll(dir_ / "a.bin"), bytes);
    ASSERT_TRUE(Files::WriteAll(dir_ / "empty", ""));
    EXPECT_EQ(Files::ReadAll(dir_ / "empty"), "");
    // The exact listing also proves that no temporary file is left beside the two targets.
    EXPECT_EQ(Files::List(dir_), (std::vector<fs::path>{dir_ / "a.bin", dir_ / "empty"}));
}

TEST_F(FilesTest, FailedWritesAreLoggedAndKeepWhatWasThere) {
    EXPECT_FALSE(Files::WriteAll(dir_ / "missing" / "a.txt", "x"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // A folder in the way: the rename fails and the folder and its file stay.
    fs::create_directory(dir_ / "taken");
    ASSERT_TRUE(Files::WriteAll(dir_ / "taken" / "keep.txt", "kept"));
    EXPECT_FALSE(Files::WriteAll(dir_ / "taken", "x"));
    EXPECT_EQ(Files::ReadAll(dir_ / "taken" / "keep.txt"), "kept");
    EXPECT_EQ(Files::List(dir_), (std::vector<fs::path>{dir_ / "taken"}));
    // One entry for each failed write: the missing parent and the folder in the way.
    EXPECT_EQ(logs_->Entries().size(), 2u);
}

TEST_F(FilesTest, ReadingAMissingFileIsQuietAReadErrorIsLogged) {
    EXPECT_FALSE(Files::ReadAll(dir_ / "nothing"));
    EXPECT_TRUE(logs_->Entries().empty());
    // A folder exists but cannot be read as a file, so this takes the logged error path and not
    // the quiet one for missing files.
    EXPECT_FALSE(Files::ReadAll(dir_));
    ASSERT_EQ(logs_->Entries().size(), 1u);
    EXPECT_EQ(logs_->Entries()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(logs_->ContainsSubstring("Could not read " + dir_.string()));
}

TEST_F(FilesTest, ListsSortedByKind) {
    ASSERT_TRUE(Files::CreateDirectories(dir_ / "b" / "deep"));
    ASSERT_TRUE(Files::CreateDirectories(dir_ / "a"));
    ASSERT_TRUE(Files::WriteAll(dir_ / "c.png", "c"));
    ASSERT_TRUE(Files::WriteAll(dir_ / "0.png", "0"));

    // Files and folders are mixed in one order by path, so "0.png" comes before "a" and "c.png"
    // after "b".
    EXPECT_EQ(Files::List(dir_),
              (std::vector<fs::path>{dir_ / "0.png", dir_ / "a", dir_ / "b", dir_ / "c.png"}));
    EXPECT_EQ(Files::List(dir_, ListKind::Files),
              (std::vector<fs::path>{dir_ / "0.png", dir_ / "c.png"}));
    EXPECT_EQ(Files::List(dir_, ListKind::Folders),
              (std::vector<fs::path>{dir_ / "a", dir_ / "b"}));
    EXPECT_TRUE(Files::List(dir_ / "c.png").empty());
    EXPECT_TRUE(Files::List(dir_ / "none").empty());
}

TEST_F(FilesTest, DeleteRemovesLinksNotWhatTheyPointAt) {
    fs::create_directories(dir_ / "outside");
    ASSERT_TRUE(Files::WriteAll(dir_ / "outside" / "precious", "p"));
    fs::create_directories(dir_ / "cache" / "sub");
    ASSERT_TRUE(Files::WriteAll(dir_ / "cache" / "sub" / "x", "x"));
    fs::create_directory_symlink(dir_ / "outside", dir_ / "cache" / "link");

    // The walk must remove the link itself without entering it, or the file under outside would be
    // lost.
    EXPECT_TRUE(Files::DeleteRecursive(dir_ / "cache"));
    EXPECT_FALSE(Files::Exists(dir_ / "cache"));
    EXPECT_EQ(Files::ReadAll(dir_ / "outside" / "precious"), "p");
    // Deleting what does not exist counts as success.
    EXPECT_TRUE(Files::DeleteRecursive(dir_ / "never-was"));
}

}  // namespace
