// The room: two saved characters, a sticker and a text box placed, dragged
// and one of them trashed; after a reload the room is as it was left.

#include <string>

#include "data/records/ObjetoDragableLetra.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/input/Input.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

class DressUpRoom : public DressUpFixture {
protected:
    static void Store(const std::string& name, const std::string& hat) {
        Personaje p(name);
        p.elementos = std::vector<Elemento>{
            Elemento(hat, {engine::Color{1, 1, 1, 1}}, "gorro", false, {0, 0, 0}),
            Elemento("ojos_3", {engine::Color{1, 1, 1, 1}}, "ojos", false, {0, 0, 0})};
        ASSERT_TRUE(ManejadorDatos::Instance().guardar(p, name));
    }
    void Place(const std::string& name) {
        ASSERT_TRUE(Tap("btnPersonaje"));
        StepFrames(2);  // the list is rebuilt and laid out again
        // Later entries may lie below the list's visible part.
        ASSERT_TRUE(Press(name + "Panel/otro")) << name;
    }
    void Drag(engine::GameObject* thing, engine::Vector2 by) {
        ASSERT_NE(thing, nullptr);
        engine::Vector2 from = ScreenCenterOf(thing);
        DragFromTo(app(), from, {from.x + by.x, from.y + by.y}, 8);
        StepFrames(2);
    }
    static engine::Vector3 At(const std::string& name) {
        engine::GameObject* object = Find(name);
        return object ? object->transform()->localPosition : engine::Vector3{-1e9f, 0, 0};
    }
    static std::vector<std::string> RoomNames() {
        std::vector<std::string> names;
        if (auto room = ManejadorDatos::Instance().CargarPersonajes())
            if (room->personajesLista)
                for (const auto& [name, at] : room->personajesLista->Entries())
                    names.push_back(name);
        return names;
    }
};

TEST_F(DressUpRoom, PlaceDragTrashAndFindItAsLeft) {
    Store("Ana", "gorro_3");
    Store("Bea", "gorro_5");
    ASSERT_TRUE(Tap("btnIrRoom"));
    Place("Ana");
    Place("Bea");
    EXPECT_EQ(Worn("Ana/gorro"), "gorro_3");
    EXPECT_EQ(Worn("Bea/gorro"), "gorro_5");
    EXPECT_EQ(RoomNames(), (std::vector<std::string>{"Ana", "Bea"}));
    Place("Ana");
    EXPECT_TRUE(logs().Contains("no se puede actualizar, borra primero"));

    // A sticker, dragged down a little, then a text box with a text.
    ASSERT_TRUE(Tap("Btnmueble"));
    ASSERT_TRUE(Tap("mueble_2"));
    engine::GameObject* sticker = Find("ObjetosDrag/ObjetoDrag");
    ASSERT_NE(sticker, nullptr);
    EXPECT_FLOAT_EQ(sticker->transform()->localPosition.x, 300);
    EXPECT_FLOAT_EQ(sticker->transform()->localPosition.y, 500);
    Drag(sticker, {60, -80});
    ASSERT_TRUE(Tap("Btntexto"));
    ASSERT_TRUE(Tap("texto_1"));
    engine::GameObject* box = Find("ObjetosDrag/TextoDrag");
    ASSERT_NE(box, nullptr);
    Type("ObjetosDrag/TextoDrag/Texto", "Hola");
    StepFrames(1);

    // Bea (on top) up and to the left, then Ana to the right.
    Drag(Find("Bea/Toque"), {-200, 300});
    Drag(Find("Ana/Toque"), {150, 0});
    engine::Vector3 ana = At("Ana"), bea = At("Bea");
    EXPECT_GT(ana.x, 100);
    EXPECT_LT(bea.x, -150);
    EXPECT_GT(bea.y, 200);
    engine::Vector3 stickerAt = sticker->transform()->localPosition;
    EXPECT_GT(stickerAt.x, 330);
    EXPECT_LT(stickerAt.y, 450);

    // Bea onto the trash: gone at once, and from the stored room.
    engine::GameObject* trash = UIManagerDressUp::Instance()->BtnBorrar();
    ASSERT_NE(trash, nullptr);
    engine::Vector2 from = ScreenCenterOf(Find("Bea/Toque"));
    engine::Vector2 to = ScreenCenterOf(trash);
    DragFromTo(app(), from, to, 12);
    StepFrames(3);
    EXPECT_EQ(Find("Bea"), nullptr);
    EXPECT_EQ(RoomNames(), std::vector<std::string>{"Ana"});

    OpenDressUp();
    ASSERT_TRUE(Tap("btnIrRoom"));
    EXPECT_NE(Find("Ana"), nullptr);
    EXPECT_EQ(Find("Bea"), nullptr);
    EXPECT_FLOAT_EQ(At("Ana").x, ana.x);
    EXPECT_FLOAT_EQ(At("Ana").y, ana.y);
    EXPECT_EQ(Worn("Ana/gorro"), "gorro_3");
    engine::GameObject* back = Find("ObjetosDrag/ObjetoDrag");
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->transform()->localPosition.x, stickerAt.x);
    EXPECT_FLOAT_EQ(back->transform()->localPosition.y, stickerAt.y);
    EXPECT_EQ(back->GetComponent<engine::ui::Image>()->sprite->name, "mueble_2");
    engine::GameObject* boxBack = Find("ObjetosDrag/TextoDrag");
    ASSERT_NE(boxBack, nullptr);
    EXPECT_EQ(boxBack->GetComponentInChildren<engine::ui::InputField>()->text(), "Hola");
    EXPECT_EQ(boxBack->GetComponent<engine::ui::Image>()->sprite->name, "texto_1");
}

