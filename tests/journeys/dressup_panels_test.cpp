// Category panels in the real scene and catalogue: which buttons a panel
// holds and in what order, their badges, what a tap on each kind does, when a
// panel is rebuilt, and an item bought in the shop turning up as owned.

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/DatabaseManager.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/ReferenciasGraficasManager.h"
#include "dressup/editor/TiendaEditor.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/PlaceholderReport.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "services/widgets/UIControllerPanelWarning.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

// Opens the character editor and checks the option panels against the catalogue and the shop's
// current offer. A tap on "Btn" plus a category shows "PANEL" plus that category, whose children
// are named "panel" plus the item, while the button inside carries the bare item name. Shown gives
// the order of the children, and Badge, Toast and Worn read the results of a tap. Ownership is
// changed either in the database followed by a scene reload, or through ControlJuego's purchase,
// which rebuilds the open panel.
class DressUpPanels : public DressUpFixture {
protected:
    void SetUp() override {
        DressUpFixture::SetUp();
        ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    }
    // The names of the option buttons shown, in order.
    static std::vector<std::string> Shown(const char* container = "PANELgorro") {
        std::vector<std::string> names;
        engine::GameObject* panel = Find(container);
        // A panel that isn't shown gives an empty list, so tests check for that before they use
        // front() or an index.
        if (!panel) return names;
        for (engine::Transform* child : panel->transform()->children())
            if (child->gameObject()->activeSelf()) names.push_back(child->gameObject()->name);
        return names;
    }
    // An absent name gives -1, below every real position, so an EXPECT_GT on its index fails.
    static int IndexOf(const std::vector<std::string>& names, const std::string& name) {
        auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    }
    // Gives a copy of the first item in catalogue order that the player doesn't own yet, so it
    // stays usable, with its old state, after a purchase changes the catalogue.
    static std::optional<ItemIndividual> FirstItem(const std::string& categoria,
                                                   ItemIndividual::TipoItem tipo) {
        for (const ItemIndividual& item : DatabaseManager::Instance().ObtenerItemsIndividual())
            if (item.categoria == categoria && item.tipo == tipo && !item.disponible) return item;
        return std::nullopt;
    }
    // Keeps the shop's own order, which the hat test relies on. Without a registered shop the list
    // is empty, and the expected positions shift forward accordingly.
    static std::vector<std::string> Offered(const std::string& categoria) {
        std::vector<std::string> names;
        if (TiendaEditor* shop = TiendaEditor::Registered())
            for (const ItemIndividual& item : shop->ObtenerItems(OpcionTienda::Clothig))
                if (item.categoria == categoria) names.push_back(TextOrEmpty(item.nombre));
        return names;
    }
    // An option without a "Compra" child shown gives "", the same as a badge without a sprite.
    static std::string Badge(const std::string& option) {
        engine::GameObject* badge = Find(option + "/Compra");
        auto* image = badge ? badge->GetComponent<engine::ui::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : "";
    }
    static std::string Toast() {
        auto* warning = UIControllerPanelWarning::InstanceOrNull();
        return warning && warning->_warningText ? warning->_warningText->text : "";
    }
};

// Every option of every category sits on its slot picture with its item's picture,
// shop and world items too: nothing in the panel is drawn as a flat square.
TEST_F(DressUpPanels, EveryCategoryDrawsItsOptionsOnPictures) {
    int opened = 0;
    engine::render::Renderer renderer;
    for (const std::string& categoria : CategoriasManager::Wearable()) {
        // A category whose button isn't shown is passed over here; the count after the loop keeps
        // the test from passing with hardly any panel opened.
        if (!Tap("Btn" + categoria)) continue;
        ++opened;
        StepFrames(2);
        // The picture itself is thrown away: drawing is done for the flat square messages it may
        // leave in the log.
        renderer.Render(engine::Screen::width(), engine::Screen::height());
    }
    EXPECT_GE(opened, 15);
    std::vector<std::string> flat;
    // A message counts only if it begins with the flat square text and also names
    // ScrollRectOpciones, so squares drawn elsewhere on the screen don't fail this test.
    for (const auto& entry : logs().Entries())
        if (entry.message.find(engine::render::PlaceholderReport::kFlatSquareLog) == 0 &&
            entry.message.find("ScrollRectOpciones") != std::string::npos)
            flat.push_back(entry.message);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(flat.empty()) << flat.size() << " flat squares, first " << flat.front();
}

