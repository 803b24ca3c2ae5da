// Pictures of the dress-up screen: a saved character's icon, the room saved
// to the gallery and shared, a background picked from the gallery (and bad
// pictures refused), a refused permission, and a GIF of the room.

#include <gif_lib.h>

#include <cmath>
#include <string>

#include "dressup/capture/PNGUploader.h"
#include "engine/image/JpgCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "engine/platform/PictureServices.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

// Drives the dress-up screen with taps and frame steps, then checks what each action left behind:
// JPEG files, a share record, stored values, labels and a GIF. SetUp points gallery.root at a
// Pictures folder inside dataDir(), so what the app saves to the gallery can be read back from
// there. Permissions, shares, the settings override and the pick provider are static state shared
// between tests, so they are reset around each one. Picture decodes the saved files and Difference
// compares them with a frame rendered by the test.
class DressUpCapture : public DressUpFixture {
protected:
    // Shares are cleared so that a test can expect an exact count, whatever ran before it in the
    // same process. The gallery override is built from dataDir(), so it follows the base set-up.
    void SetUp() override {
        engine::Permissions::ResetForTests();
        engine::ShareSheet::ClearShares();
        DressUpFixture::SetUp();
        engine::Settings::Override("gallery.root", (dataDir() / "Pictures").string());
    }
    // Undoes the static changes a test may have made, such as a refused permission or a provider
    // set by Picks, so that they don't reach the next test.
    void TearDown() override {
        engine::Settings::ClearOverride("gallery.root");
        engine::ImagePick::SetProviderForTests(nullptr);
        engine::Permissions::ResetForTests();
        DressUpFixture::TearDown();
    }
    // A file that can't be read and one that doesn't decode as JPEG both give nullopt, so
    // has_value() checks both at once.
    std::optional<engine::Image> Picture(const std::filesystem::path& file) {
        auto bytes = engine::Files::ReadAll(file);
        if (!bytes) return std::nullopt;
        auto decoded = engine::JpgCodec::Decode(*bytes);
        if (!decoded) return std::nullopt;
        return decoded.value();
    }
    // The lambda holds its own copy of the path because it runs later, at the tap. It ignores its
    // arguments and gives the same file for each pick until another provider is set.
    void Picks(const std::filesystem::path& path) {
        engine::ImagePick::SetProviderForTests(
            [path](std::string_view, std::string_view) -> std::optional<std::filesystem::path> {
                return path;
            });
    }
    static std::string Background() { return Worn("fondo"); }
};

// Mean difference per channel, 0..255.
double Difference(const engine::Image& a, const engine::Image& b) {
    // Samples every fourth pixel in both directions and leaves alpha out. For example, (10,20,30)
    // against (13,20,24) adds 3+0+6 to the sum and 3 to the count, a mean of 3. The loop runs over
    // a's size, so b must be at least as large.
    double sum = 0;
    long count = 0;
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4) {
            engine::Pixel p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            count += 3;
        }
    return sum / count;
}

TEST_F(DressUpCapture, TheIconIsTheCharacterFrameCroppedFromTheScreen) {
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("btnGuardar"));
    Type("InputNombre", "Luna");
    ASSERT_TRUE(Tap("btnConfirmar"));
    StepFrames(3);
    auto icon = Picture(dataDir() / "Luna.JPG");
    ASSERT_TRUE(icon.has_value());
    auto* frame = Find("MarcoIcono");
    ASSERT_NE(frame, nullptr);
    // The expected size comes from the app's own crop function and the frame's current layout, so
    // the test holds if the frame is moved or resized.
    auto rect = PNGUploader::RectanguloIcono(
        ScreenCenterOf(frame), engine::ui::RectTransform::Of(frame)->size(), {1080, 1920});
    EXPECT_EQ(icon->width(), static_cast<int>(rect.width));
    EXPECT_EQ(icon->height(), static_cast<int>(rect.height));
    // The crop shows the character: skin colour at the middle, not the panel.
    engine::Pixel middle = icon->GetPixel(icon->width() / 2, icon->height() / 2);
    EXPECT_GT(middle.r, 200);
}

// The capture mode clears the screen for a picture: the room's buttons and the
// balances go, and come back with a tap.
TEST_F(DressUpCapture, TheCaptureModeHidesTheRoomButtonsAndTheBalances) {
    // Without this check the null checks after the tap would also pass if the label had never been
    // there.
    ASSERT_NE(Find("HeartsLabel"), nullptr);
    ASSERT_TRUE(Tap("btnModoCaptura"));
    EXPECT_EQ(Find("HeartsLabel"), nullptr);
    EXPECT_EQ(Find("StarsLabel"), nullptr);
    EXPECT_EQ(Find("ShopButton"), nullptr);
    EXPECT_EQ(Find("BotonesMulti"), nullptr);
    ASSERT_TRUE(Tap("PanelParaCaptura"));
    EXPECT_NE(Find("HeartsLabel"), nullptr);
    EXPECT_NE(Find("ShopButton"), nullptr);
    EXPECT_NE(Find("BotonesMulti"), nullptr);
}

