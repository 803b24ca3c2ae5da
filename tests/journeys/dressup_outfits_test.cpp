// The prepared outfits on the editor's character: the default one, the
// example character and random ones, with the colours each gives.

#include <set>
#include <string>

#include "dressup/editor/ControlJuego.h"
#include "dressup/rig/LayerFlip.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

// Starts each test in the character editor and checks what an outfit change leaves on the
// character's layers. The tests drive real buttons or call ControlJuego directly, then read sprite
// names through Worn and tints through ColorOf. A layer counts as empty when its sprite is
// "mascara". The reset and example outfits are checked against fixed values, while the random ones
// are drawn repeatedly and judged by rules and by the variety they produce.
class DressUpOutfits : public DressUpFixture {
protected:
    void SetUp() override {
        DressUpFixture::SetUp();
        ASSERT_TRUE(Tap("btnNuevoPersonaje"));
        cj = ControlJuego::cj();
        ASSERT_NE(cj, nullptr);
    }
    static engine::Color ColorOf(const std::string& layer) {
        return Find("Personaje/" + layer)->GetComponent<engine::ui::Image>()->color;
    }
    // A layer that can't be found gives "" from Worn and so counts as not blank.
    static bool Blank(const std::string& layer) { return Worn(layer) == "mascara"; }
    ControlJuego* cj = nullptr;
};

void ExpectColor(const engine::Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST_F(DressUpOutfits, TheDefaultOutfitResetsAllButFlips) {
    ASSERT_TRUE(Tap("Btngorro"));
    ASSERT_TRUE(Tap("gorro_3"));
    ASSERT_TRUE(Tap("btnGirar"));
    // Moved by hand so that the zero checked later can only come from the reset.
    Find("Personaje/gorro")->transform()->localPosition = {40, 50, 0};
    ASSERT_TRUE(Tap("btnReset"));
    ASSERT_TRUE(Tap("btnConfirmar"));
    EXPECT_TRUE(Blank("gorro"));
    EXPECT_EQ(Worn("ojos"), "ojos_1");
    EXPECT_EQ(Worn("cejas"), "cejas_1");
    EXPECT_EQ(Worn("cabelloFrente"), "cabelloFrente_0");
    EXPECT_TRUE(dressup::EstaGirado(Find("Personaje/gorro")->transform()));
    EXPECT_FLOAT_EQ(Find("Personaje/gorro")->transform()->localPosition.x, 0);
    ExpectColor(ColorOf("gorro"), 255, 255, 255, 1);  // stored as they stand
    ExpectColor(ColorOf("cuerpo"), 253 / 255.0f, 237 / 255.0f, 223 / 255.0f, 1);
    ExpectColor(ColorOf("manos"), 253 / 255.0f, 237 / 255.0f, 223 / 255.0f, 1);
}

TEST_F(DressUpOutfits, TheExampleCharacterHasItsBrowsAndPinkHair) {
    ASSERT_TRUE(Tap("btnSalir"));  // back to the start screen through a reload
    ASSERT_TRUE(Tap("btnConfirmar"));
    // The confirmed exit reloads the scene, and the loading panel has to fade before the start
    // screen can be tapped.
    StepSeconds(4);
    ASSERT_TRUE(Tap("btnPersonajeEjemplo"));
    EXPECT_EQ(Worn("cejas"), "cejas_36");
    EXPECT_EQ(Worn("blush"), "blush_1");
    ExpectColor(ColorOf("cabelloFrente"), 1, 133 / 255.0f, 208 / 255.0f, 1);
    ExpectColor(ColorOf("colitas"), 1, 133 / 255.0f, 208 / 255.0f, 1);
    ExpectColor(ColorOf("sueter"), 253 / 255.0f, 237 / 255.0f, 223 / 255.0f, 1);
}

TEST_F(DressUpOutfits, RandomOutfitsDrawOnlyWhatTheExclusionsAllow) {
    std::set<std::string> tops, hairs;
    bool trousersWithShirt = false, socks = false;
    // The flags and sets gather over all 60 draws, because a single draw can't show that both
    // alternatives occur.
    for (int i = 0; i < 60; ++i) {
        cj->restrandom("random");
        // rfind with position 0 matches only at the start, so "boca_4" passes while "mascara"
        // gives npos and fails.
        for (const char* always : {"boca", "cejas", "blush", "cabelloFrente", "cabelloAtras",
                                   "ojos", "aretes", "zapatos"})
            EXPECT_NE(Worn(always).rfind(std::string(always) + "_", 0), std::string::npos)
                << always;
        for (const char* never : {"bolsa", "lentes", "cuernos", "alas", "falda"})
            EXPECT_TRUE(Blank(never)) << never;
        EXPECT_EQ(Worn("orejas"), "orejas_0");
        EXPECT_EQ(Worn("cuerpo"), "cuerpo_0");
        bool dress = !Blank("vestido");
        bool shirt = !Blank("camiseta");
        EXPECT_TRUE(shirt);  // "camiseta" lies outside every exclusion text
        if (dress) EXPECT_TRUE(Blank("pantalon"));
        if (!dress && !Blank("pantalon")) trousersWithShirt = true;
        if (!Blank("calcetines")) socks = true;
        // The set reaches size 2 only if some draws had a dress and others had none.
        tops.insert(dress ? "vestido" : "camiseta");
        engine::Color hair = ColorOf("cabelloFrente");
        // The three channels joined as text make one key per hair colour; alpha is left out.
        hairs.insert(std::to_string(hair.r) + std::to_string(hair.g) + std::to_string(hair.b));
        engine::Color skin = ColorOf("cuerpo");
        engine::Color ears = ColorOf("orejas");
        EXPECT_FLOAT_EQ(skin.r, ears.r);
    }
    EXPECT_EQ(tops.size(), 2u);
    EXPECT_TRUE(trousersWithShirt);
    EXPECT_TRUE(socks);
    EXPECT_GT(hairs.size(), 3u);
}

}  // namespace
}  // namespace tofflins::test
