// Painting the character: a swatch on the current layer, a skin swatch on the
// whole skin, the custom picker (gradient, typed hex text, saved colours) and
// the opacity slider; the colours come back with the saved character, and
// the saved colours with the scene.

#include <string>

#include "dressup/colour/ColorMath.h"
#include "dressup/colour/ColorTools.h"
#include "engine/ui/Slider.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

class DressUpColour : public DressUpFixture {
protected:
    static engine::Color ColorOf(const std::string& path) {
        return Find(path)->GetComponent<engine::ui::Image>()->color;
    }
    static ColorPickerV* Picker() {
        return engine::GameObject::Find("colorPickerHandler")->GetComponent<ColorPickerV>();
    }
    static size_t Swatches(const char* row) {
        size_t n = 0;
        for (engine::Transform* child : Find(row)->transform()->children())
            if (!child->gameObject()->IsDestroyed() && child->gameObject()->activeSelf()) ++n;
        return n;
    }
};

void ExpectSame(const engine::Color& a, const engine::Color& b) {
    EXPECT_FLOAT_EQ(a.r, b.r);
    EXPECT_FLOAT_EQ(a.g, b.g);
    EXPECT_FLOAT_EQ(a.b, b.b);
    EXPECT_FLOAT_EQ(a.a, b.a);
}

TEST_F(DressUpColour, PaintPickSaveAndGetItAllBack) {
    EXPECT_TRUE(ManejadorDatos::Instance().ObtenerColores().empty());
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("Btncejas"));
    ASSERT_TRUE(Tap("cejas_2"));
    ASSERT_NE(Find("BotonesColor"), nullptr);  // brows take colours

    // A preset swatch paints the brows; a skin swatch the whole skin.
    engine::GameObject* preset = Find("FilaColores/Color");
    ASSERT_NE(preset, nullptr);
    engine::Color presetColor = preset->GetComponent<engine::ui::Image>()->color;
    ASSERT_TRUE(Tap("FilaColores/Color"));
    ExpectSame(ColorOf("Personaje/cejas"), presetColor);
    ASSERT_TRUE(Tap("btnPiel"));
    ASSERT_TRUE(Tap("FilaPiel/Color"));
    engine::Color skin{253 / 255.0f, 237 / 255.0f, 223 / 255.0f, 1};
    for (const char* layer : {"cuerpo", "manos", "sueter", "orejas"})
        ExpectSame(ColorOf(std::string("Personaje/") + layer), skin);
    ExpectSame(ColorOf("Personaje/cejas"), presetColor);

    // The picker: a press on the gradient samples under the handle.
    ASSERT_TRUE(Tap("btnPicker"));
    ColorPickerV* picker = Picker();
    engine::GameObject* gradient = Find("Gradiente");
    ASSERT_NE(gradient, nullptr);
    engine::Vector2 centre = ScreenCenterOf(gradient);
    TapAt(app(), {centre.x + 100, centre.y + 50});
    StepFrames(1);
    engine::Vector3 at = Find("Gradiente/colorPickerHandle")->transform()->localPosition;
    engine::Color sampled = dressup::Through8Bits(
        dressup::PixelAt(picker->gradient, static_cast<int>(at.x + 200 + 400 / 14.0f),
                         static_cast<int>(at.y + 200 + 400 / 14.0f)));
    ExpectSame(picker->Preview(), sampled);
    EXPECT_EQ(picker->inputColor->text(), dressup::HexText(sampled));

    // Typed hex text.
    Type("InputColor", "GG0000");
    picker->tryTextColor();
    EXPECT_EQ(TextOf("TextFormat"), "INCORRECT FORMAT");
    ExpectSame(picker->Preview(), sampled);
    Type("InputColor", "FF0000");
    picker->tryTextColor();
    EXPECT_EQ(TextOf("TextFormat"), "");
    ExpectSame(picker->Preview(), {1, 0, 0, 1});

    // "Add" saves through 8 bits: 0.5 becomes 128/255.
    picker->colorShow->color = {0.5f, 0.5f, 0.5f, 1};
    size_t before = Swatches("FilaColores");
    ASSERT_TRUE(Tap("btnAgregarColor"));
    EXPECT_EQ(Swatches("FilaColores"), before + 1);
    auto palette = ManejadorDatos::Instance().ObtenerColores();
    ASSERT_EQ(palette.size(), 1u);
    EXPECT_FLOAT_EQ(palette[0].color.r, 128 / 255.0f);
    EXPECT_EQ(palette[0].tipoColor, 0);
    ASSERT_TRUE(Tap("btnCerrarPicker"));

    // The saved swatch paints, and the opacity slider makes the brows translucent.
    engine::GameObject* custom = Find("FilaColores")->transform()->GetChild(2)->gameObject();
    engine::ui::EventSystem::current()->SetSelectedGameObject(custom);
    custom->GetComponent<engine::ui::Button>()->onClick.Invoke();
    ExpectSame(ColorOf("Personaje/cejas"), palette[0].color);
    Find("SliderOpacidad")->GetComponent<engine::ui::Slider>()->SetValue(0.4f);
    EXPECT_FLOAT_EQ(ColorOf("Personaje/cejas").a, 0.4f);
    engine::Color brows = ColorOf("Personaje/cejas");

    // Saved and loaded back with those colours.
    ASSERT_TRUE(Tap("btnGuardar"));
    Type("InputNombre", "Mia");
    ASSERT_TRUE(Tap("btnConfirmar"));
    StepFrames(3);
    ASSERT_TRUE(Tap("btnCerrar"));
    StepSeconds(4);
    ASSERT_TRUE(Tap("btnMisPersonajes"));
    ASSERT_TRUE(Tap("MiaPanel/otro"));
    StepFrames(1);
    ExpectSame(ColorOf("Personaje/cejas"), brows);
    ExpectSame(ColorOf("Personaje/cuerpo"), skin);
    // The saved colour is a swatch again after the reload.
    EXPECT_EQ(Picker()->btnColores.size(), 1u);
}

