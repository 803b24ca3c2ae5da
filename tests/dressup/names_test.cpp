// Which names a character may be saved under: the editor's rule, keys and
// files the game uses, objects the scene finds by name, sticker marks and
// control characters.

#include <gtest/gtest.h>

#include <string>

#include "dressup/capture/PNGUploader.h"
#include "dressup/editor/CharacterNames.h"
#include "dressup/editor/ControlJuego.h"

namespace {

TEST(CharacterNameRule, AcceptedAndRefusedNames) {
    struct Case {
        std::string name;
        bool refused;
    };
    const Case cases[] = {
        {"Ana", false},
        {"Ana María", false},
        {"Ojos", false},
        {"Luna:2", false},
        {"ojos", true},   // a layer name
        {"a/b", true},    // punctuation
        {"Luna.", true},  // punctuation
        {"", true},
        {"   ", true},
        // Keys the game stores under, and the picture files.
        {"personajes", true},
        {"LevelKey", true},
        {"Screen_Shots", true},
        {"Colores_addded_new", true},
        {"mostrarTutorial", true},
        {"CollectionN", true},
        {"LoadedFondo", true},
        {"sendFile", true},
        // Objects the scene code finds by name, and what the room takes for stickers.
        {"Personaje", true},
        {"fondo", true},
        {"ControlJuego", true},
        {"ObjetosDrag", true},
        {"btnCerrar", true},
        {"texto2", true},
        {"miObjetoDrag", true},
        {"TextoDrag1", true},
        // Control characters, NUL among them.
        {std::string("Lu\0na", 5), true},
        {"Lu\tna", true},
        {"Luna\n", true},
        {"Lu\xC2\x85na", true},
        // Near misses stay accepted.
        {"personaje", false},
        {"Fondo", false},
        {"Sendfile", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharacterNames::Rechazado(c.name), c.refused) << "\"" << c.name << "\"";
    // The editor's own rule keeps its answers for the tutorial's name step.
    EXPECT_FALSE(ControlJuego::hasSpecialChar("personajes"));
    EXPECT_FALSE(ControlJuego::hasSpecialChar("Lu\tna"));
}

TEST(CharacterFiles, IconFilesStayInsideTheDataFolder) {
    EXPECT_TRUE(PNGUploader::Archivo("Luna").has_value());
    EXPECT_EQ(PNGUploader::Archivo("Luna")->filename(), "Luna.JPG");
    for (const char* name : {"", "..", ".", "../x", "a/b", "a\\b", "/etc/passwd"})
        EXPECT_FALSE(PNGUploader::Archivo(name).has_value()) << name;
}

TEST(CharacterIcon, CropScalesTheFrameToTheScreen) {
    auto full = PNGUploader::RectanguloIcono({540, 960}, {600, 800}, {1080, 1920});
    EXPECT_EQ(full.x, 240);
    EXPECT_EQ(full.y, 560);
    EXPECT_EQ(full.width, 600);
    EXPECT_EQ(full.height, 800);
    auto small = PNGUploader::RectanguloIcono({360, 640}, {600, 800}, {720, 1280});
    EXPECT_EQ(small.x, 160);
    EXPECT_EQ(small.y, 373);
    EXPECT_EQ(small.width, 400);
    EXPECT_EQ(small.height, 533);
}

}  // namespace
