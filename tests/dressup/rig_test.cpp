// The character rig: the layer index, drawing-order snapshots and restores,
// one-step moves, flips, nudges, the positioning frame and the zoom.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/rig/LayerFlip.h"
#include "dressup/rig/PositionController.h"
#include "dressup/rig/ZoomPersonaje.h"
#include "dressup/rig/moverCapa.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::GameObject;

constexpr int kRigScene = 82;
// Listed from the bottom of the drawing order to the top. The scene creates its layers in this
// order and the tests compare against it, so a change here moves the expected results too.
const std::vector<std::string> kLayers = {"cabelloAtras", "cuerpo", "sueter", "manos", "gorro"};

// The parent is required here, as it is dereferenced without a check.
GameObject* Child(engine::Scene& scene, const std::string& name, GameObject* parent) {
    GameObject* object = scene.CreateObject(name);
    engine::ui::RectTransform::Of(object)->SetSizeDelta({900, 1600});
    object->AddComponent<engine::ui::Image>();
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

void BuildRigScene(engine::Scene& scene) {
    scene.CreateObject("CategoriasManager")->AddComponent<CategoriasManager>();
    GameObject* root = scene.CreateObject("Personaje");
    engine::ui::RectTransform::Of(root);
    for (const std::string& layer : kLayers) {
        GameObject* object = Child(scene, layer, root);
        // The height of 20 is what moverItem(2) must bring back in the nudge test.
        object->transform()->localPosition = {10, 20, 0};
        if (layer == "cuerpo") {
            // These two are nested in cuerpo. obtenerItem must find them, but the order lists must
            // leave them out.
            Child(scene, "cuerpo_1", object);
            Child(scene, "cabeza", object);
        }
        if (layer == "sueter") Child(scene, "sueter_0", object);
    }
    auto* capas = scene.CreateObject("moverCapa")->AddComponent<moverCapa>();
    capas->personaje = root;
    scene.CreateObject("ControlJuego")->AddComponent<ControlJuego>();
    // The frame is a child of the root too, above the last layer. The layer lists must still equal
    // kLayers, so it can't count as a layer or as a step for gorro to climb.
    GameObject* frame = Child(scene, "Recuadro", root);
    frame->SetActive(false);
    auto* position = scene.CreateObject("PositionController")->AddComponent<PositionController>();
    position->recuadro = frame;
}

// Each test starts with the rig loaded and capas pointing into that scene. The raw pointers belong
// to the scene and must not outlive it.
class RigTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::SceneManager::Register(kRigScene, "Rig", BuildRigScene);
        LoadScene(kRigScene);
        StepFrames(2);
        capas = moverCapa::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use capas
        // without checking it.
        ASSERT_NE(capas, nullptr);
    }
    // The category whose option panel is open: the "panel"-tagged "PANEL" + category.
    void OpenPanel(const std::string& categoria) {
        if (!panel_) {
            panel_ = engine::GameObject::Create("PANEL");
            panel_->tag = "panel";
        }
        // The step tests pick the layer to move by this name alone; moverCapaArriba and
        // moverCapaAbajo take no argument.
        panel_->name = "PANEL" + categoria;
    }
    moverCapa* capas = nullptr;
    GameObject* panel_ = nullptr;
};

TEST_F(RigTest, LayersAreTheRootsChildrenWithoutTheirParts) {
    EXPECT_EQ(capas->capasActuales, kLayers);
    EXPECT_EQ(capas->ObtenerOrdenCapas(), kLayers);
    EXPECT_EQ(capas->obtenerItem("sueter_0")->name, "sueter_0");
    EXPECT_EQ(capas->obtenerItem("cabeza")->name, "cabeza");
    EXPECT_EQ(capas->obtenerItem("cuerpo_1")->transform()->parent()->gameObject()->name, "cuerpo");
    EXPECT_EQ(capas->obtenerItem("alas"), nullptr);  // not in this rig
}

