// A player builds a character in the editor, saves it, finds it listed after
// the scene reloads, loads it back exactly as it was, and deletes it; names
// the editor refuses store nothing.

#include <map>
#include <string>
#include <vector>

#include "dressup/editor/CategoriasManager.h"
#include "dressup/rig/LayerFlip.h"
#include "dressup/rig/moverCapa.h"
#include "engine/image/JpgCodec.h"
#include "engine/io/Files.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/journeys/dressup_fixture.h"
#include "tests/support/FullDisk.h"

namespace tofflins::test {
namespace {

// What the snapshot keeps of one layer.
struct LayerState {
    std::string sprite;
    engine::Color color;
    bool flipped = false;
    engine::Vector3 position;
    int order = 0;
    bool operator==(const LayerState& o) const {
        return sprite == o.sprite && color.r == o.color.r && color.g == o.color.g &&
               color.b == o.color.b && color.a == o.color.a && flipped == o.flipped &&
               position.x == o.position.x && position.y == o.position.y && order == o.order;
    }
};

std::ostream& operator<<(std::ostream& out, const LayerState& s) {
    return out << s.sprite << " (" << s.color.r << "," << s.color.g << "," << s.color.b << ","
               << s.color.a << ") " << (s.flipped ? "flipped " : "") << "at " << s.position.x << ","
               << s.position.y << " #" << s.order;
}

class DressUpEditorJourney : public DressUpFixture {
protected:
    std::map<std::string, LayerState> Rig() {
        std::map<std::string, LayerState> rig;
        std::vector<std::string> layers = CategoriasManager::Wearable();
        layers.push_back("sueter_0");
        for (const std::string& layer : layers) {
            engine::GameObject* object = Find("Personaje/" + layer);
            if (!object) object = Find("Personaje/sueter/" + layer);
            if (!object) {
                ADD_FAILURE() << "no layer " << layer;
                continue;
            }
            auto* image = object->GetComponent<engine::ui::Image>();
            rig[layer] = {image->sprite ? image->sprite->name : "", image->color,
                          dressup::EstaGirado(object->transform()),
                          object->transform()->localPosition,
                          object->transform()->GetSiblingIndex()};
        }
        return rig;
    }
    int Order(const std::string& layer) {
        return Find("Personaje/" + layer)->transform()->GetSiblingIndex();
    }
    void Reloaded() { StepSeconds(4); }
    std::vector<std::string> Saved() { return ManejadorDatos::Instance().ObtenerPersonajes(); }
};

TEST_F(DressUpEditorJourney, BuildSaveReloadLoadAndDelete) {
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("Btngorro"));
    ASSERT_TRUE(Tap("gorro_3"));
    ASSERT_TRUE(Tap("Btnojos"));
    ASSERT_TRUE(Tap("ojos_2"));
    ASSERT_TRUE(Tap("Btnsueter"));
    ASSERT_TRUE(Tap("sueter_4"));
    ASSERT_TRUE(Tap("Btnzapatos"));
    ASSERT_TRUE(Tap("zapatos_1"));
    EXPECT_EQ(Worn("gorro"), "gorro_3");
    EXPECT_EQ(Worn("ojos"), "ojos_2");
    EXPECT_EQ(Worn("sueter/sueter_0"), "sueter_4");
    EXPECT_EQ(Worn("zapatos"), "zapatos_1");
    EXPECT_EQ(Worn("manos"), "manos_2");  // sweater 4 has full hands

    // Move, flip and reorder the hat.
    ASSERT_TRUE(Tap("Btngorro"));
    engine::Vector3 before = Find("Personaje/gorro")->transform()->localPosition;
    ASSERT_TRUE(Tap("btnPosicion"));
    engine::GameObject* frame = Find("Recuadro");
    ASSERT_NE(frame, nullptr);
    engine::Vector2 from = ScreenCenterOf(frame);
    DragFromTo(app(), from, {from.x + 60, from.y + 40}, 6);
    StepFrames(2);
    engine::Vector3 moved = Find("Personaje/gorro")->transform()->localPosition;
    EXPECT_GT(moved.x, before.x + 10);
    EXPECT_GT(moved.y, before.y + 10);
    ASSERT_TRUE(Tap("btnGirar"));
    EXPECT_TRUE(dressup::EstaGirado(Find("Personaje/gorro")->transform()));
    int hatOrder = Order("gorro");
    ASSERT_TRUE(Tap("btnBajarCapa"));
    EXPECT_EQ(Order("gorro"), hatOrder - 1);
    std::map<std::string, LayerState> built = Rig();

    // Save as Luna: the dialog asks for a name, the icon is captured, the result panel opens.
    ASSERT_TRUE(Tap("btnGuardar"));
    Type("InputNombre", "Luna");
    ASSERT_TRUE(Tap("btnConfirmar"));
    StepFrames(3);
    EXPECT_EQ(Saved(), std::vector<std::string>{"Luna"});
    auto icon = engine::Files::ReadAll(dataDir() / "Luna.JPG");
    ASSERT_TRUE(icon.has_value());
    EXPECT_TRUE(engine::JpgCodec::Decode(*icon).ok());
    ASSERT_NE(Find("PanelConfirmacion"), nullptr);
    engine::Ref<engine::GameObject> oldRig = Find("Personaje");
    ASSERT_TRUE(Tap("btnCerrar"));  // reloads the scene
    Reloaded();
    // The new scene's layer index is the one in use.
    ASSERT_NE(moverCapa::Instance(), nullptr);
    EXPECT_NE(moverCapa::Instance()->personaje.get(), nullptr);
    EXPECT_FALSE(oldRig);  // the old scene is gone