// While the player looks at the new character, every category's option pictures are
// decoded in the background: each category then opens on pictures already decoded.
TEST_F(DressUpPanels, OptionPicturesAreDecodedBeforeTheirCategoryIsFirstOpened) {
    // The limit is in real time, not the fixture's manual clock, because the decoding runs in the
    // background. The short sleep in the loop leaves it time to work between frames.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (engine::render::PicturePrefetch::Busy() > 0 && std::chrono::steady_clock::now() < end) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(engine::render::PicturePrefetch::Busy(), 0u);
    // 16 << 20 is 16,777,216 bytes, so more than 16 MiB of pictures must be held; an idle prefetch
    // that had decoded nothing would fail here.
    EXPECT_GT(engine::render::SpriteLibrary::KeptBytes(), size_t{16} << 20);
    for (const std::string& categoria : CategoriasManager::Wearable()) {
        ASSERT_TRUE(Tap("Btn" + categoria)) << categoria;
        engine::GameObject* panel = Find("PANEL" + categoria);
        ASSERT_NE(panel, nullptr) << categoria;
        int pictures = 0;
        std::vector<std::string> undecoded;
        for (auto* image : panel->GetComponentsInChildren<engine::ui::Image>()) {
            const engine::ui::SpritePtr& sprite = image->sprite;
            // Images without a sprite or a texture have nothing to decode and don't count as
            // pictures.
            if (!sprite || !sprite->texture) continue;
            ++pictures;
            if (sprite->texture->pixelsPending()) undecoded.push_back(sprite->path);
        }
        // Keeps a panel with hardly any pictures from passing simply because nothing in it was
        // pending.
        EXPECT_GT(pictures, 2) << categoria;
        EXPECT_TRUE(undecoded.empty())
            << categoria << ": " << undecoded.size() << " not decoded, first " << undecoded.front();
    }
}

TEST_F(DressUpPanels, HatsComeInTheirOrderWithTheirBadges) {
    ASSERT_TRUE(Tap("Btngorro"));
    std::vector<std::string> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "gorro_none");
    // Offered hats right after the blank button, in reverse offer order, badge 1.
    std::vector<std::string> offered = Offered("gorro");
    // With offers A, B, C the panel reads gorro_none, panelC, panelB, panelA: for i = 0 the offer
    // index is 3 - 1 - 0 = 2, which is C.
    for (size_t i = 0; i < offered.size(); ++i) {
        EXPECT_EQ(shown[1 + i], "panel" + offered[offered.size() - 1 - i]);
        EXPECT_EQ(Badge(shown[1 + i]), "badge_offered");
    }
    // With three offers the first free hat stands at index 4, after the blank button and the
    // offers.
    int firstFree = IndexOf(shown, "panelgorro_0");
    EXPECT_EQ(firstFree, 1 + static_cast<int>(offered.size()));
    // Locked hats after the free ones, world hats at the very end.
    auto world = FirstItem("gorro", ItemIndividual::TipoItem::Mundo);
    auto locked = FirstItem("gorro", ItemIndividual::TipoItem::Ad);
    ASSERT_TRUE(world && locked);
    std::string worldName = "panel" + TextOrEmpty(world->nombre);
    EXPECT_GT(IndexOf(shown, worldName), IndexOf(shown, "panelgorro_9"));
    EXPECT_EQ(Badge(worldName), "badge_world");
    // The first locked hat may itself be on offer. It would then stand near the front with the
    // offered badge, so its place and badge are checked only when it isn't.
    if (std::find(offered.begin(), offered.end(), TextOrEmpty(locked->nombre)) == offered.end()) {
        std::string lockedName = "panel" + TextOrEmpty(locked->nombre);
        EXPECT_LT(IndexOf(shown, lockedName), IndexOf(shown, worldName));
        EXPECT_EQ(Badge(lockedName), "badge_locked");
    }
    // A world hat can't be bought: the toast says how to get it.
    ASSERT_TRUE(Press(TextOrEmpty(world->nombre)));
    EXPECT_EQ(Toast(), "Play the mini game to unlock this item!");
}

TEST_F(DressUpPanels, EyesHaveNoBlankButtonAndTheTutorialHoldsTheShops) {
    ASSERT_TRUE(Tap("Btnojos"));
    std::vector<std::string> shown = Shown("PANELojos");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(IndexOf(shown, "ojos_none"), -1);
    // With no blank button in front, the first free item's index equals the number of offers:
    // three offers put it at 3, not 4 as with hats.
    EXPECT_EQ(IndexOf(shown, "panelojos_0"), static_cast<int>(Offered("ojos").size()));

    // Set straight on the controller, so the shop is held back without playing the tutorial up to
    // that step.
    ControlJuego::cj()->isTutorialSecondPart = true;
    ASSERT_TRUE(Tap("Btngorro"));
    auto locked = FirstItem("gorro", ItemIndividual::TipoItem::Ad);
    ASSERT_TRUE(locked);
    ASSERT_TRUE(Press(TextOrEmpty(locked->nombre)));
    EXPECT_EQ(Toast(), "Complete previews step");
}

