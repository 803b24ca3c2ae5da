// The media cache: pictures fetched in batches of three from the media
// address, kept in line with the configuration, and never written outside
// "crosspromo".

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/io/DataFolder.h"
#include "tests/framework/crosspromo_fixture.h"

namespace {

namespace fs = std::filesystem;
using tofflins::test::AppJson;
using tofflins::test::CrossPromoManager;
using tofflins::test::Json;
using tofflins::test::MediaJson;
using tofflins::test::RecordedRequest;
using tofflins::test::TestResponse;

// Launch stores the configuration as 60 seconds old, well under the one-hour limit, so the manager
// uses it without asking the service. The requests these tests count are therefore all for
// pictures.
class CrossPromoMediaTest : public tofflins::test::CrossPromoFixture {
protected:
    // Activates `reply` from a fresh cache, as a later launch does.
    CrossPromoManager* Launch(const std::string& reply) {
        CacheConfig(reply, 60);
        return CreateManager();
    }
    static bool Exists(const fs::path& path) { return engine::Files::Exists(path); }
};

TEST_F(CrossPromoMediaTest, SevenMissingFilesAreFetchedInBatchesOfThreeThreeAndOne) {
    // Holds back the server's answers, so a batch can be examined while it is still in flight.
    tofflins::test::Gate gate;
    // Takes over the media route from SetUp and must be in place before Launch, which starts the
    // first batch.
    server.Get("/cdn/*", [&](const RecordedRequest&) {
        gate.Wait();
        return TestResponse{200, "picture", "image/png"};
    });
    std::vector<Json> mediaA, mediaB;
    // Four files for A and three for B make seven, so the second batch crosses from one app to the
    // next: a3, b0 and b1. Batches are filled across apps, not started afresh for each.
    for (int i = 0; i < 4; ++i)
        mediaA.push_back(MediaJson("a" + std::to_string(i) + ".png", "ICON_128x128"));
    for (int i = 0; i < 3; ++i)
        mediaB.push_back(MediaJson("b" + std::to_string(i) + ".png", "ICON_128x128"));
    Launch(Reply({AppJson("A", 1, mediaA), AppJson("B", 1, mediaB)}));
    EXPECT_TRUE(logs().Contains("[CrossPromo] files to download 7"));

    auto paths = [&](size_t from, size_t to) {
        auto all = RequestedPaths();
        // A set, because the three requests of a batch can arrive in any order. The slice itself
        // is reliable: a batch isn't sent until the one before has ended.
        return std::set<std::string>(all.begin() + from, all.begin() + to);
    };
    // Each batch is sent only once the one before has been written.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 3; }));
    // Reaching three doesn't show that the sending has stopped. Stepping on with the gate shut
    // gives a fourth request time to appear.
    StepAWhile();
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(paths(0, 3),
              (std::set<std::string>{"/cdn/A/a0.png", "/cdn/A/a1.png", "/cdn/A/a2.png"}));

    // The gate is given running totals, 3, then 6, then 7, not the size of each batch.
    gate.Allow(3);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 6; }));
    // The next batch has been sent by now, so a file of the first batch must already be on disk.
    EXPECT_TRUE(Exists(CrossPromoManager::MediaFilePath("A", "a2.png")));
    StepAWhile();
    EXPECT_EQ(server.RequestCount(), 6u);
    EXPECT_EQ(paths(3, 6),
              (std::set<std::string>{"/cdn/A/a3.png", "/cdn/B/b0.png", "/cdn/B/b1.png"}));

    gate.Allow(6);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 7; }));
    EXPECT_EQ(paths(6, 7), (std::set<std::string>{"/cdn/B/b2.png"}));
    gate.Allow(7);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(*engine::Files::ReadAll(CrossPromoManager::MediaFilePath("B", "b2.png")), "picture");
}