// A palette that doesn't read is kept aside; the player hears of it once
// and the new palette takes colours again.
TEST_F(DressUpColour, ADamagedPaletteIsToldOnceAndANewOneStarted) {
    const std::string damaged =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfColorPanel><Color";
    engine::PlayerPrefs::SetString("Colores_addded_new", damaged);
    OpenDressUp();
    ASSERT_NE(Find("PanelConfirmacion"), nullptr);
    EXPECT_EQ(TextOf("PanelConfirmacion/Ventana/Cuerpo"),
              "Your saved colours couldn't be read. They were put aside and a new palette was "
              "started.");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Colores_addded_new.unreadable"), damaged);
    ASSERT_TRUE(Tap("btnCerrar"));
    StepFrames(2);
    EXPECT_EQ(Find("PanelConfirmacion"), nullptr);

    OpenDressUp();  // told once: the new palette reads
    EXPECT_EQ(Find("PanelConfirmacion"), nullptr);
    ManejadorDatos::Instance().agregarColor(ColorPanel({1, 0, 0, 1}, 0));
    EXPECT_EQ(ManejadorDatos::Instance().ObtenerColores().size(), 1u);
}

TEST_F(DressUpColour, WithThePickerOpenANormalSwatchDeletesItself) {
    ColorPanel saved({128 / 255.0f, 0, 0, 1}, 0);
    ManejadorDatos::Instance().agregarColor(saved);
    ManejadorDatos::Instance().agregarColor(saved);  // two alike: one goes
    OpenDressUp();
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("Btncejas"));
    ASSERT_TRUE(Tap("btnPicker"));
    engine::GameObject* first = Find("FilaColores")->transform()->GetChild(2)->gameObject();
    first->GetComponent<colorController>()->AplicarColor();
    StepFrames(1);
    EXPECT_EQ(ManejadorDatos::Instance().ObtenerColores().size(), 1u);
}

// Every saved colour has its deletion button in the picker, tinted with it; a
// tap deletes that swatch, its saved record and the button itself.
TEST_F(DressUpColour, EverySavedColourHasItsDeletionButton) {
    const ColorPanel red({128 / 255.0f, 0, 0, 1}, 0), skin({1, 204 / 255.0f, 153 / 255.0f, 1}, 1);
    ManejadorDatos::Instance().agregarColor(red);
    ManejadorDatos::Instance().agregarColor(skin);
    OpenDressUp();
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("Btncejas"));
    size_t normal = Swatches("FilaColores");
    ASSERT_TRUE(Tap("btnPicker"));
    ASSERT_EQ(Swatches("panelColores"), 2u);
    engine::GameObject* first = Find("panelColores")->transform()->GetChild(0)->gameObject();
    ExpectSame(first->GetComponent<engine::ui::Image>()->color, red.color);
    ASSERT_TRUE(Tap("panelColores/BorrarColor"));
    StepFrames(1);
    EXPECT_EQ(Swatches("panelColores"), 1u);
    EXPECT_EQ(Swatches("FilaColores"), normal - 1);
    auto left = ManejadorDatos::Instance().ObtenerColores();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].tipoColor, 1);
}

TEST(ColourMath, HexAndHsvAndClampedSampling) {
    EXPECT_EQ(dressup::HexText({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(dressup::HexText({0.5f, 0.5f, 0.5f, 1}), "808080FF");
    EXPECT_FALSE(dressup::ParseHtmlColor("#GG0000").has_value());
    EXPECT_FALSE(dressup::ParseHtmlColor("FF0000").has_value());
    auto shortForm = dressup::ParseHtmlColor("#F00");
    ASSERT_TRUE(shortForm.has_value());
    EXPECT_FLOAT_EQ(shortForm->r, 1);
    float h, s, v;
    dressup::ToHsv({0.2f, 0.4f, 0.8f, 1}, h, s, v);
    engine::Color back = dressup::FromHsv(h, s, v);
    EXPECT_NEAR(back.r, 0.2f, 1e-5);
    EXPECT_NEAR(back.b, 0.8f, 1e-5);
    engine::Image picture(4, 4);
    picture.Fill({10, 20, 30, 255});
    picture.SetPixel(3, 0, {255, 0, 0, 255});                 // top-right
    EXPECT_FLOAT_EQ(dressup::PixelAt(picture, 99, 99).r, 1);  // clamped into the picture
    EXPECT_FLOAT_EQ(dressup::PixelAt(picture, -5, -5).r, 10 / 255.0f);
}

}  // namespace
}  // namespace tofflins::test
