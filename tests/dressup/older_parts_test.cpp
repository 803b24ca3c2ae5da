// The editor's older and spare parts, each as its own scene describes it:
// the part-panel bar, the extra hats, the shop's older tab switcher, the
// picker-widget colour receiver and the last saved character on a screen of
// its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/capture/DevCaptures.h"
#include "dressup/capture/PNGUploader.h"
#include "dressup/colour/ColorTools.h"
#include "dressup/editor/OlderEditorParts.h"
#include "dressup/editor/PonerUltimaNina.h"
#include "dressup/rig/BotonPanelPartes.h"
#include "dressup/rig/LayerFlip.h"
#include "dressup/rig/MultipleHatsController.h"
#include "dressup/room/OlderDrags.h"
#include "dressup/shops/StoreControl.h"
#include "engine/app/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/platform/PictureServices.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::GameObject;

constexpr int kPartsScene = 83;

// With a null parent the object stays at the scene's root. Pass image as false for plain holders,
// such as lists and containers, that need a rect but no picture.
GameObject* Child(engine::Scene& scene, const std::string& name, GameObject* parent,
                  bool image = true) {
    GameObject* object = scene.CreateObject(name);
    engine::ui::RectTransform::Of(object);
    if (image) object->AddComponent<engine::ui::Image>();
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
}