TEST_F(CrossPromoMediaTest, MissingFilesComeFromTheMediaAddressIntoTheirAppsFolder) {
    ServeMedia("A", "icon.png", "icon bytes");
    ServeMedia("A", "off.png", "off bytes");
    // Its content differs from anything the server offers, so the check for "kept bytes" below
    // shows that the file wasn't replaced.
    PutMedia("A", "have.png", "kept bytes");
    Launch(Reply({AppJson(
        "A", 1,
        {MediaJson("icon.png", "ICON_128x128"), MediaJson("off.png", "ICON_128x128", false),
         MediaJson("have.png", "ICON_128x128")})}));
    ASSERT_TRUE(StepUntilIdle());

    auto requested = RequestedPaths();
    // The arrival order within a batch isn't fixed.
    std::sort(requested.begin(), requested.end());
    // A disabled picture is fetched too (placements skip it); one on disk is not.
    EXPECT_EQ(requested, (std::vector<std::string>{"/cdn/A/icon.png", "/cdn/A/off.png"}));
    fs::path icon = CrossPromoManager::CacheFolder() / "A" / "icon.png";
    EXPECT_EQ(icon, engine::DataFolder::Root() / "crosspromo" / "A" / "icon.png");
    EXPECT_EQ(*engine::Files::ReadAll(icon), "icon bytes");
    EXPECT_EQ(*engine::Files::ReadAll(CrossPromoManager::MediaFilePath("A", "have.png")),
              "kept bytes");
    EXPECT_TRUE(logs().Contains("[CrossPromo] need to download: icon.png for A"));
    EXPECT_TRUE(logs().Contains(
        "[CrossPromo] local path: " + CrossPromoManager::MediaFilePath("A", "have.png").string() +
        ", exists: True"));
    EXPECT_TRUE(logs().Contains("[CrossPromo] image url " + CdnUrl() + "A/icon.png saved to " +
                                icon.string()));
}

TEST_F(CrossPromoMediaTest, ActivationDeletesWhatTheConfigNoLongerLists) {
    PutMedia("Gone", "old.png");
    PutMedia("A", "keep.png");
    PutMedia("A", "dropped.png");
    PutMedia("B", "b.png");
    // Lies directly in the cache folder and belongs to no app, to show that the clean-up removes
    // app folders and the files in them but nothing beside them.
    engine::Files::WriteAll(CrossPromoManager::CacheFolder() / "notes.txt", "mine");
    Launch(Reply({AppJson("A", 1, {MediaJson("keep.png", "ICON_128x128")}),
                  AppJson("B", 1, {MediaJson("b.png", "ICON_128x128")})}));
    ASSERT_TRUE(StepUntilIdle());

    fs::path cache = CrossPromoManager::CacheFolder();
    // An app that is no longer listed loses its whole folder, while a listed app loses only the
    // files its media list has dropped.
    EXPECT_FALSE(Exists(cache / "Gone"));
    EXPECT_FALSE(Exists(cache / "A" / "dropped.png"));
    EXPECT_TRUE(Exists(cache / "A" / "keep.png"));
    EXPECT_TRUE(Exists(cache / "B" / "b.png"));
    EXPECT_TRUE(Exists(cache / "notes.txt"));  // files directly in the folder stay
    // Every listed picture was already stored, so the clean-up must not have made any of them need
    // fetching again.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CrossPromoMediaTest, NamesThatAreNotPlainAreNeverFetchedOrStored) {
    // Answers every path with success, so a name that slips through the checks would really be
    // written and be found by the search at the end.
    server.Get("/cdn/*", [](const RecordedRequest&) { return TestResponse{200, "evil"}; });
    // Nine pictures are listed. Three fall with their app id ("..", "a/b" and the empty one) and
    // four with their own name, which leaves the two percent-encoded ones.
    Launch(Reply({AppJson("..", 1, {MediaJson("x.png", "ICON_128x128")}),
                  AppJson("a/b", 1, {MediaJson("x.png", "ICON_128x128")}),
                  AppJson("", 1, {MediaJson("x.png", "ICON_128x128")}),
                  AppJson("A", 1,
                          {MediaJson("../x.png", "ICON_128x128"), MediaJson("a\\b", "ICON_128x128"),
                           MediaJson(".", "ICON_128x128"), MediaJson("", "ICON_128x128"),
                           MediaJson("..%2F..%2Fescape.png", "ICON_128x128")}),
                  AppJson("%2e%2e", 1, {MediaJson("up.png", "ICON_128x128")})}));
    ASSERT_TRUE(StepUntilIdle());

    // Plain as text, these two decode to paths that climb out of their folders.
    auto requested = RequestedPaths();
    // Both are requested, since the first check reads names as plain text. They are stopped at the
    // second, which looks at the decoded path before saving.
    EXPECT_EQ(requested.size(), 2u);
    EXPECT_EQ(logs().Count("[CrossPromo] files to download 2"), 1u);
    EXPECT_TRUE(logs().ContainsSubstring("[CrossPromo] app id \"..\" isn't a plain name"));
    EXPECT_TRUE(
        logs().ContainsSubstring("[CrossPromo] media file name \"../x.png\" isn't a plain name"));
    EXPECT_TRUE(logs().ContainsSubstring("would not be saved inside"));
    // Starts at the data folder, not the cache, because that is where the two would land:
    // "A/../../escape.png" and "../up.png" taken from "crosspromo" both end up directly in the
    // root.
    for (const auto& entry : fs::recursive_directory_iterator(engine::DataFolder::Root())) {
        EXPECT_NE(entry.path().filename(), "escape.png") << entry.path();
        EXPECT_NE(entry.path().filename(), "up.png") << entry.path();
        EXPECT_NE(entry.path().filename(), "x.png") << entry.path();
    }
}