// Photo saves the room without the menus or the balances over it; Share says it
// shared. Neither leaves the editor's buttons behind on the start screen.
TEST_F(DressUpCapture, TheRoomGoesToTheGalleryAndToTheShareSheetWithoutTheInterface) {
    // What the picture should show: the room alone.
    engine::GameObject* menus = Find("MenusRoom");
    engine::GameObject* balances = Find("PanelCurrencyUi");
    ASSERT_NE(menus, nullptr);
    ASSERT_NE(balances, nullptr);
    menus->SetActive(false);
    balances->SetActive(false);
    engine::render::Renderer renderer;
    engine::Image expected = renderer.Render(1080, 1920);
    // The interface is back on before the tap, so the app has to hide it by itself for the saved
    // picture to match.
    menus->SetActive(true);
    balances->SetActive(true);

    ASSERT_TRUE(Tap("btnCapture"));
    StepFrames(2);
    auto saved = Picture(dataDir() / "Pictures" / "Tofflins" / "capture0.JPG");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->width(), 1080);
    EXPECT_EQ(saved->height(), 1920);
    // JPEG is lossy, so the pictures are compared by a small mean difference out of 255, not for
    // equality.
    EXPECT_LT(Difference(*saved, expected), 3);
    EXPECT_EQ(TextOf("PanelConfirmacion/Ventana/Titulo"), "Picture saved!");
    EXPECT_NE(Find("BotonesMulti"), nullptr);  // the controls are back
    EXPECT_NE(Find("PanelStart"), nullptr);
    EXPECT_NE(Find("HeartsLabel"), nullptr);
    EXPECT_EQ(Find("BotonesEditor"), nullptr) << "the editor's buttons stay hidden";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Screen_Shots"), 1);

    ASSERT_TRUE(Tap("btnCerrar"));
    ASSERT_TRUE(Tap("btnShare"));
    StepFrames(2);
    ASSERT_EQ(engine::ShareSheet::Shares().size(), 1u);
    const auto& share = engine::ShareSheet::Shares()[0];
    EXPECT_EQ(share.subject, "share");
    EXPECT_EQ(share.text, "Here is my character i made with: Tofflins");
    EXPECT_EQ(share.title, "Dress up your plimsey character!");
    EXPECT_EQ(share.file, dataDir() / "sendFile.JPG");
    auto shared = Picture(share.file);
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ(shared->width(), 1080);
    EXPECT_LT(Difference(*shared, expected), 3);
    EXPECT_EQ(TextOf("PanelConfirmacion/Ventana/Titulo"), "Ready to share!");
    EXPECT_EQ(TextOf("PanelConfirmacion/Ventana/Cuerpo"), "Your picture went to the share menu.");
    // Sharing writes sendFile.JPG and must not use up the next gallery number.
    EXPECT_FALSE(engine::Files::Exists(dataDir() / "Pictures" / "Tofflins" / "capture1.JPG"));
    ASSERT_TRUE(Tap("btnCerrar"));
    EXPECT_NE(Find("PanelStart"), nullptr);
    EXPECT_EQ(Find("BotonesEditor"), nullptr) << "nothing of the editor on the start screen";
    EXPECT_EQ(Find("btnGuardar"), nullptr);
}

TEST_F(DressUpCapture, ARefusedPermissionSavesNothingAndSaysSo) {
    // Set after SetUp, which resets the permissions, and before the tap that needs this one.
    engine::Permissions::SetForTests(engine::Permissions::kStorageWrite, false);
    ASSERT_TRUE(Tap("btnCapture"));
    StepFrames(2);
    EXPECT_FALSE(engine::Files::Exists(dataDir() / "Pictures" / "Tofflins" / "capture0.JPG"));
    EXPECT_EQ(Find("PanelConfirmacion"), nullptr);  // no "picture saved"
    EXPECT_EQ(TextOf("texto1"), "NOT PERMISSION FOR THIS");
    EXPECT_EQ(TextOf("texto2"), "Go to your settings to set up storage permission");
}

