// The desktop's picture services: gallery albums, picked pictures decoded
// with a size cap, the share sheet's record, permissions answered on the main
// loop, and the GIF recorder's file.

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/image/JpgCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/platform/GifRecorder.h"
#include "engine/platform/PictureServices.h"
#include "engine/settings/Settings.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Image;

// Each test gets its own gallery folder inside the fixture's data directory, and permissions start
// from their reset state, so no test sees what another saved or denied.
class PictureServicesTest : public tofflins::test::AppFixture {
protected:
    // The base runs first because the gallery override is built from its dataDir().
    void SetUp() override {
        AppFixture::SetUp();
        engine::Settings::Override("gallery.root", (dataDir() / "Pictures").string());
        engine::Permissions::ResetForTests();
    }
    // Undoes SetUp in reverse: the override and the permissions go before the base fixture is
    // taken down.
    void TearDown() override {
        engine::Settings::ClearOverride("gallery.root");
        engine::Permissions::ResetForTests();
        AppFixture::TearDown();
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = dataDir() / name;
        engine::Files::WriteAll(path, bytes);
        return path;
    }
    static Image Filled(int w, int h) {
        Image picture(w, h);
        picture.Fill({200, 40, 90, 255});
        return picture;
    }
};

TEST_F(PictureServicesTest, GallerySavesIntoItsAlbumAndRefusesPaths) {
    ASSERT_TRUE(engine::Gallery::Save("Tofflins", "capture0.JPG", "bytes"));
    EXPECT_EQ(engine::Files::ReadAll(dataDir() / "Pictures" / "Tofflins" / "capture0.JPG"),
              "bytes");
    // Each name would step out of the album, name a subfolder or name no file at all. The album
    // name gets the same check below.
    for (const char* name : {"../x.JPG", "a/b.JPG", "", ".."})
        EXPECT_FALSE(engine::Gallery::Save("Tofflins", name, "bytes")) << name;
    EXPECT_FALSE(engine::Gallery::Save("../Tofflins", "a.JPG", "bytes"));
}

TEST_F(PictureServicesTest, PickedPicturesDecodeCappedAndBadOnesFail) {
    auto jpg = engine::JpgCodec::Encode(Filled(2000, 1000));
    ASSERT_TRUE(jpg.ok());
    // The longer side is brought down to 1080 and the other follows in proportion: 2000x1000
    // scales by 0.54 to 1080x540.
    auto big = engine::ImagePick::Load(Write("big.jpg", jpg.value()), 1080);
    ASSERT_TRUE(big.ok());
    EXPECT_EQ(big.value().width(), 1080);
    EXPECT_EQ(big.value().height(), 540);
    auto png = engine::PngCodec::Encode(Filled(300, 200));
    ASSERT_TRUE(png.ok());
    auto small = engine::ImagePick::Load(Write("small.png", png.value()), 1080);
    ASSERT_TRUE(small.ok());
    // Already under the cap, so it keeps its size; the cap never enlarges this one.
    EXPECT_EQ(small.value().width(), 300);

    EXPECT_FALSE(engine::ImagePick::Load(Write("notes.png", "not a picture"), 1080).ok());
    // The first half of a real JPEG begins like a good picture and just stops early, so a
    // recognised start is not enough to succeed.
    EXPECT_FALSE(engine::ImagePick::Load(
                     Write("cut.jpg", jpg.value().substr(0, jpg.value().size() / 2)), 1080)
                     .ok());
    // A picture larger than the source cap is refused before it is decoded.
    EXPECT_FALSE(engine::ImagePick::Load(Write("huge.jpg", jpg.value()), 1080, 1500).ok());
    // A path with no file comes back as a failed result, like the bad pictures above.
    EXPECT_FALSE(engine::ImagePick::Load(dataDir() / "missing.jpg", 1080).ok());
}

// The chooser can hand over anything: a pipe or a device is refused at once
// (never read, so the main loop never waits on it) and a file is read only
// up to the cap.
TEST_F(PictureServicesTest, PickedPathsThatAreNotPlainPictureFilesAreRefused) {
    // Nothing ever writes to this pipe, so a loader that opened it for plain reading would block
    // and hang the test.
    std::filesystem::path pipe = dataDir() / "picture.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directories(dataDir() / "folder.png");
    // The two devices never reach an end of file, and the folder carries a picture's extension, so
    // neither reading to the end nor trusting the name would do.
    for (const std::filesystem::path& path :
         {pipe, std::filesystem::path("/dev/zero"), std::filesystem::path("/dev/urandom"),
          dataDir() / "folder.png"})
        EXPECT_FALSE(engine::ImagePick::Load(path, 1080).ok()) << path;
    EXPECT_TRUE(logs().ContainsSubstring("not a regular file"));

    auto png = engine::PngCodec::Encode(Filled(300, 200));
    ASSERT_TRUE(png.ok());
    std::filesystem::path file = Write("capped.png", png.value());
    // The last argument caps the file's bytes and is inclusive: exactly the file's size passes,
    // one byte less refuses it.
    EXPECT_TRUE(engine::ImagePick::Load(file, 1080, 8192, png.value().size()).ok());
    EXPECT_FALSE(engine::ImagePick::Load(file, 1080, 8192, png.value().size() - 1).ok());
}