// Every test that calls Open gets this one scene, so all the parts share its names. The tests look
// objects up by the names and paths given here, for example "UltimaNina/gorro", so renaming an
// object breaks them.
void BuildPartsScene(engine::Scene& scene) {
    // Select and the drag test work through EventSystem::current() without a null check, so the
    // scene has to hold one.
    scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // A small rig for the last saved character.
    GameObject* base = Child(scene, "UltimaNina", nullptr, false);
    // The order of this list becomes the sibling order: cabelloAtras gets index 0 and gorro index
    // 5. The saved-character test relies on gorro starting last, and the test without one on
    // cabelloAtras starting first.
    for (const char* layer : {"cabelloAtras", "cuerpo", "orejas", "manos", "sueter", "gorro"}) {
        GameObject* object = Child(scene, layer, base);
        // These parts hang under their layer, not under the base, so they take no place in the
        // sibling order of the layers.
        if (std::string(layer) == "cuerpo") Child(scene, "cuerpo_1", object);
        if (std::string(layer) == "sueter") Child(scene, "sueter_0", object);
    }
    auto* ultima = scene.CreateObject("PonerUltimaNina")->AddComponent<PonerUltimaNina>();
    ultima->_personajeBase = base;

    // The part-panel bar and its lists.
    GameObject* opciones = Child(scene, "PanelOpciones", nullptr, false);
    // Both lists start hidden, so only MostrarPanel can have shown one. Each name ends in the
    // category that the test passes to MostrarPanel.
    for (const char* name : {"ScrollRectOpcionesgorro", "ScrollRectOpcionesojos"})
        Child(scene, name, opciones, false)->SetActive(false);
    auto* bar = scene.CreateObject("BotonPanelPartes")->AddComponent<BotonPanelPartes>();
    bar->btngirar = Child(scene, "btnGirar", nullptr);
    // This button starts hidden while the two colour buttons below are left shown. Opening "gorro"
    // must turn all three round, so a call that did nothing would fail the test.
    bar->btngirar->SetActive(false);
    bar->btnColor = Child(scene, "btnColor", nullptr);
    bar->btninfoColor = Child(scene, "btnInfoColor", nullptr);
    // The bar test selects these two by name before it calls MostrarPanel and expects the bar to
    // remember that name.
    Child(scene, "Btngorro", nullptr);
    Child(scene, "Btnojos", nullptr);
    // The held object stands at the root, outside the rig, and turns by a rule of its own in
    // rotarObjetoActivo.
    Child(scene, "sostener", nullptr);

    // Extra hats and the older tab switcher.
    auto* hats =
        scene.CreateObject("MultipleHatsController")->AddComponent<MultipleHatsController>();
    hats->padre = Child(scene, "Gorros", nullptr, false);
    // Stands in as the hat template: each call makes a new child of the given parent. All copies
    // carry the same name, so tell them apart by pointer or count them, not by a search for the
    // name.
    hats->gorro = [](GameObject* parent) { return Child(*parent->scene(), "Gorro1", parent); };
    auto* tabs = scene.CreateObject("StoreControl")->AddComponent<StoreControl>();
    tabs->items = Child(scene, "items", nullptr, false);
    tabs->botonesItems = Child(scene, "botonesItems", nullptr, false);
    // The test reads these by position: 0 is "monedas" and 1 is "paquetes". Keep the order.
    tabs->otros = {Child(scene, "monedas", nullptr, false),
                   Child(scene, "paquetes", nullptr, false)};
    scene.CreateObject("ExampleColorReceiver")->AddComponent<ExampleColorReceiver>();
    // Gives the eye colour an Image to land on. It's separate from the rig, which has no eye
    // layer.
    Child(scene, "pupila", nullptr);

    // The early editor parts.
    GameObject* container = Child(scene, "Contenedor", nullptr, false);
    auto* pool = scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    // Two buttons are made up front, so in the pool test the third request is the first one that
    // has to grow the pool.
    pool->pooledAmount = 2;
    pool->parent = container;
    pool->basicImg = engine::render::SpriteLibrary::Load("Sprites/gorro/gorro_1");
    pool->pooledObject = [](GameObject* parent) {
        return Child(*parent->scene(), "Boton", parent);
    };
    scene.CreateObject("OpcionSeleccionada")->AddComponent<OpcionSeleccionada>();
    scene.CreateObject("ControlItemsDeCompra")->AddComponent<ControlItemsDeCompra>();
    // This object plays the tapped option. Its name is also a picture's name, and that picture is
    // what CambiarItem must put on the layer.
    Child(scene, "gorro_2", nullptr);

    // The older drags, on a full-screen plane.
    GameObject* plane = Child(scene, "Plano", nullptr, false);
    // Both drag boxes below are 200 by 200 and are given no position, so they lie on the same spot
    // of the plane and one touch point covers both.
    engine::ui::RectTransform::Of(plane)->SetSizeDelta({1080, 1920});
    GameObject* vertical = Child(scene, "Vertical", plane);
    engine::ui::RectTransform::Of(vertical)->SetSizeDelta({200, 200});
    vertical->AddComponent<DragScriptEditor>();
    GameObject* boton = Child(scene, "Arrastrable", plane);
    engine::ui::RectTransform::Of(boton)->SetSizeDelta({200, 200});
    boton->AddComponent<DragButton>();
    // DragButton's Delete is tried with this toggle off and then on. The scene doesn't switch it
    // on, so the test has to.
    GameObject* tg = Child(scene, "tgDelete", nullptr);
    tg->AddComponent<engine::ui::Toggle>();

    // The pictures' development aids.
    GameObject* capturas = scene.CreateObject("Capturas");
    capturas->AddComponent<PNGUploader>();
    capturas->AddComponent<PngUploaderCapture>();
    capturas->AddComponent<RecuadroPersonaje>();
}

// Loading the scene is left to Open and not done in SetUp, so a test can first store data that the
// parts read as the scene comes up, as the saved-character test does.
class OlderParts : public tofflins::test::AppFixture {
protected:
    // The scene has to be registered under its number before LoadScene can ask for it. The two
    // frames let the components start before a test looks at them.
    void Open() {
        engine::SceneManager::Register(kPartsScene, "OlderParts", BuildPartsScene);
        LoadScene(kPartsScene);
        StepFrames(2);
    }
    static GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
    static void Select(const std::string& name) {
        engine::ui::EventSystem::current()->SetSelectedGameObject(Find(name));
    }
    static bool Shown(GameObject* object) { return object && object->activeSelf(); }
    // An empty string can mean a missing object, an object without an Image or an Image without a
    // sprite. A test that expects "" should show by some other line that the object is there.
    static std::string SpriteOf(const std::string& path) {
        GameObject* object = Find(path);
        auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : "";
    }
    // The category whose option panel is open: the "panel"-tagged "Panel" + category.
    static void OpenPanel(const std::string& categoria) {
        // The panel is looked up by its tag because its name changes on each call. Reusing the one
        // object keeps a single "panel" tag in the scene, so a lookup can't land on a panel left
        // from an earlier category.
        GameObject* panel = engine::GameObject::FindWithTag("panel");
        if (!panel) {
            panel = engine::GameObject::Create("Panel");
            panel->tag = "panel";
        }
        // The category travels in the name alone: OpenPanel("gorro") leaves a panel called
        // "Panelgorro".
        panel->name = "Panel" + categoria;
    }
};