TEST_F(RigTest, StepsStopAtTheEndsAndASnapshotRestoresTheOrder) {
    OpenPanel("cabelloAtras");
    capas->moverCapaAbajo();
    EXPECT_EQ(capas->ObtenerOrdenCapas(), kLayers);  // already at the bottom
    OpenPanel("gorro");
    capas->moverCapaArriba();
    EXPECT_EQ(capas->ObtenerOrdenCapas(), kLayers);  // already at the top
    // Two steps down take gorro below manos and sueter, to index 2. One step up for cabelloAtras
    // then swaps it with cuerpo, which gives the order expected below.
    capas->moverCapaAbajo();
    capas->moverCapaAbajo();
    OpenPanel("cabelloAtras");
    capas->moverCapaArriba();
    std::vector<std::string> moved = capas->ObtenerOrdenCapas();
    EXPECT_EQ(moved,
              (std::vector<std::string>{"cuerpo", "cabelloAtras", "gorro", "sueter", "manos"}));
    capas->ReestablecerCapas();
    EXPECT_EQ(capas->ObtenerOrdenCapas(), kLayers);
    capas->ordenarCapas(moved, "Personaje");
    EXPECT_EQ(capas->ObtenerOrdenCapas(), moved);
}

TEST_F(RigTest, RestoreSkipsTheHeadAndToleratesShortOrUnknownRecords) {
    // "cabeza" sits inside cuerpo and "nada" doesn't exist, so only gorro moves. The layers that
    // the record leaves out must stay, hence the size check.
    capas->ordenarCapas({"gorro", "cabeza", "nada"}, "Personaje");
    std::vector<std::string> order = capas->ObtenerOrdenCapas();
    EXPECT_EQ(order.front(), "gorro");
    EXPECT_EQ(order.size(), kLayers.size());
    capas->ordenarCapas({"gorro"}, "NoSuchRoot");  // nothing to do
}

TEST_F(RigTest, FlipTwiceIsUnflippedAndTheFrameFollowsTheCategory) {
    ControlJuego* cj = ControlJuego::cj();
    ASSERT_NE(cj, nullptr);
    auto* position = GameObject::Find("PositionController")->GetComponent<PositionController>();
    GameObject* gorro = capas->obtenerItem("gorro");

    cj->categoriaActual = "gorro";
    position->girarPosicion();
    EXPECT_TRUE(dressup::EstaGirado(gorro->transform()));
    position->girarPosicion();
    EXPECT_FALSE(dressup::EstaGirado(gorro->transform()));

    position->moverLibreCategoria();
    EXPECT_TRUE(position->activo);
    EXPECT_EQ(position->panelActivo, "gorro");
    position->moverLibreCategoria();  // a second tap hides it
    EXPECT_FALSE(position->activo);
    cj->categoriaActual = "cuerpo";  // no movable layer
    position->moverLibreCategoria();
    EXPECT_FALSE(position->activo);

    // moverItem goes by ActivePanel, while categoriaActual still says "cuerpo" from the step
    // before.
    cj->ActivePanel = "gorro";
    gorro->transform()->localPosition = {33, 44, 0};
    // Code 1 raises the layer by one and 0 lowers it by one: 44 goes to 45, then two steps down
    // give 43. Code 2 resets the height only, so x stays at 33.
    cj->moverItem(1);
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.y, 45);
    cj->moverItem(0);
    cj->moverItem(0);
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.y, 43);
    cj->moverItem(2);
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.y, 20);  // the initial height
    EXPECT_FLOAT_EQ(gorro->transform()->localPosition.x, 33);
}

// Taller screens get larger heights. The cases place one change between ratios 1.33 and 1.7 and
// the other between 2.0 and 2.22, with 2.0 itself still giving 66.
TEST(ZoomHeights, FullBodySitsByScreenRatio) {
    EXPECT_EQ(ZoomPersonaje::AlturaCuerpo(1920.0f / 1080.0f), 66);
    EXPECT_EQ(ZoomPersonaje::AlturaCuerpo(2400.0f / 1080.0f), 75);
    EXPECT_EQ(ZoomPersonaje::AlturaCuerpo(1024.0f / 768.0f), 50);
    EXPECT_EQ(ZoomPersonaje::AlturaCuerpo(2.0f), 66);
    EXPECT_EQ(ZoomPersonaje::AlturaCuerpo(1.7f), 66);
}

}  // namespace