TEST_F(PictureServicesTest, PickAnswersComeOnTheMainLoop) {
    // The provider answers in place of a chooser and checks that the title and type reach it
    // unchanged.
    engine::ImagePick::SetProviderForTests(
        [](std::string_view title, std::string_view type) -> std::optional<std::filesystem::path> {
            EXPECT_EQ(title, "Select a PNG image");
            EXPECT_EQ(type, "image/png");
            return std::filesystem::path("/tmp/picked.png");
        });
    std::optional<std::filesystem::path> answer;
    bool answered = false;
    engine::ImagePick::Pick("Select a PNG image", "image/png", [&](auto path) {
        answered = true;
        answer = path;
    });
    // Pick must not call back from inside itself, even though the provider answers at once; the
    // answer arrives with the next frame.
    EXPECT_FALSE(answered);
    StepFrames(1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, std::filesystem::path("/tmp/picked.png"));
    // This fixture's own TearDown resets only the gallery setting and the permissions, so the test
    // drops its provider here.
    engine::ImagePick::SetProviderForTests(nullptr);

    // Permissions are held one by one: denying storage leaves gallery reading granted.
    engine::Permissions::SetForTests(engine::Permissions::kStorageWrite, false);
    EXPECT_FALSE(engine::Permissions::IsGranted(engine::Permissions::kStorageWrite));
    EXPECT_TRUE(engine::Permissions::IsGranted(engine::Permissions::kGalleryRead));
    // Stays empty until the callback runs, so a refusal can be told from no answer yet.
    std::optional<bool> granted;
    engine::Permissions::Request(engine::Permissions::kStorageWrite, [&](bool g) { granted = g; });
    StepFrames(1);
    EXPECT_EQ(granted, false);

    // The record of shares outlives a single call, so it is emptied first for the count of one to
    // mean this share.
    engine::ShareSheet::ClearShares();
    engine::ShareSheet::Open("share", "text", dataDir() / "sendFile.JPG", "title");
    ASSERT_EQ(engine::ShareSheet::Shares().size(), 1u);
    EXPECT_EQ(engine::ShareSheet::Shares()[0].subject, "share");
}

TEST_F(PictureServicesTest, RecorderKeepsItsLastSecondsAndSavesAGif) {
    engine::GifRecorder recorder;
    // One second at five frames a second gives room for five frames.
    recorder.seconds = 1;
    recorder.framesPerSecond = 5;
    recorder.width = 40;
    std::filesystem::path saved;
    recorder.OnFileSaved = [&](int, const std::filesystem::path& path) { saved = path; };
    recorder.AddFrame(Filled(80, 120), 0);  // not recording yet
    EXPECT_EQ(recorder.FrameCount(), 0u);
    recorder.Record();
    // Offers 30 frames at 15 a second, from 0 to about 1.93 seconds. WantsFrame thins them to the
    // recorder's rate, and the older ones must drop out to leave five.
    for (int i = 0; i < 30; ++i) {
        double t = i / 30.0 * 2;
        if (recorder.WantsFrame(t)) recorder.AddFrame(Filled(80, 120), t);
    }
    EXPECT_EQ(recorder.FrameCount(), 5u);  // one second at five a second
    recorder.Save();
    // OnFileSaved is looked at only after a frame has been stepped, and an empty path would mean
    // that it never ran.
    StepFrames(1);
    ASSERT_FALSE(saved.empty());
    int error = 0;
    GifFileType* gif = DGifOpenFileName(saved.string().c_str(), &error);
    ASSERT_NE(gif, nullptr);
    // Opening reads only the start of the file; ImageCount is filled in once the slurp has read
    // the images.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, 5);
    // The 80x120 frames are halved to the width of 40, so the height follows to 60.
    EXPECT_EQ(gif->SWidth, 40);
    EXPECT_EQ(gif->SHeight, 60);
    DGifCloseFile(gif, &error);
}

}  // namespace