// Two characters are saved and the second one has to be worn: gorro_5 is Bea's hat, and gorro_2
// would mean Ana's was read. Both are saved before Open because no call after it dresses the rig.
TEST_F(OlderParts, TheLastSavedCharacterIsWornOnTheBaseRig) {
    Personaje first("Ana");
    first.elementos = std::vector<Elemento>{
        Elemento("gorro_2", {engine::Color{1, 1, 1, 1}}, "gorro", false, {0, 0, 0})};
    ASSERT_TRUE(ManejadorDatos::Instance().guardar(first, "Ana"));
    Personaje last("Bea");
    const engine::Color skin{0.8f, 0.6f, 0.5f, 1};
    last.elementos = std::vector<Elemento>{
        Elemento("cuerpo_0", {skin}, "cuerpo", false, {0, 0, 0}),
        Elemento("gorro_5", {engine::Color{0.2f, 0.4f, 0.6f, 1}}, "gorro", true, {3, 7, 0}),
        Elemento("mascara", {engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 1}}, "sueter", false,
                 {0, 0, 0})};
    // The order names "cabeza", which this rig lacks, and leaves out sueter, so the restore has to
    // cope with both. It puts gorro first, which must move that layer from index 5 to 0.
    last.ordenPartes =
        std::vector<std::string>{"gorro", "cabeza", "cabelloAtras", "cuerpo", "orejas", "manos"};
    ASSERT_TRUE(ManejadorDatos::Instance().guardar(last, "Bea"));
    Open();

    EXPECT_EQ(SpriteOf("UltimaNina/gorro"), "gorro_5");
    GameObject* gorro = Find("UltimaNina/gorro");
    // Only the gorro element was saved with true and with a place, {3, 7, 0}. The flip, the
    // position and the blue of 0.6 therefore can't come from another element.
    EXPECT_TRUE(dressup::EstaGirado(gorro->transform()));
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.x, 3);
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.y, 7);
    EXPECT_FLOAT_EQ(gorro->GetComponent<engine::ui::Image>()->color.b, 0.6f);
    EXPECT_EQ(gorro->transform()->GetSiblingIndex(), 0);  // first in the saved order
    // The body's colour goes to the hands and the ears too.
    EXPECT_FLOAT_EQ(Find("UltimaNina/manos")->GetComponent<engine::ui::Image>()->color.r, 0.8f);
    EXPECT_FLOAT_EQ(Find("UltimaNina/orejas")->GetComponent<engine::ui::Image>()->color.g, 0.6f);
}

// Nothing is saved before Open. The index check also shows that the rig exists, which the empty
// sprite name alone wouldn't.
TEST_F(OlderParts, WithNoSavedCharacterTheBaseRigStaysAsItIs) {
    Open();
    EXPECT_EQ(SpriteOf("UltimaNina/gorro"), "");
    EXPECT_EQ(Find("UltimaNina/cabelloAtras")->transform()->GetSiblingIndex(), 0);
}

