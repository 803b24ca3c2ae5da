// The game draws art of its own: every sprite the manifest lists has a
// picture, and no scene shows placeholder art (a sprite without pixels, the
// name card the renderer draws in its place) for anything it holds, active
// or waiting in a hidden panel.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSheets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/journeys/boot_fixture.h"

namespace {

using engine::render::SpriteLibrary;

bool HasPicture(const engine::ui::SpritePtr& sprite) {
    return sprite->texture && sprite->texture->hasPixels();
}

// What the loaded scenes would draw as placeholder cards.
std::set<std::string> PlaceholdersShown() {
    std::set<std::string> names;
    for (auto* image : engine::Object::FindObjectsOfType<engine::ui::Image>(true)) {
        const engine::ui::SpritePtr& sprite = image->activeSprite();
        if (sprite && !HasPicture(sprite))
            names.insert(image->gameObject()->name + ": " +
                         (sprite->path.empty() ? sprite->name : sprite->path));
    }
    for (auto* raw : engine::Object::FindObjectsOfType<engine::ui::RawImage>(true))
        if (raw->texture && !raw->texture->hasPixels())
            names.insert(raw->gameObject()->name + ": texture " + raw->texture->name);
    return names;
}

class ArtJourney : public tofflins::test::BootFixture {};

TEST_F(ArtJourney, EveryListedSpriteAndEverySheetMemberHasAPicture) {
    std::vector<std::string> without;
    std::vector<std::string> paths = SpriteLibrary::ListedPaths();
    ASSERT_GT(paths.size(), 1000u) << "the generated manifest is in place";
    for (const std::string& path : paths)
        if (!HasPicture(SpriteLibrary::Load(path))) without.push_back(path);
    EXPECT_TRUE(without.empty()) << without.size() << " without a picture, first "
                                 << without.front();

    // Sheets the game loads by path, in item order.
    struct Sheet {
        const char* path;
        size_t atLeast;
        const char* first;
    };
    const Sheet sheets[] = {
        {"Sprites/Pet/Pet", 50, "Pet_0"},
        {"Sprites/sueter/sueter", 14, "sueter_0"},
        {"Sprites/sueter/sueterCompra", 95, "sueterCompra_0"},
        {"Sprites/fondo/fondo", 4, "fondo_0"},
        {"Sprites/botones/botones", 54, "botones_0"},
        {"Sprites/botones/categoria", 41, "categoria_0"},
        {"Sprites/botones/categoriaSeleccion", 41, "categoriaSeleccion_0"},
        {"Sprites/cejas/cejas", 37, "cejas_0"},
        {"Sprites/Mundo/cutePastel", 2, "cutePastel_0"},
        {"Sprites/Mundo/MundoSeleccion_asiatic", 4, "MundoSeleccion_asiatic_0"},
    };
    for (const Sheet& sheet : sheets) {
        auto sprites = engine::SpriteSheets::LoadAll(sheet.path);
        ASSERT_GE(sprites.size(), sheet.atLeast) << sheet.path;
        EXPECT_EQ(sprites.front()->name, sheet.first) << sheet.path;
        // Element i is item i: names end in their index.
        EXPECT_EQ(sprites[sheet.atLeast - 1]->name,
                  std::string(sheet.first, std::string(sheet.first).size() - 1) +
                      std::to_string(sheet.atLeast - 1))
            << sheet.path;
    }
}

// Every item the catalogue holds, the world packs added after the first run
// included, has its picture at its number in its category's sheet: the editor
// shows an item without one as a flat square.
TEST_F(ArtJourney, EveryCatalogueItemHasItsPicture) {
    std::vector<std::string> without;
    std::map<std::string, std::vector<engine::ui::SpritePtr>> sheets;
    std::vector<ItemIndividual> items = DatabaseManager::Instance().ObtenerItemsIndividual();
    ASSERT_GT(items.size(), 1000u);
    for (const ItemIndividual& item : items) {
        std::string categoria = TextOrEmpty(item.categoria);
        std::string nombre = TextOrEmpty(item.nombre);
        std::string sheet = "Sprites/" + categoria + "/" + categoria + "Compra";
        auto [at, fresh] = sheets.try_emplace(sheet);
        if (fresh) at->second = engine::SpriteSheets::LoadAll(sheet);
        size_t cut = nombre.rfind('_');
        size_t number = cut == std::string::npos ? 0 : std::stoul(nombre.substr(cut + 1));
        if (number >= at->second.size() || !HasPicture(at->second[number]))
            without.push_back(nombre);
    }
    EXPECT_TRUE(without.empty()) << without.size() << " items without a picture, first "
                                 << without.front();
}

TEST_F(ArtJourney, NoSceneShowsPlaceholderArt) {
    ReturningPlayer(2);
    Open();
    StepFrames(2);
    EXPECT_EQ(PlaceholdersShown(), std::set<std::string>{}) << "the splash";
    ASSERT_TRUE(StepUntil(BootDone, 8));
    StepSeconds(0.6);
    EXPECT_EQ(PlaceholdersShown(), std::set<std::string>{}) << "the first game scene";

    // Every game scene, as the scene switcher opens it after the boot.
    int scenes = engine::SceneManager::sceneCountInBuildSettings();
    ASSERT_GE(scenes, 4);
    for (int scene = 1; scene < scenes; ++scene) {
        LoadScene(scene);
        StepSeconds(1);
        EXPECT_EQ(PlaceholdersShown(), std::set<std::string>{}) << "scene " << scene;
    }
}

}  // namespace