    // After the reload: listed, and loading puts back every layer as it was.
    ASSERT_TRUE(Tap("btnMisPersonajes"));
    ASSERT_NE(Find("LunaPanel"), nullptr);
    EXPECT_EQ(TextOf("LunaPanel/txtNombre"), "Luna");
    ASSERT_TRUE(Tap("LunaPanel/otro"));
    StepFrames(1);
    std::map<std::string, LayerState> loaded = Rig();
    for (const auto& [layer, state] : built) EXPECT_EQ(loaded[layer], state) << layer;

    // Saving the loaded character asks whether to replace it and keeps one entry.
    ASSERT_TRUE(Tap("btnGuardar"));
    EXPECT_EQ(TextOf("texto1"), "Save changes?");
    ASSERT_TRUE(Tap("btnConfirmar"));
    StepFrames(3);
    EXPECT_EQ(Saved(), std::vector<std::string>{"Luna"});
    ASSERT_TRUE(Tap("btnCerrar"));
    Reloaded();

    // Delete it from the list.
    ASSERT_TRUE(Tap("btnMisPersonajes"));
    ASSERT_TRUE(Tap("LunaPanel/btnBorrar"));
    ASSERT_TRUE(Tap("btnConfirmar"));
    StepFrames(2);
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(Find("LunaPanel"), nullptr);
    EXPECT_FALSE(ManejadorDatos::Instance().Cargar("Luna").has_value());
}

// The start screen shows the character saved last, beside its title.
TEST_F(DressUpEditorJourney, TheStartScreenShowsTheLastSavedCharacter) {
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("Btngorro"));
    ASSERT_TRUE(Tap("gorro_3"));
    ASSERT_TRUE(Tap("btnGuardar"));
    Type("InputNombre", "Luna");
    ASSERT_TRUE(Tap("btnConfirmar"));
    StepFrames(3);
    ASSERT_TRUE(Tap("btnCerrar"));  // reloads the scene
    Reloaded();
    ASSERT_NE(Find("PanelStart"), nullptr);
    engine::Transform* hat = Find("PanelStart")->transform()->Find("UltimaNina/gorro");
    ASSERT_NE(hat, nullptr) << "the start screen shows a character";
    EXPECT_TRUE(hat->gameObject()->activeInHierarchy());
    EXPECT_EQ(hat->gameObject()->GetComponent<engine::ui::Image>()->sprite->name, "gorro_3");
}

TEST_F(DressUpEditorJourney, RefusedNamesStoreNothingAndSayWhy) {
    const std::string refusal = "Please choose another name. Use letters and numbers only.";
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    for (const char* name : {"ojos", "a/b", "personajes", "LoadedFondo", "ControlJuego", "   "}) {
        ASSERT_TRUE(Tap("btnGuardar")) << name;
        Type("InputNombre", name);
        ASSERT_TRUE(Tap("btnConfirmar")) << name;
        StepFrames(2);
        EXPECT_EQ(TextOf("texto2"), refusal) << name;
        EXPECT_TRUE(Saved().empty()) << name;
        EXPECT_EQ(Find("PanelConfirmacion"), nullptr) << name;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("n_personajes_creados", "none"), "none");
}

// A save the disk refuses says so instead of "Saved!", keeps the editor as it
// is, and the character is stored once the disk takes writes again.
TEST_F(DressUpEditorJourney, ASaveTheDiskRefusesSaysSoAndIsStoredLater) {
    const std::string notStored =
        "This couldn't be saved yet. It is kept and saved as soon as there is space.";
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("Btngorro"));
    ASSERT_TRUE(Tap("gorro_3"));
    {
        FullDisk full;
        ASSERT_TRUE(Tap("btnGuardar"));
        Type("InputNombre", "Luna");
        ASSERT_TRUE(Tap("btnConfirmar"));
        StepFrames(3);
        ASSERT_NE(Find("PanelConfirmacion"), nullptr);
        EXPECT_EQ(TextOf("PanelConfirmacion/Ventana/Cuerpo"), notStored);
        EXPECT_TRUE(
            logs().Contains(engine::LogLevel::Error, "Error: the character Luna was not stored"));
        ASSERT_TRUE(Tap("btnCerrar"));  // closes the notice; no reload
        StepSeconds(1);
        EXPECT_EQ(Worn("gorro"), "gorro_3");
        EXPECT_EQ(Saved(), std::vector<std::string>{"Luna"}) << "the game keeps the change";
    }
    EXPECT_FALSE(engine::PrefsStore(dataDir() / "prefs.sqlite").HasKey("Luna"));
    StepSeconds(engine::PrefsStore::kFirstRetrySeconds);
    engine::PrefsStore onDisk(dataDir() / "prefs.sqlite");
    EXPECT_TRUE(onDisk.HasKey("Luna"));
    EXPECT_NE(onDisk.GetString("personajes").find("Luna"), std::string::npos);
}

TEST_F(DressUpEditorJourney, AListedNameWithNothingStoredIsSkipped) {
    ManejadorDatos::Instance().agregarpersonajes("Ghost");
    OpenDressUp();
    ASSERT_TRUE(Tap("btnMisPersonajes"));
    ASSERT_TRUE(Tap("GhostPanel/otro"));
    StepFrames(1);
    EXPECT_TRUE(logs().ContainsSubstring("Nothing is stored under the character Ghost"));
    EXPECT_EQ(Worn("ojos"), "ojos_1");  // the default outfit stays on
}

}  // namespace
}  // namespace tofflins::test