TEST_F(OlderParts, ThePartPanelBarOpensListsMarksButtonsAndFlips) {
    Open();
    auto* bar = BotonPanelPartes::instance();
    ASSERT_NE(bar, nullptr);
    // The bar learns which button was tapped from the event system's selection, not from the
    // argument, so Select has to come before MostrarPanel.
    Select("Btngorro");
    bar->MostrarPanel("gorro");
    EXPECT_TRUE(Shown(Find("PanelOpciones/ScrollRectOpcionesgorro")));
    EXPECT_TRUE(Shown(bar->btngirar.get()));
    EXPECT_FALSE(Shown(bar->btnColor.get())) << "hats have no colour";
    EXPECT_FALSE(Shown(bar->btninfoColor.get()));
    EXPECT_EQ(bar->nombreBotonAnterior, "Btngorro");

    Select("Btnojos");
    bar->MostrarPanel("ojos");
    GameObject* opciones = Find("PanelOpciones");
    // The hidden list is reached through its parent and the result is dereferenced. Shown gives
    // false for null too, so a plain lookup could let a missing list pass as a closed one.
    EXPECT_FALSE(Shown(opciones->transform()->Find("ScrollRectOpcionesgorro")->gameObject()))
        << "the previous list closes";
    EXPECT_TRUE(Shown(Find("PanelOpciones/ScrollRectOpcionesojos")));
    EXPECT_TRUE(Shown(bar->btnColor.get())) << "eyes are coloured";
    EXPECT_EQ(bar->nombreBotonAnterior, "Btnojos");

    // With nothing selected the bar must forget both the last button and the last panel, even
    // though a known category is passed.
    engine::ui::EventSystem::current()->SetSelectedGameObject(nullptr);
    bar->MostrarPanel("gorro");
    EXPECT_TRUE(bar->nombreBotonAnterior.empty());
    EXPECT_EQ(bar->panelAnterior.get(), nullptr);

    // Flip the open layer twice; the held object swings and mirrors instead.
    OpenPanel("gorro");
    GameObject* layer = Find("UltimaNina/gorro");
    bar->rotarObjetoActivo();
    EXPECT_TRUE(dressup::EstaGirado(layer->transform()));
    bar->rotarObjetoActivo();
    EXPECT_FALSE(dressup::EstaGirado(layer->transform()));
    OpenPanel("sostener");
    GameObject* held = Find("sostener");
    // Each coordinate has a part in the check: x must be mirrored from 40 to -40, and z starts at
    // 5 so that its reset to 0 can be seen.
    held->transform()->localPosition = {40, 10, 5};
    bar->rotarObjetoActivo();
    EXPECT_FLOAT_EQ(held->transform()->localPosition.x, -40);
    EXPECT_FLOAT_EQ(held->transform()->localPosition.z, 0);
    // The turns go 120, 240, 120. At 120 the angle is still under the limit of 121, so the second
    // call adds another 120; at 240 it is over, so the third goes back.
    EXPECT_FLOAT_EQ(held->transform()->localRotation, 120);
    bar->rotarObjetoActivo();
    EXPECT_FLOAT_EQ(held->transform()->localRotation, 240);
    bar->rotarObjetoActivo();
    EXPECT_FLOAT_EQ(held->transform()->localRotation, 120) << "above 121 degrees it swings back";
}

TEST_F(OlderParts, ExtraHatsAreCopiesOfTheTemplateUnderTheHolder) {
    Open();
    MultipleHatsController* hats = MultipleHatsController::Instance();
    ASSERT_NE(hats, nullptr);
    // The scene never sets max, so this is the component's own default.
    EXPECT_EQ(hats->max, 3);
    GameObject* hat = hats->poneUnGorro();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->transform()->parent()->gameObject(), hats->padre.get());
    EXPECT_NE(hats->poneUnGorro(), hat);
    // The count is two because the comparison just above also called poneUnGorro.
    EXPECT_EQ(hats->padre->transform()->childCount(), 2);
    // Without a holder there's nowhere to put a hat, and the call must return null instead of
    // making a loose object.
    hats->padre = nullptr;
    EXPECT_EQ(hats->poneUnGorro(), nullptr);
}