TEST_F(DressUpCapture, APickedBackgroundShowsAndComesBackAfterAReload) {
    // Wider than 1080, so the width check on the kept copy shows that it was scaled.
    engine::Image picture(1600, 900);
    picture.Fill({30, 160, 220, 255});
    auto png = engine::PngCodec::Encode(picture);
    ASSERT_TRUE(png.ok());
    std::filesystem::path path = dataDir() / "picked.png";
    engine::Files::WriteAll(path, png.value());
    Picks(path);
    ASSERT_TRUE(Tap("btnIrRoom"));
    ASSERT_TRUE(Tap("Btnfondo"));
    ASSERT_TRUE(Tap("fondo_none"));
    StepFrames(2);
    EXPECT_TRUE(logs().Contains("Image path: " + path.string()));
    EXPECT_EQ(Background(), "LoadedFondo");
    EXPECT_EQ(TextOrEmpty(ManejadorDatos::Instance().obtenerFondoEscena()), "LoadedFondo");
    auto kept = Picture(dataDir() / "LoadedFondo.JPG");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width(), 1080);  // scaled down to the pick's cap
    // Opening the scene again means the background has to come from what was stored, not from the
    // objects the pick changed.
    OpenDressUp();
    EXPECT_EQ(Background(), "LoadedFondo");
}

TEST_F(DressUpCapture, BadPicturesAreLoggedAndChangeNothing) {
    auto jpg = engine::JpgCodec::Encode([] {
        engine::Image p(400, 400);
        p.Fill({1, 2, 3, 255});
        return p;
    }());
    ASSERT_TRUE(jpg.ok());
    // Unlike the other two, this is a well-formed PNG with few pixels but a width of 5000.
    engine::Image wide(5000, 8);
    wide.Fill({9, 9, 9, 255});
    auto huge = engine::PngCodec::Encode(wide);
    ASSERT_TRUE(huge.ok());
    struct Bad {
        const char* name;
        std::string bytes;
    };
    const Bad bad[] = {{"notes.png", "this is not a picture"},
                       {"cut.jpg", jpg.value().substr(0, jpg.value().size() / 2)},
                       {"huge.png", huge.value()}};
    ASSERT_TRUE(Tap("btnIrRoom"));
    ASSERT_TRUE(Tap("Btnfondo"));
    // Read after the category is opened and before the first pick, so each refused picture is
    // compared with the same starting background.
    std::string before = Background();
    for (const Bad& b : bad) {
        std::filesystem::path path = dataDir() / b.name;
        engine::Files::WriteAll(path, b.bytes);
        Picks(path);
        ASSERT_TRUE(Tap("fondo_none")) << b.name;
        StepFrames(2);
        EXPECT_TRUE(logs().ContainsSubstring("Couldn't load texture from " + path.string()))
            << b.name;
        EXPECT_EQ(Background(), before) << b.name;
        EXPECT_FALSE(engine::Files::Exists(dataDir() / "LoadedFondo.JPG")) << b.name;
    }
    EXPECT_EQ(TextOrEmpty(ManejadorDatos::Instance().obtenerFondoEscena()), "");
}

TEST_F(DressUpCapture, AGifOfTheRoomIsSavedToTheGallery) {
    ASSERT_TRUE(Tap("btnIrRoom"));
    ASSERT_TRUE(Tap("btnGif"));
    EXPECT_EQ(TextOf("EstadoGif"), "0");  // the whole seconds recorded so far
    // Recorded as the capture mode shows the room: no balances, the item panel
    // slid out below the screen.
    EXPECT_EQ(Find("HeartsLabel"), nullptr);
    StepSeconds(0.5);
    engine::GameObject* panel = Find("PanelPartesMulti");
    ASSERT_NE(panel, nullptr);
    // Screen y grows upwards from 0 at the bottom edge, so the panel's centre has to be lower than
    // -260.
    EXPECT_LT(ScreenCenterOf(panel).y + 260, 0);
    // Together with the 0.5 s above this makes 2 s of recording, which the label shows as "2".
    StepSeconds(1.5);
    EXPECT_EQ(TextOf("EstadoGif"), "2");
    StepSeconds(2.3);
    EXPECT_EQ(TextOf("EstadoGif"), "File saved on Gallery, it might take a few minutes to show");
    EXPECT_NE(Find("HeartsLabel"), nullptr);
    EXPECT_GT(ScreenCenterOf(Find("PanelPartesMulti")).y, 200);
    std::filesystem::path file = dataDir() / "Pictures" / "Tofflins" / "gif0.gif";
    ASSERT_TRUE(engine::Files::Exists(file));
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.string().c_str(), &error);
    ASSERT_NE(gif, nullptr);
    // DGifSlurp reads the whole file and fills in ImageCount, so the frame checks have to come
    // after it.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    // A range, so the test doesn't depend on an exact number of recorded frames.
    EXPECT_GE(gif->ImageCount, 35);
    EXPECT_LE(gif->ImageCount, 40);
    EXPECT_EQ(gif->SWidth, 270);
    // Closing frees the gif structure, so its fields are read before this.
    DGifCloseFile(gif, &error);
}

}  // namespace
}  // namespace tofflins::test