TEST_F(DressUpPanels, OwnedItemsAreWornAndShownOnceEvenWhenOffered) {
    TiendaEditor* shop = TiendaEditor::Registered();
    ASSERT_NE(shop, nullptr);
    std::vector<ItemIndividual> offer = shop->ObtenerItems(OpcionTienda::Clothig);
    ASSERT_FALSE(offer.empty());
    const std::string item = TextOrEmpty(offer.front().nombre);
    const std::string categoria = TextOrEmpty(offer.front().categoria);
    DatabaseManager::Instance().ActualizarItemCompra(item);
    OpenDressUp();  // the catalogue splits when the scene opens
    // The reload ends on the start screen, so the editor has to be entered again.
    ASSERT_TRUE(Tap("btnNuevoPersonaje"));
    ASSERT_TRUE(Tap("Btn" + categoria)) << categoria;
    std::vector<std::string> shown = Shown(("PANEL" + categoria).c_str());
    // An item listed both as offered and as owned would be counted twice.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "panel" + item), 1);
    EXPECT_GT(IndexOf(shown, "panel" + item), IndexOf(shown, "panel" + categoria + "_0"));
    EXPECT_EQ(Find(item + "/Compra"), nullptr);
    ASSERT_TRUE(Press(item));
    // A sweater's picture is worn on the child layer sueter_0; other categories use the layer of
    // their own name.
    EXPECT_EQ(Worn(categoria == "sueter" ? "sueter/sueter_0" : categoria), item);
}

TEST_F(DressUpPanels, AnotherTapOnTheSameCategoryRebuildsOnlyFromTheShop) {
    ASSERT_TRUE(Tap("Btngorro"));
    engine::GameObject* first = Find("gorro_none");
    ASSERT_NE(first, nullptr);
    // The changed name works as a marker: while "marked" can be found, the same button object is
    // still in place with its name untouched.
    first->name = "marked";  // a rebuild names it again
    ASSERT_TRUE(Tap("Btngorro"));
    EXPECT_NE(Find("marked"), nullptr);

    // A purchase made in the shop (its button is "Button") rebuilds the shown panel.
    auto locked = FirstItem("gorro", ItemIndividual::TipoItem::Ad);
    ASSERT_TRUE(locked);
    engine::GameObject* shopButton = engine::GameObject::Create("Button");
    engine::ui::EventSystem::current()->SetSelectedGameObject(shopButton);
    ControlJuego::cj()->comprarItemIndividual(*locked);
    StepFrames(1);
    EXPECT_EQ(Find("marked"), nullptr);
    EXPECT_NE(Find("gorro_none"), nullptr);
    std::vector<std::string> shown = Shown();
    int owned = IndexOf(shown, "panel" + TextOrEmpty(locked->nombre));
    EXPECT_GT(owned, IndexOf(shown, "panelgorro_0"));
    EXPECT_EQ(Find(TextOrEmpty(locked->nombre) + "/Compra"), nullptr);
    // Read again after the purchase, since the copy in locked still says the item isn't available.
    std::vector<ItemIndividual> catalogue = DatabaseManager::Instance().ObtenerItemsIndividual();
    EXPECT_TRUE(std::any_of(catalogue.begin(), catalogue.end(), [&](const ItemIndividual& i) {
        return i.nombre == locked->nombre && i.disponible;
    }));
}

TEST_F(DressUpPanels, BlankButtonsTakeThingsOff) {
    ASSERT_TRUE(Tap("Btnsueter"));
    ASSERT_TRUE(Tap("sueter_3"));
    EXPECT_EQ(Worn("sueter/sueter_0"), "sueter_3");
    EXPECT_EQ(Worn("manos"), "manos_0");  // sweater 3 covers the arms
    ASSERT_TRUE(Tap("sueter_none"));
    EXPECT_EQ(Worn("sueter/sueter_0"), "mascara");
    EXPECT_EQ(Worn("sueter"), "mascara");
    // The hands change with the sweater: manos_0 while sweater 3 is on, manos_2 once it is off.
    EXPECT_EQ(Worn("manos"), "manos_2");
}

TEST_F(DressUpPanels, CatsUpToTheHighestLevelBecomeStickers) {
    // Level 4 gives the five stickers Pet_0 to Pet_4, which with Pet_add in front makes six
    // buttons.
    DatabaseManager::Instance().ActualizarGatoMaximo(4);
    OpenDressUp();
    ASSERT_TRUE(Tap("btnIrRoom"));
    ASSERT_TRUE(Tap("BtnPet"));
    std::vector<std::string> shown = Shown("PANELPet");
    // Stops the test before the indexing below could run past the end; the exact count is checked
    // after it.
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown[0], "Pet_add");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[1 + i], "panelPet_" + std::to_string(i));
    EXPECT_EQ(shown.size(), 6u);
    ASSERT_TRUE(Tap("Pet_2"));
    auto stickers = ManejadorDatos::Instance().cargarDraggables();
    ASSERT_TRUE(stickers.has_value());
    ASSERT_EQ(stickers->size(), 1u);
    EXPECT_EQ(TextOrEmpty((*stickers)[0]->name), "Pet_2");
    // A new sticker is stored at once at its starting place, 300, 500, without having been
    // dragged.
    EXPECT_FLOAT_EQ((*stickers)[0]->x, 300);
    EXPECT_FLOAT_EQ((*stickers)[0]->y, 500);

    // The floor's blank button stores the blank floor.
    ASSERT_TRUE(Tap("Btnpiso"));
    ASSERT_TRUE(Tap("piso_none"));
    EXPECT_EQ(TextOrEmpty(ManejadorDatos::Instance().obtenerPisoEscena()), "mascara");
}

}  // namespace
}  // namespace tofflins::test