// Only a drop on the bin deletes: a character dragged to the room's right,
// well above the bin (its tall touch area reaching down past it), or to the
// bin's side, stays and is stored where it was left.
TEST_F(DressUpRoom, ACharacterDroppedAwayFromTheBinStays) {
    Store("Ana", "gorro_3");
    ASSERT_TRUE(Tap("btnIrRoom"));
    Place("Ana");
    engine::GameObject* trash = UIManagerDressUp::Instance()->BtnBorrar();
    ASSERT_NE(trash, nullptr);
    engine::Vector2 bin = ScreenCenterOf(trash);
    const engine::Vector2 drops[] = {
        {bin.x, bin.y + 420}, {bin.x - 260, bin.y}, {bin.x, bin.y + 250}};
    for (engine::Vector2 drop : drops) {
        engine::GameObject* ana = Find("Ana/Toque");
        ASSERT_NE(ana, nullptr) << "deleted before the drop at " << drop.x << "," << drop.y;
        DragFromTo(app(), ScreenCenterOf(ana), drop, 12);
        StepFrames(3);
        ASSERT_NE(Find("Ana"), nullptr) << "dropped at " << drop.x << "," << drop.y;
        EXPECT_EQ(RoomNames(), std::vector<std::string>{"Ana"});
    }
    // Onto the bin it goes.
    DragFromTo(app(), ScreenCenterOf(Find("Ana/Toque")), bin, 12);
    StepFrames(3);
    EXPECT_EQ(Find("Ana"), nullptr);
    EXPECT_TRUE(RoomNames().empty());
}

// A text box takes typing where the player clicks into it, and the room keeps the text.
TEST_F(DressUpRoom, TextTypedIntoATextBoxIsShownAndKept) {
    ASSERT_TRUE(Tap("btnIrRoom"));
    ASSERT_TRUE(Tap("Btntexto"));
    ASSERT_TRUE(Tap("texto_1"));
    ASSERT_TRUE(Tap("ObjetosDrag/TextoDrag/Texto"));
    engine::Input::TypeText("Hola");
    StepFrames(2);
    auto* field = Find("ObjetosDrag/TextoDrag")->GetComponentInChildren<engine::ui::InputField>();
    EXPECT_EQ(field->text(), "Hola");
    EXPECT_EQ(TextOf("ObjetosDrag/TextoDrag/Texto/Text"), "Hola");
    OpenDressUp();
    ASSERT_TRUE(Tap("btnIrRoom"));
    engine::GameObject* back = Find("ObjetosDrag/TextoDrag");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponentInChildren<engine::ui::InputField>()->text(), "Hola");
}

TEST_F(DressUpRoom, CleaningKeepsTheCharactersAndEmptiesTheRest) {
    Store("Ana", "gorro_3");
    ASSERT_TRUE(Tap("btnIrRoom"));
    Place("Ana");
    ASSERT_TRUE(Tap("Btnmueble"));
    ASSERT_TRUE(Tap("mueble_2"));
    ASSERT_TRUE(Tap("Btnfondo"));
    ASSERT_TRUE(Tap("fondo_3"));
    EXPECT_EQ(TextOrEmpty(ManejadorDatos::Instance().obtenerFondoEscena()), "fondo_3");
    ASSERT_TRUE(Tap("btnLimpiar"));
    ASSERT_TRUE(Tap("btnConfirmar"));
    StepFrames(2);
    EXPECT_EQ(Find("ObjetosDrag/ObjetoDrag"), nullptr);
    EXPECT_NE(Find("Ana"), nullptr);
    EXPECT_EQ(TextOrEmpty(ManejadorDatos::Instance().obtenerFondoEscena()), "");
    EXPECT_EQ(Worn("fondo"), "fondo_1");
    EXPECT_EQ(Worn("piso"), "piso_0");
    EXPECT_TRUE(ManejadorDatos::Instance().cargarDraggables()->empty());
}

}  // namespace
}  // namespace tofflins::test