// The name "items" stands for two objects, items and botonesItems, which show and hide together.
// Any panel in otros is picked by its own object name.
TEST_F(OlderParts, TheOlderTabSwitcherShowsOnePanelByName) {
    Open();
    StoreControl* tabs = StoreControl::Instance();
    ASSERT_NE(tabs, nullptr);
    tabs->cambiarPantalla("monedas");
    EXPECT_TRUE(Shown(tabs->otros[0].get()));
    EXPECT_FALSE(Shown(tabs->otros[1].get()));
    EXPECT_FALSE(Shown(tabs->items.get()));
    EXPECT_FALSE(Shown(tabs->botonesItems.get()));
    tabs->cambiarPantalla("items");
    EXPECT_TRUE(Shown(tabs->items.get()));
    EXPECT_TRUE(Shown(tabs->botonesItems.get()));
    EXPECT_FALSE(Shown(tabs->otros[0].get()));
    tabs->cambiarPantalla("nada");
    EXPECT_TRUE(Shown(tabs->items.get())) << "an unknown name changes nothing";
}

TEST_F(OlderParts, ThePickerWidgetsColourTintsTheOpenLayerAndTheEyesPupil) {
    Open();
    auto* receiver = Find("ExampleColorReceiver")->GetComponent<ExampleColorReceiver>();
    OpenPanel("gorro");
    // The argument is hue, saturation, value and alpha. Hue 0 at full saturation and value
    // converts to red 1, green 0; read as plain RGB it would give red 0, green 1, so the two
    // checks below prove the conversion.
    receiver->OnColorChange({0, 1, 1, 1});  // pure red
    engine::Color tint = Find("UltimaNina/gorro")->GetComponent<engine::ui::Image>()->color;
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(tint.g, 0);
    EXPECT_FLOAT_EQ(receiver->color.r, 1);
    OpenPanel("ojos");
    // AplicarColor takes no colour: it puts the one kept from OnColorChange on whatever category
    // is open now.
    receiver->AplicarColor();
    EXPECT_FLOAT_EQ(Find("pupila")->GetComponent<engine::ui::Image>()->color.g, 0);
}

// A button counts as free while it is hidden. Handing one out shows it, so the next request must
// give another, and hiding it is what returns it to the pool.
TEST_F(OlderParts, TheSinglePoolHandsOutHiddenButtonsWithTheBasicImageAndGrows) {
    Open();
    auto* pool = Find("ObjectPooler")->GetComponent<ObjectPooler>();
    ASSERT_EQ(pool->pooledObjects.size(), 2u);
    GameObject* first = pool->getPooledObject();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<engine::ui::Image>()->sprite->name, "gorro_1");
    EXPECT_NE(pool->getPooledObject(), first);
    // Both prepared buttons are shown by now, so this third request has to make a new one, which
    // brings the list to 3.
    EXPECT_NE(pool->getPooledObject(), nullptr) << "it grows";
    EXPECT_EQ(pool->pooledObjects.size(), 3u);
    pool->setParentName("gorro");
    EXPECT_EQ(pool->parent->name, "PANELgorro");
    // Changing the parent hides every button, so all three are free again for the loop below.
    for (const auto& boton : pool->pooledObjects) EXPECT_FALSE(boton->activeSelf());
    pool->willGrow = false;
    // Uses up the three free buttons. With growth off, the fourth request has to return null.
    for (int i = 0; i < 3; ++i) pool->getPooledObject();
    EXPECT_EQ(pool->getPooledObject(), nullptr);
}

TEST_F(OlderParts, TheEarlyOptionHandlerWearsTheSelectedOption) {
    Open();
    auto* opcion = Find("OpcionSeleccionada")->GetComponent<OpcionSeleccionada>();
    GameObject* hat = Find("UltimaNina/gorro");
    ASSERT_NE(hat, nullptr);
    Select("gorro_2");
    opcion->CambiarItem("gorro");
    // The bare name is enough here because the rig's layer is the only object called exactly
    // "gorro".
    EXPECT_EQ(SpriteOf("gorro"), "gorro_2");
    opcion->CambiarFondo();  // no "Fondo" here: nothing to change, nothing breaks
    // These calls are only made to see that they return in this scene; no effect is checked.
    opcion->CrearDragables();
    opcion->popo();
    EXPECT_NE(Find("ControlItemsDeCompra")->GetComponent<ControlItemsDeCompra>(), nullptr);
}

