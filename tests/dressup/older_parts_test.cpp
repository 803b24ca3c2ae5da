// The editor's older and spare parts, each as its own scene describes it:
// the part-panel bar, the extra hats, the shop's older tab switcher, the
// picker-widget colour receiver and the last saved character on a screen of
// its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/colour/ColorTools.h"
#include "dressup/editor/PonerUltimaNina.h"
#include "dressup/rig/BotonPanelPartes.h"
#include "dressup/rig/LayerFlip.h"
#include "dressup/rig/MultipleHatsController.h"
#include "dressup/shops/StoreControl.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::GameObject;

constexpr int kPartsScene = 83;

GameObject* Child(engine::Scene& scene, const std::string& name, GameObject* parent,
                  bool image = true) {
    GameObject* object = scene.CreateObject(name);
    engine::ui::RectTransform::Of(object);
    if (image) object->AddComponent<engine::ui::Image>();
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
}

void BuildPartsScene(engine::Scene& scene) {
    scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // A small rig for the last saved character.
    GameObject* base = Child(scene, "UltimaNina", nullptr, false);
    for (const char* layer : {"cabelloAtras", "cuerpo", "orejas", "manos", "sueter", "gorro"}) {
        GameObject* object = Child(scene, layer, base);
        if (std::string(layer) == "cuerpo") Child(scene, "cuerpo_1", object);
        if (std::string(layer) == "sueter") Child(scene, "sueter_0", object);
    }
    auto* ultima = scene.CreateObject("PonerUltimaNina")->AddComponent<PonerUltimaNina>();
    ultima->_personajeBase = base;

    // The part-panel bar and its lists.
    GameObject* opciones = Child(scene, "PanelOpciones", nullptr, false);
    for (const char* name : {"ScrollRectOpcionesgorro", "ScrollRectOpcionesojos"})
        Child(scene, name, opciones, false)->SetActive(false);
    auto* bar = scene.CreateObject("BotonPanelPartes")->AddComponent<BotonPanelPartes>();
    bar->btngirar = Child(scene, "btnGirar", nullptr);
    bar->btngirar->SetActive(false);
    bar->btnColor = Child(scene, "btnColor", nullptr);
    bar->btninfoColor = Child(scene, "btnInfoColor", nullptr);
    Child(scene, "Btngorro", nullptr);
    Child(scene, "Btnojos", nullptr);
    Child(scene, "sostener", nullptr);

    // Extra hats and the older tab switcher.
    auto* hats =
        scene.CreateObject("MultipleHatsController")->AddComponent<MultipleHatsController>();
    hats->padre = Child(scene, "Gorros", nullptr, false);
    hats->gorro = [](GameObject* parent) { return Child(*parent->scene(), "Gorro1", parent); };
    auto* tabs = scene.CreateObject("StoreControl")->AddComponent<StoreControl>();
    tabs->items = Child(scene, "items", nullptr, false);
    tabs->botonesItems = Child(scene, "botonesItems", nullptr, false);
    tabs->otros = {Child(scene, "monedas", nullptr, false),
                   Child(scene, "paquetes", nullptr, false)};
    scene.CreateObject("ExampleColorReceiver")->AddComponent<ExampleColorReceiver>();
    Child(scene, "pupila", nullptr);
}

class OlderParts : public tofflins::test::AppFixture {
protected:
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
    static std::string SpriteOf(const std::string& path) {
        GameObject* object = Find(path);
        auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : "";
    }
    // The category whose option panel is open: the "panel"-tagged "Panel" + category.
    static void OpenPanel(const std::string& categoria) {
        GameObject* panel = engine::GameObject::FindWithTag("panel");
        if (!panel) {
            panel = engine::GameObject::Create("Panel");
            panel->tag = "panel";
        }
        panel->name = "Panel" + categoria;
    }
};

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
    last.ordenPartes =
        std::vector<std::string>{"gorro", "cabeza", "cabelloAtras", "cuerpo", "orejas", "manos"};
    ASSERT_TRUE(ManejadorDatos::Instance().guardar(last, "Bea"));
    Open();

    EXPECT_EQ(SpriteOf("UltimaNina/gorro"), "gorro_5");
    GameObject* gorro = Find("UltimaNina/gorro");
    EXPECT_TRUE(dressup::EstaGirado(gorro->transform()));
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.x, 3);
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.y, 7);
    EXPECT_FLOAT_EQ(gorro->GetComponent<engine::ui::Image>()->color.b, 0.6f);
    EXPECT_EQ(gorro->transform()->GetSiblingIndex(), 0);  // first in the saved order
    // The body's colour goes to the hands and the ears too.
    EXPECT_FLOAT_EQ(Find("UltimaNina/manos")->GetComponent<engine::ui::Image>()->color.r, 0.8f);
    EXPECT_FLOAT_EQ(Find("UltimaNina/orejas")->GetComponent<engine::ui::Image>()->color.g, 0.6f);
}

TEST_F(OlderParts, WithNoSavedCharacterTheBaseRigStaysAsItIs) {
    Open();
    EXPECT_EQ(SpriteOf("UltimaNina/gorro"), "");
    EXPECT_EQ(Find("UltimaNina/cabelloAtras")->transform()->GetSiblingIndex(), 0);
}

TEST_F(OlderParts, ThePartPanelBarOpensListsMarksButtonsAndFlips) {
    Open();
    auto* bar = BotonPanelPartes::instance();
    ASSERT_NE(bar, nullptr);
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
    EXPECT_FALSE(Shown(opciones->transform()->Find("ScrollRectOpcionesgorro")->gameObject()))
        << "the previous list closes";
    EXPECT_TRUE(Shown(Find("PanelOpciones/ScrollRectOpcionesojos")));
    EXPECT_TRUE(Shown(bar->btnColor.get())) << "eyes are coloured";
    EXPECT_EQ(bar->nombreBotonAnterior, "Btnojos");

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
    held->transform()->localPosition = {40, 10, 5};
    bar->rotarObjetoActivo();
    EXPECT_FLOAT_EQ(held->transform()->localPosition.x, -40);
    EXPECT_FLOAT_EQ(held->transform()->localPosition.z, 0);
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
    EXPECT_EQ(hats->max, 3);
    GameObject* hat = hats->poneUnGorro();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->transform()->parent()->gameObject(), hats->padre.get());
    EXPECT_NE(hats->poneUnGorro(), hat);
    EXPECT_EQ(hats->padre->transform()->childCount(), 2);
    hats->padre = nullptr;
    EXPECT_EQ(hats->poneUnGorro(), nullptr);
}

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
    receiver->OnColorChange({0, 1, 1, 1});  // pure red
    engine::Color tint = Find("UltimaNina/gorro")->GetComponent<engine::ui::Image>()->color;
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(tint.g, 0);
    EXPECT_FLOAT_EQ(receiver->color.r, 1);
    OpenPanel("ojos");
    receiver->AplicarColor();
    EXPECT_FLOAT_EQ(Find("pupila")->GetComponent<engine::ui::Image>()->color.g, 0);
}

}  // namespace
