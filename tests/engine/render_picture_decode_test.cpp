// The pictures a frame draws that are still to be decoded are decoded
// together, on worker threads, before the frame is painted: each once, with
// the pixels a one-by-one decode gives; a broken one is said as before and
// the others still draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/render_fixture.h"

namespace {

using engine::Pixel;
using engine::render::SpriteLibrary;

// Follows pictures from being assigned, still undecoded, to being drawn by Frame(), which is what
// sets off their decoding. One test goes through the sprite library with real PNG files and one
// broken file, and compares counts, log and pixels. The other gives textures a loader of its own
// that records which threads run it and how many at once. Both keep their textures after the frame
// so the decoded pixels can be read back.
constexpr int kPictures = 6;

std::string PicturePath(int i) {
    return tofflins::test::NumberedPath(i);
}

// Every picture has its own size, from 12x9 for picture 0 to 17x19 for picture 5, so a swapped
// result fails on its dimensions too. The sizes must match those SetUp writes.
engine::Image Picture(int i) {
    return tofflins::test::NumberedPicture(i, 12 + i, 9 + 2 * i);
}

class RenderPictureDecodeTest : public tofflins::test::SpriteFolderFixture {
protected:
    void SetUp() override {
        SpriteFolderFixture::SetUp();
        // Each numbered listing ends in a comma, so the broken sprite's entry has to follow them
        // to keep the JSON valid; it also closes the whole manifest.
        std::string manifest = R"({"sprites": {)" + WriteNumberedPictures(
                                                        kPictures,
                                                        [](int i) {
                                                            return std::pair{12 + i, 9 + 2 * i};
                                                        },
                                                        false);
        // Begins with the first four bytes of a PNG signature and then goes wrong, so the file
        // exists but cannot be decoded.
        WriteFile("broken.png", "\x89PNG not really");
        manifest +=
            R"("Sprites/Test/Broken": {"file": "Sprites/Test/broken.png", "size": [8, 8]}}})";
        UseManifest(manifest);
    }
};

TEST_F(RenderPictureDecodeTest, AFramesPicturesAreDecodedOnceEachWithTheirOwnPixels) {
    std::vector<engine::ui::SpritePtr> sprites;
    for (int i = 0; i < kPictures; ++i) {
        auto* image =
            ImageBox("Pic", {100.0f + 150 * i, 300}, {100, 100})->GetComponent<engine::ui::Image>();
        image->sprite = SpriteLibrary::Load(PicturePath(i));
        sprites.push_back(image->sprite);
    }
    auto* broken = ImageBox("Broken", {540, 1200}, {100, 100})->GetComponent<engine::ui::Image>();
    broken->sprite = SpriteLibrary::Load("Sprites/Test/Broken");
    // Loading a sprite must leave its picture undecoded, otherwise the count after the frame would
    // prove nothing.
    EXPECT_EQ(SpriteLibrary::DecodedCount(), 0u);

    engine::Image frame = Frame();
    EXPECT_EQ(SpriteLibrary::DecodedCount(), static_cast<size_t>(kPictures));
    // The expected reason comes from decoding the same bytes here, so the test follows the codec's
    // wording. Exactly one message is allowed.
    EXPECT_EQ(logs().Count("Sprite Sprites/Test/Broken: picture unreadable: "
                           "Sprites/Test/broken.png: " +
                           engine::PngCodec::Decode("\x89PNG not really").error()),
              1u);
    EXPECT_FALSE(broken->sprite->texture->hasPixels());
    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE(PicturePath(i));
        const engine::ui::Texture2D& texture = *sprites[i]->texture;
        ASSERT_FALSE(texture.pixelsPending());
        // The same pixels as the picture read on its own, rows from the bottom.
        engine::Image own = Picture(i);
        // Sizes are asserted before the loop, which indexes the texture by the expected picture's
        // size.
        ASSERT_EQ(texture.width(), own.width());
        ASSERT_EQ(texture.height(), own.height());
        int differ = 0;
        // Image rows run from the top and texture rows from the bottom: in a picture 9 high, row 0
        // is compared with texture row 8.
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                differ += Expected(texture.GetPixel(x, own.height() - 1 - y)) == own.GetPixel(x, y)
                              ? 0
                              : 1;
        EXPECT_EQ(differ, 0);
        // And drawn: its box shows the picture, not the background.
        EXPECT_NE(At(frame, 100.0f + 150 * i, 300), Expected({0.2f, 0.4f, 0.6f, 1}));
    }
    // Drawing the same pictures again must find them decoded and leave the count at six.
    Frame();
    EXPECT_EQ(SpriteLibrary::DecodedCount(), static_cast<size_t>(kPictures));
}

TEST_F(RenderPictureDecodeTest, PicturesOfOneFrameAreDecodedTogetherOffTheDrawingThread) {
    // Each loader waits (a while at most) for another to be running with it: decoded one
    // after another, none ever has company.
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0, most = 0, calls = 0;
    std::vector<std::thread::id> threads;
    auto loader = [&](std::vector<unsigned char>& rgba) {
        std::unique_lock lock(mutex);
        // Counted under the lock, so `most` is the true peak of loaders inside at one time.
        most = std::max(most, ++running);
        ++calls;
        threads.push_back(std::this_thread::get_id());
        // Wakes a loader that came earlier and is waiting for this one.
        changed.notify_all();
        // Waiting releases the lock, which lets another loader enter. Once two have met, later
        // ones pass straight through; if none ever meet, the timeout ends the wait and the check
        // on `most` fails instead of the test hanging.
        changed.wait_for(lock, std::chrono::seconds(2), [&] { return most >= 2; });
        --running;
        lock.unlock();
        // 4x4 pixels of four bytes each, all 200: a light grey that cannot be taken for the
        // background.
        rgba.assign(4 * 4 * 4, 200);
        return true;
    };
    std::vector<std::shared_ptr<engine::ui::Texture2D>> textures;
    for (int i = 0; i < 4; ++i) {
        auto texture = engine::ui::Texture2D::Create("Lazy" + std::to_string(i), 4, 4);
        texture->SetPixelLoader(loader);
        Box("Raw", {100.0f + 150 * i, 300}, {100, 100})
            ->AddComponent<engine::ui::RawImage>()
            ->texture = texture;
        textures.push_back(texture);
    }
    engine::Image frame = Frame();
    // These are read without the lock, which relies on every loader having finished before Frame()
    // returns.
    EXPECT_EQ(calls, 4);
    EXPECT_GE(most, 2);
    // Asks for at least one loader off this thread, not all four, so the drawing thread may take a
    // share of the work.
    EXPECT_GT(std::count_if(threads.begin(), threads.end(),
                            [](std::thread::id id) { return id != std::this_thread::get_id(); }),
              0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(textures[i]->hasPixels());
        EXPECT_NE(At(frame, 100.0f + 150 * i, 300), Expected({0.2f, 0.4f, 0.6f, 1}));
    }
}

}  // namespace
