// Pictures decoded ahead on a worker thread: kept once decoded, so showing
// them then decodes nothing and shows their own pixels; never beyond the kept
// pictures' room; undrawn sprites only loaded; a batch of paths worked out in
// its turn; a picture shared by two sprites decoded once; and the prefetch
// destroyed mid-way stops cleanly.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PicturePrefetch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::render::PicturePrefetch;
using engine::render::SpriteLibrary;

constexpr int kPictures = 6;
constexpr int kSide = 16;
constexpr size_t kBytes = size_t{kSide} * kSide * 4;

std::string PicturePath(int i) {
    return tofflins::test::NumberedPath(i);
}

engine::Image Picture(int i) {
    return tofflins::test::NumberedPicture(i, kSide, kSide);
}

class RenderPicturePrefetchTest : public tofflins::test::SpriteFolderFixture {
protected:
    void SetUp() override {
        SpriteFolderFixture::SetUp();
        std::string manifest = R"({"sprites": {)" + WriteNumberedPictures(
                                                        kPictures,
                                                        [](int) {
                                                            return std::pair{kSide, kSide};
                                                        },
                                                        true);
        // A second sprite of picture 0, its left half.
        manifest += R"("Sprites/Test/Half0": {"file": "Sprites/Test/pic0.png", "size": [16, 16],)"
                    R"( "rect": [0, 0, 8, 16]}}})";
        UseManifest(manifest);
    }

    static std::vector<std::string> Paths(int from, int to) {
        std::vector<std::string> paths;
        for (int i = from; i < to; ++i) paths.push_back(PicturePath(i));
        return paths;
    }

    PicturePrefetch* NewPrefetch() {
        return engine::GameObject::Create("Prefetch")->AddComponent<PicturePrefetch>();
    }

    // Frames at the screen's pace until the prefetch is done (10 s at most).
    void PlayUntilDone(const PicturePrefetch& prefetch) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!prefetch.Done() && std::chrono::steady_clock::now() < end) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(RenderPicturePrefetchTest, DecodedAheadAndKeptSoShowingThemDecodesNothing) {
    PicturePrefetch* prefetch = NewPrefetch();
    prefetch->Add(Paths(0, kPictures));
    prefetch->Add({"Sprites/Test/Half0", PicturePath(2)});  // one picture, one asked twice
    EXPECT_FALSE(prefetch->Done());
    EXPECT_EQ(PicturePrefetch::Busy(), 1u);
    PlayUntilDone(*prefetch);
    ASSERT_TRUE(prefetch->Done());
    EXPECT_EQ(PicturePrefetch::Busy(), 0u);
    EXPECT_EQ(SpriteLibrary::DecodedCount(), static_cast<size_t>(kPictures));
    EXPECT_EQ(SpriteLibrary::KeptBytes(), kPictures * kBytes);
    EXPECT_EQ(SpriteLibrary::HeldCount(), 0u);

    std::vector<engine::ui::SpritePtr> shown;
    for (int i = 0; i < kPictures; ++i) {
        auto* image =
            ImageBox("Pic", {100.0f + 150 * i, 300}, {100, 100})->GetComponent<engine::ui::Image>();
        image->sprite = SpriteLibrary::Load(PicturePath(i));
        shown.push_back(image->sprite);
    }
    engine::Image frame = Frame();
    EXPECT_EQ(SpriteLibrary::DecodedCount(), static_cast<size_t>(kPictures));
    EXPECT_EQ(SpriteLibrary::KeptBytes(), 0u);
    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE(PicturePath(i));
        const engine::ui::Texture2D& texture = *shown[i]->texture;
        engine::Image own = Picture(i);
        int differ = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                differ +=
                    Expected(texture.GetPixel(x, kSide - 1 - y)) == own.GetPixel(x, y) ? 0 : 1;
        EXPECT_EQ(differ, 0);
        EXPECT_NE(At(frame, 100.0f + 150 * i, 300), background());
    }
}