TEST_F(CrossPromoMediaTest, AFailedDownloadIsWarnedAndFetchedAgainNextLaunch) {
    std::string reply = Reply({AppJson("A", 1, {MediaJson("late.png", "ICON_128x128")})});
    // Nothing has been served under this name yet, so the download gets a 404.
    CrossPromoManager* manager = Launch(reply);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                CdnUrl() + "A/late.png | HTTP/1.1 404 Not Found"));
    // No file may be left behind, not even an empty one, or the next launch would take the picture
    // as present and never fetch it.
    EXPECT_FALSE(Exists(CrossPromoManager::MediaFilePath("A", "late.png")));

    // The old manager has to be gone first: while it lives, a second one is rejected and would
    // fetch nothing.
    engine::Object::Destroy(manager->gameObject());
    StepFrames(1);
    ServeMedia("A", "late.png", "now here");
    // The same configuration again, so the only change is that the server now has the file.
    Launch(reply);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(*engine::Files::ReadAll(CrossPromoManager::MediaFilePath("A", "late.png")),
              "now here");
}

TEST(CrossPromoPaths, RelativePathsAreTakenFromTheBasesLastSlashAndDecoded) {
    struct Case {
        const char* base;
        const char* address;
        // Empty when the address must be refused.
        std::optional<std::string> relative;
    };
    // The base counts up to its last slash, so "media" without one at the end becomes part of the
    // result. A file directly under the base gets "./" in front. Decoding comes after the split,
    // so %2F turns into a real slash and the result can climb, as in "A/../../x": the caller must
    // still check where it leads. Another host or an encoded zero byte gives no path.
    const Case cases[] = {
        {"https://cdn.test/media/", "https://cdn.test/media/A/f.png", "A/f.png"},
        {"https://cdn.test/media/", "https://cdn.test/media/f.png", "./f.png"},
        {"https://cdn.test/media", "https://cdn.test/media/A/f.png", "media/A/f.png"},
        {"https://cdn.test/media/", "https://cdn.test/media/A/my%20pic.png", "A/my pic.png"},
        {"https://cdn.test/media/", "https://cdn.test/media/A/..%2F..%2Fx", "A/../../x"},
        {"https://cdn.test/media/", "https://other.test/media/A/f.png", std::nullopt},
        {"https://cdn.test/media/", "https://cdn.test/media/A/nul%00.png", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrossPromoManager::GetRelativePath(c.base, c.address), c.relative) << c.address;
}

TEST(CrossPromoPaths, OnlyPlainNamesAreAccepted) {
    // The name is judged as written, without decoding, so "%2e%2e" passes here and is left to the
    // check made on saving. Leading dots are fine as long as the name isn't just "." or "..".
    for (const char* name : {"icon.png", "A", "..x", "my pic.png", "%2e%2e", "a.b.c"})
        EXPECT_TRUE(CrossPromoManager::IsPlainName(name)) << name;
    // Both kinds of slash are refused whatever the platform, and so are control characters such as
    // tab and newline.
    for (const char* name : {"", ".", "..", "a/b", "/abs", "a\\b", "tab\there", "nl\n"})
        EXPECT_FALSE(CrossPromoManager::IsPlainName(name)) << name;
}

}  // namespace