TEST_F(OlderParts, TheOlderDragsFollowTheFirstTouch) {
    Open();
    GameObject* vertical = Find("Plano/Vertical");
    engine::Vector3 start = vertical->transform()->position();
    // The touch starts at the box's own centre, turned into screen pixels, so it surely lands on
    // the box.
    engine::Vector2 at = engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, start);
    engine::Input::PressTouch(0, at);
    // Press, move and release each get a frame of their own. Sent within one frame, the drag might
    // never see the steps between.
    StepFrames(1);
    engine::Input::MoveTouch(0, {at.x + 150, at.y + 200});
    StepFrames(1);
    engine::Input::ReleaseTouch(0, {at.x + 150, at.y + 200});
    StepFrames(2);
    engine::Vector3 moved = vertical->transform()->position();
    EXPECT_FLOAT_EQ(moved.x, start.x) << "up and down only";
    EXPECT_GT(moved.y, start.y + 100);
    EXPECT_FLOAT_EQ(vertical->transform()->localPosition.z, -1);

    // The control drag follows only while its own control is the selected one:
    // with none selected it stays.
    GameObject* boton = Find("Plano/Arrastrable");
    engine::Vector3 before = boton->transform()->position();
    engine::Vector2 away{at.x - 400, at.y};
    engine::Input::PressTouch(0, away);
    StepFrames(1);
    engine::Input::MoveTouch(0, {away.x + 100, away.y});
    StepFrames(1);
    engine::Input::ReleaseTouch(0, {away.x + 100, away.y});
    StepFrames(2);
    EXPECT_FLOAT_EQ(boton->transform()->position().x, before.x) << "not selected: stays";
    auto* drag = boton->GetComponent<DragButton>();
    // Each Delete is followed by a frame so that a removal has time to take effect before the
    // lookup. After the second one, drag points to a removed component and must not be used.
    drag->Delete();
    StepFrames(1);
    EXPECT_NE(Find("Plano/Arrastrable"), nullptr) << "the delete toggle is off";
    Find("tgDelete")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    drag->Delete();
    StepFrames(1);
    EXPECT_EQ(Find("Plano/Arrastrable"), nullptr);
}

TEST_F(OlderParts, ThePicturesDevelopmentAidsLeaveNothingBehind) {
    // The share list is kept outside the scene, so shares from an earlier test could still be in
    // it and upset the empty check at the end.
    engine::ShareSheet::ClearShares();
    Open();
    auto* uploader = Find("Capturas")->GetComponent<PNGUploader>();
    uploader->CapturaCompleta();
    Find("Capturas")->GetComponent<PngUploaderCapture>()->CapturaCompleta();
    auto* frame = Find("Capturas")->GetComponent<RecuadroPersonaje>();
    // This is the default name, and the reason "hola.JPG" is the file looked for below.
    EXPECT_EQ(frame->nombreArchivo, "hola");
    frame->Capturar();
    uploader->shareScreen();
    // A capture may finish some frames after it is asked for. Without these frames the missing
    // files would prove nothing.
    StepFrames(3);
    EXPECT_FALSE(engine::Files::Exists(dataDir() / "ScreenShot.JPG"));
    EXPECT_FALSE(engine::Files::Exists(dataDir() / "hola.JPG"));
    EXPECT_TRUE(engine::ShareSheet::Shares().empty()) << "no private file handed out";
    engine::Image picture(3, 2);
    picture.Fill({10, 20, 30, 255});
    engine::Image copy = PNGUploader::duplicateTexture(picture);
    // Pixel (2, 1) is the far corner of a 3 by 2 picture, so a copy that stopped short would show
    // here.
    EXPECT_EQ(copy.width(), 3);
    EXPECT_EQ(copy.GetPixel(2, 1).g, 20);
}

}  // namespace