TEST_F(RenderPicturePrefetchTest, NoMoreIsDecodedThanTheKeptPicturesHaveRoomFor) {
    // Picture 5 let go and kept before; room for three pictures in all.
    {
        auto sprite = SpriteLibrary::Load(PicturePath(5));
        ASSERT_TRUE(sprite->texture->hasPixels());
    }
    ASSERT_EQ(SpriteLibrary::KeptBytes(), kBytes);
    SpriteLibrary::SetKeptBudget(3 * kBytes);

    PicturePrefetch* prefetch = NewPrefetch();
    prefetch->Add(Paths(0, 5));
    PlayUntilDone(*prefetch);
    ASSERT_TRUE(prefetch->Done());
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 3u);  // picture 5, then 0 and 1
    EXPECT_EQ(SpriteLibrary::KeptBytes(), 3 * kBytes);
    // What was kept before is still kept; what found no room is decoded when shown.
    for (int i : {5, 0, 1}) {
        auto sprite = SpriteLibrary::Load(PicturePath(i));
        EXPECT_TRUE(sprite->texture->hasPixels());
    }
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 3u);
    auto late = SpriteLibrary::Load(PicturePath(2));
    EXPECT_TRUE(late->texture->hasPixels());
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 4u);
}

TEST_F(RenderPicturePrefetchTest, UndrawnSpritesAreLoadedButNotDecoded) {
    PicturePrefetch* prefetch = NewPrefetch();
    prefetch->AddUndrawn(Paths(0, 3));
    prefetch->Add(Paths(2, 4));  // picture 2 asked for undrawn first: left undecoded
    PlayUntilDone(*prefetch);
    ASSERT_TRUE(prefetch->Done());
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 1u);
    EXPECT_EQ(SpriteLibrary::KeptBytes(), kBytes);
    EXPECT_EQ(SpriteLibrary::HeldCount(), 0u);
}

TEST_F(RenderPicturePrefetchTest, ABatchIsWorkedOutWhenItsTurnComes) {
    PicturePrefetch* prefetch = NewPrefetch();
    int worked = 0;
    prefetch->AddLater([&] {
        ++worked;
        // Picture 1 both drawn and not: drawn.
        return PicturePrefetch::Batch{Paths(0, 2), Paths(1, 4)};
    });
    EXPECT_EQ(worked, 0);
    EXPECT_FALSE(prefetch->Done());
    PlayUntilDone(*prefetch);
    ASSERT_TRUE(prefetch->Done());
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 2u);
    EXPECT_EQ(SpriteLibrary::KeptBytes(), 2 * kBytes);
}

TEST_F(RenderPicturePrefetchTest, AskedForAgainOnceAllIsDoneAPathIsLookedAtAgain) {
    PicturePrefetch* prefetch = NewPrefetch();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Round 1 finds every picture kept and decodes nothing; round 2 finds none kept.
        if (round == 2) {
            SpriteLibrary::SetKeptBudget(0);
            SpriteLibrary::SetKeptBudget(SpriteLibrary::kReleasedBudgetBytes);
        }
        prefetch->Add(Paths(0, 2));
        PlayUntilDone(*prefetch);
        ASSERT_TRUE(prefetch->Done());
        EXPECT_EQ(SpriteLibrary::DecodedCount(), round == 2 ? 4u : 2u);
        EXPECT_EQ(SpriteLibrary::KeptBytes(), 2 * kBytes);
    }
}

TEST_F(RenderPicturePrefetchTest, DestroyedMidWayItStopsAndLetsGoOfWhatItHeld) {
    PicturePrefetch* prefetch = NewPrefetch();
    prefetch->Add(Paths(0, kPictures));
    StepFrames(2);  // the frame it was asked in, then one that hands the pictures to the worker
    ASSERT_FALSE(prefetch->Done());  // with the worker, some maybe decoded, none let go yet
    engine::Object::Destroy(prefetch->gameObject());
    StepFrames(1);
    EXPECT_EQ(PicturePrefetch::Busy(), 0u);
    EXPECT_EQ(SpriteLibrary::HeldCount(), 0u);
    size_t decoded = SpriteLibrary::DecodedCount();
    EXPECT_LE(decoded, static_cast<size_t>(kPictures));
    EXPECT_EQ(SpriteLibrary::KeptBytes(), decoded * kBytes);
    // Nothing decodes behind the player's back any more.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(SpriteLibrary::DecodedCount(), decoded);
}

}  // namespace
