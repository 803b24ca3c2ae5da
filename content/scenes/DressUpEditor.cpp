#include "content/scenes/DressUpEditor.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/prefabs/UiParts.h"
#include "dressup/capture/PNGUploader.h"
#include "dressup/capture/Record.h"
#include "dressup/colour/ColorMath.h"
#include "dressup/colour/ColorTools.h"
#include "dressup/colour/SkinColorController.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ColorList.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/ObjetPooler.h"
#include "dressup/editor/PanelMenuController.h"
#include "dressup/editor/PonerUltimaNina.h"
#include "dressup/editor/ReferenciasGraficasManager.h"
#include "dressup/editor/botonSeleccion.h"
#include "dressup/rig/ControlFondo.h"
#include "dressup/rig/DragAndDropDressUp.h"
#include "dressup/rig/PositionController.h"
#include "dressup/rig/ZoomPersonaje.h"
#include "dressup/rig/moverCapa.h"
#include "dressup/room/BorrarScript.h"
#include "dressup/room/DragAndDropDragables.h"
#include "dressup/room/ObjetosDragController.h"
#include "dressup/ui/ItemFrame.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/anim/Animator.h"
#include "engine/image/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::scenes {

namespace {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;
using engine::ui::SpritePtr;

// The editor's categories in the order their buttons show, and the room's.
const std::vector<std::string> kEditorCategories = {
    "cuerpo",       "ojos",       "cejas",    "boca",   "blush",   "cabelloFrente",
    "cabelloAtras", "colitas",    "orejas",   "gorro",  "cuernos", "lentes",
    "aretes",       "collar",     "camiseta", "sueter", "vestido", "falda",
    "pantalon",     "calcetines", "zapatos",  "bolsa",  "alas"};
const std::vector<std::string> kRoomCategories = {
    "fondo",  "piso",    "mueble", "sillon", "ventana", "estantes", "objeto",
    "comida", "sticker", "animal", "extra",  "texto",   "Pet"};

const engine::Color kTool{0.86f, 0.78f, 0.96f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kClear{1, 1, 1, 0};

SpritePtr Sprite(const char* path) {
    return engine::render::SpriteLibrary::Load(path);
}

// Drawn as nothing, so a layer wearing nothing never shows as a bare rectangle,
// whether or not the art lists a blank picture.
SpritePtr BlankSprite() {
    if (SpritePtr listed = Sprite("Sprites/botones/mascara")) return listed;
    engine::Image clear(4, 4);
    auto texture = engine::render::SpriteLibrary::TextureFromImage(clear, "mascara");
    auto sprite = engine::ui::Sprite::Create(texture, {0, 0, 4, 4});
    sprite->name = "mascara";
    return sprite;
}

struct RigShape {
    Vector2 canvas{900, 1600};
    std::vector<std::string> layers;
};

const RigShape& Shape() {
    static const RigShape shape = [] {
        RigShape s;
        if (auto json = engine::Resources::LoadJson("DressUp/rig")) {
            if ((*json)["canvas"].is_array() && (*json)["canvas"].size() == 2)
                s.canvas = {(*json)["canvas"][0].get<float>(), (*json)["canvas"][1].get<float>()};
            for (const auto& layer : (*json)["layers"])
                s.layers.push_back(layer.get<std::string>());
        }
        if (s.layers.empty()) {
            s.layers = CategoriasManager::Wearable();
            s.layers.push_back("manos");
        }
        return s;
    }();
    return shape;
}

engine::ui::Image* Layer(engine::Scene& scene, const std::string& name, GameObject* parent) {
    GameObject* layer = UiParts::Box(scene, name, parent, {0, 0}, Shape().canvas);
    engine::ui::Image* image = UiParts::Picture(layer, kWhite);
    image->sprite = BlankSprite();
    return image;
}

GameObject* Button(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                   Vector2 size, const std::string& key, std::weak_ptr<const void> lifetime,
                   std::function<void()> onClick, engine::Color colour = UiParts::kLight) {
    GameObject* object = UiParts::Box(scene, name, parent, at, size);
    auto* button = UiParts::Button(object, colour);
    if (!key.empty()) {
        GameObject* label = UiParts::Fill(scene, "Label", object);
        if (key.find('_') != std::string::npos) {
            // Words of some languages are wider than the smaller buttons: shrink to fit.
            engine::ui::Text* text = UiParts::LocalizedLabel(label, key, 34);
            text->resizeTextForBestFit = true;
            text->resizeTextMinSize = 18;
            text->resizeTextMaxSize = 34;
        } else
            UiParts::Label(label, key, 40);
    }
    button->onClick.AddPersistentListener(std::move(lifetime), std::move(onClick));
    return object;
}

GameObject* Panel(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                  Vector2 size, engine::Color colour = UiParts::kPanel) {
    GameObject* panel = UiParts::Box(scene, name, parent, at, size);
    UiParts::Picture(panel, colour, true);
    return panel;
}

engine::Animator* Animated(GameObject* object, const char* name,
                           std::initializer_list<UiParts::TriggeredState> states) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(UiParts::Triggers(name, states));
    return animator;
}

// The closing state slides the panel out below the screen, the opening state
// brings it back to `home`; shown afresh it stands at home.
void SlideAway(engine::Animator* animator, GameObject* panel, Vector2 home, Vector2 away) {
    engine::Ref<engine::ui::RectTransform> rect(engine::ui::RectTransform::Of(panel));
    auto between = [rect](Vector2 from, Vector2 to) {
        return [rect, from, to](float t) {
            if (!rect) return;
            t = std::clamp(t, 0.0f, 1.0f);
            rect->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        };
    };
    animator->SetSampler("Idle", between(home, home));  // shown again after a close
    animator->SetSampler("Closed", between(home, away));
    animator->SetSampler("Open", between(away, home));
}

// A scroll view over a container laid out as a grid; returns the container.
GameObject* OptionScroll(engine::Scene& scene, const std::string& name, GameObject* parent,
                         Vector2 at, Vector2 size, const std::string& containerName) {
    GameObject* scroll = UiParts::Box(scene, name, parent, at, size);
    UiParts::Picture(scroll, UiParts::kTrack, true);
    scroll->AddComponent<engine::ui::RectMask2D>();
    auto* view = scroll->AddComponent<engine::ui::ScrollRect>();
    view->horizontal = false;
    GameObject* container = UiParts::Box(scene, containerName, scroll, {0, 0}, size);
    auto* rect = engine::ui::RectTransform::Of(container);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 1800});
    container->tag = "panel";
    auto* grid = container->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {150, 150};
    grid->spacing = {14, 14};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = static_cast<int>((size.x - 20) / 164);
    view->content = rect;
    return container;
}

// Shows only the category's part of the item's picture on its button, so the
// item fills the button instead of being a speck on the whole canvas.
void FrameOption(GameObject* boton, const std::string& categoria) {
    if (auto* image = boton->GetComponent<engine::ui::Image>()) ItemFrame::Frame(image, categoria);
}

// A plain option button: an object whose child button carries the item's picture.
GameObject* OptionButton(GameObject* parent, bool purchasable) {
    engine::Scene& scene = *parent->scene();
    GameObject* root = UiParts::Box(scene, "panel", parent, {0, 0}, {150, 150});
    UiParts::Picture(root, UiParts::kLight);
    GameObject* child = UiParts::Fill(scene, "Boton", root);
    UiParts::Button(child, kWhite)->targetGraphic = child->GetComponent<engine::ui::Image>();
    if (purchasable) {
        GameObject* badge = UiParts::Box(scene, "Compra", root, {50, 50}, {56, 56});
        UiParts::Picture(badge, kWhite);
    }
    return root;
}

GameObject* ListEntry(GameObject* parent, bool withDelete) {
    engine::Scene& scene = *parent->scene();
    // The room's list sits in the item panel: shorter entries, so more show.
    float height = withDelete ? 150 : 120;
    GameObject* root = UiParts::Box(scene, "Entrada", parent, {0, 0}, {760, height});
    UiParts::Picture(root, UiParts::kLight);
    GameObject* otro = UiParts::Box(scene, "otro", root, {-290, 0}, {height - 10, height - 10});
    UiParts::Button(otro, UiParts::kTrack);
    UiParts::Picture(UiParts::Box(scene, "icon", otro, {0, 0}, {height - 20, height - 20}), kWhite)
        ->preserveAspect = true;
    UiParts::Label(UiParts::Box(scene, "txtNombre", root, {40, 0}, {440, 120}), "", 44);
    if (withDelete) {
        GameObject* borrar = UiParts::Box(scene, "btnBorrar", root, {310, 0}, {120, 120});
        UiParts::Button(borrar, UiParts::kPink);
        UiParts::Label(UiParts::Fill(scene, "Label", borrar), "X", 48);
    }
    return root;
}

GameObject* ListPanel(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                      Vector2 size, const std::string& containerName) {
    GameObject* panel = Panel(scene, name, parent, at, size);
    panel->AddComponent<engine::ui::RectMask2D>();
    auto* view = panel->AddComponent<engine::ui::ScrollRect>();
    view->horizontal = false;
    GameObject* container = UiParts::Box(scene, containerName, panel, {0, 0}, size);
    auto* rect = engine::ui::RectTransform::Of(container);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -20});
    rect->SetSizeDelta({-40, 2400});
    auto* layout = container->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 16;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    view->content = rect;
    // The list's fixed first element, kept when the list is rebuilt.
    UiParts::LocalizedLabel(UiParts::Box(scene, "Titulo", container, {0, 0}, {760, 60}),
                            "DRESSUP_UI_1", 50);
    return container;
}

// A swatch: its image is its colour; a tap paints with it.
GameObject* Swatch(GameObject* parent) {
    engine::Scene& scene = *parent->scene();
    GameObject* swatch = UiParts::Box(scene, "Color", parent, {0, 0}, {44, 44});
    auto* button = UiParts::Button(swatch, kWhite);
    auto* control = swatch->AddComponent<colorController>();
    control->imgColor = swatch->GetComponent<engine::ui::Image>();
    button->onClick.AddPersistentListener(control->Lifetime(),
                                          [control] { control->AplicarColor(); });
    return swatch;
}

// A row of swatches, one column each (saved colours add columns).
GameObject* SwatchRow(engine::Scene& scene, const std::string& name, GameObject* parent, Vector2 at,
                      int columns) {
    GameObject* row = UiParts::Box(scene, name, parent, at, {200, 50});
    auto* grid = row->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {44, 44};
    grid->spacing = {4, 4};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    return row;
}

// A hue-by-brightness square the picker samples on the CPU.
engine::Image GradientPicture(int size) {
    engine::Image picture(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            engine::Color c =
                dressup::FromHsv(static_cast<float>(x) / size, 1, 1 - static_cast<float>(y) / size);
            picture.SetPixel(x, y,
                             {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                              static_cast<uint8_t>(c.b * 255), 255});
        }
    return picture;
}

engine::ui::Slider* SliderIn(engine::Scene& scene, const std::string& name, GameObject* parent,
                             Vector2 at, float min, float max, float value) {
    GameObject* object = UiParts::Box(scene, name, parent, at, {460, 60});
    UiParts::Picture(object, UiParts::kTrack, true);
    auto* slider = object->AddComponent<engine::ui::Slider>();
    // A fill and a handle over the track, so the slider follows the finger.
    GameObject* fill = UiParts::Fill(scene, "Fill", object);
    UiParts::Picture(fill, UiParts::kPink);
    slider->fillRect = engine::ui::RectTransform::Of(fill);
    GameObject* knob = UiParts::Box(scene, "Handle", object, {0, 0}, {36, 0});
    UiParts::Picture(knob, UiParts::kGold);
    slider->handleRect = engine::ui::RectTransform::Of(knob);
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
    return slider;
}

// The colour buttons (swatches, the picker and the opacity slider), shown for
// the colour categories.
GameObject* BuildColourTools(engine::Scene& scene, GameObject* canvas) {
    GameObject* tools = UiParts::Box(scene, "BotonesColor", canvas, {-430, -330}, {200, 440});
    GameObject* normal = SwatchRow(scene, "FilaColores", tools, {0, 120}, 4);
    GameObject* skin = SwatchRow(scene, "FilaPiel", tools, {0, 50}, 6);
    skin->SetActive(false);
    const engine::Color kPresets[] = {{0.35f, 0.2f, 0.1f, 1},
                                      {0.95f, 0.8f, 0.3f, 1},
                                      {0.9f, 0.3f, 0.5f, 1},
                                      {0.3f, 0.5f, 0.9f, 1}};
    for (const engine::Color& preset : kPresets)
        Swatch(normal)->GetComponent<engine::ui::Image>()->color = preset;
    for (const Color32& piel : ColorList::coloresPiel()) {
        GameObject* swatch = Swatch(skin);
        swatch->GetComponent<engine::ui::Image>()->color = {piel.r / 255.0f, piel.g / 255.0f,
                                                            piel.b / 255.0f, 1};
        swatch->GetComponent<colorController>()->SetTipoColor(1);
    }

    // The custom picker, tagged while it shows.
    GameObject* pickerPanel = Panel(scene, "PanelColorPicker", canvas, {0, 100}, {800, 1000});
    pickerPanel->tag = "ColorPicker";
    auto* picker = scene.CreateObject("colorPickerHandler")->AddComponent<ColorPickerV>();
    picker->panel_colorPicker = pickerPanel;
    picker->panel_color = {normal, skin};
    GameObject* gradientObject =
        UiParts::Box(scene, "Gradiente", pickerPanel, {0, 200}, {400, 400});
    picker->gradient = GradientPicture(400);
    auto* gradientImage = UiParts::Picture(gradientObject, kWhite, true);
    auto texture = engine::render::SpriteLibrary::TextureFromImage(picker->gradient, "gradiente");
    gradientImage->sprite = engine::ui::Sprite::Create(texture, {0, 0, 400, 400});
    picker->gradientImage = gradientImage;
    gradientObject->AddComponent<DragColor>()->picker = picker;
    GameObject* handle = UiParts::Box(scene, "colorPickerHandle", gradientObject, {0, 0}, {40, 40});
    UiParts::Picture(handle, {1, 1, 1, 0.8f});
    picker->handle = handle;
    picker->colorShow = UiParts::Picture(
        UiParts::Box(scene, "Preview", pickerPanel, {-300, -100}, {120, 120}), kWhite);
    picker->slider_sat = SliderIn(scene, "Saturacion", pickerPanel, {90, -60}, -1, 1, 0);
    picker->slider_Opacidad = SliderIn(scene, "Brillo", pickerPanel, {90, -140}, 0, 1, 1);
    picker->slider_sat->onValueChanged.AddPersistentListener(
        picker->Lifetime(), [picker](float v) { picker->changeSaturation(v); });
    picker->slider_Opacidad->onValueChanged.AddPersistentListener(
        picker->Lifetime(), [picker](float v) { picker->changeOpacidad(v); });
    GameObject* hex = UiParts::Box(scene, "InputColor", pickerPanel, {-60, -240}, {360, 90});
    UiParts::Picture(hex, UiParts::kLight, true);
    picker->inputColor = hex->AddComponent<engine::ui::InputField>();
    picker->inputColor->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", hex), "", 40);
    picker->inputColor->onEndEdit.AddPersistentListener(
        picker->Lifetime(), [picker](const std::string&) { picker->tryTextColor(); });
    picker->textformat = UiParts::Label(
        UiParts::Box(scene, "TextFormat", pickerPanel, {0, -310}, {700, 50}), "", 32);
    Button(
        scene, "btnAgregarColor", pickerPanel, {-150, -410}, {240, 110}, "+", picker->Lifetime(),
        [picker] { picker->addColor(); }, UiParts::kGold);
    Button(scene, "btnCerrarPicker", pickerPanel, {150, -410}, {240, 110}, "DRESSUP_EDITOR_OK",
           picker->Lifetime(), [picker] { picker->CerrarPanelColor(); });
    picker->plantillaColor = [](GameObject* parent) { return Swatch(parent); };
    GameObject* deletions = UiParts::Box(scene, "panelColores", pickerPanel, {0, 440}, {700, 60});
    auto* deletionRow = deletions->AddComponent<engine::ui::HorizontalLayoutGroup>();
    deletionRow->spacing = 8;
    deletionRow->childControlWidth = deletionRow->childControlHeight = false;
    deletionRow->childForceExpandWidth = deletionRow->childForceExpandHeight = false;
    picker->panelColores = deletions;
    // Each saved colour's deletion button: a swatch of that colour marked with an X.
    picker->plantillaBorrar = [](GameObject* parent) {
        engine::Scene& s = *parent->scene();
        GameObject* borrar = UiParts::Box(s, "BorrarColor", parent, {0, 0}, {56, 56});
        auto* button = UiParts::Button(borrar, kWhite);
        auto* control = borrar->AddComponent<BorrarColor>();
        UiParts::Label(UiParts::Fill(s, "Label", borrar), "X", 36);
        button->onClick.AddPersistentListener(control->Lifetime(),
                                              [control] { control->borrarColor(); });
        return borrar;
    };
    pickerPanel->SetActive(false);

    Button(
        scene, "btnPicker", tools, {-45, 190}, {90, 60}, "+", picker->Lifetime(),
        [picker] { picker->OpenPanelColor(ColorPickerV::NORMAL); }, UiParts::kGold);
    auto* skinButton =
        scene.CreateObject("SkinColorController")->AddComponent<SkinColorController>();
    skinButton->myColorPanel = skin;
    Animated(skin, "SkinPanel", {{"Disappear", "Disappearing", 0.3f, true}});
    GameObject* skinObject =
        Button(scene, "btnPiel", tools, {45, 190}, {90, 60}, "", skinButton->Lifetime(),
               [skinButton] { skinButton->changeMyImage(); });
    skinButton->myimage = skinObject->GetComponent<engine::ui::Image>();
    skinButton->myimage->sprite = Sprite("Sprites/botones/btnSkinColor_0");

    // Opacity, with the two layer toggles.
    auto* opacity = scene.CreateObject("Opacidad")->AddComponent<Opacidad>();
    opacity->slider_Opacidad = SliderIn(scene, "SliderOpacidad", tools, {0, -30}, 0, 1, 1);
    engine::ui::RectTransform::Of(opacity->slider_Opacidad->gameObject())->SetSizeDelta({190, 50});
    opacity->slider_Opacidad->onValueChanged.AddPersistentListener(
        opacity->Lifetime(), [opacity](float v) { opacity->cambiarOpacidad(v); });
    scene.CreateObject("SeleccionadorCapa")->AddComponent<SeleccionadorCapa>();
    tools->SetActive(false);
    return tools;
}
}  // namespace

GameObject* BuildCharacterRig(engine::Scene& scene, const char* name, GameObject* parent) {
    GameObject* root = UiParts::Box(scene, name, parent, {0, 0}, Shape().canvas);
    for (const std::string& layer : Shape().layers) {
        engine::ui::Image* image = Layer(scene, layer, root);
        if (layer == "cuerpo") {
            image->sprite = Sprite("Sprites/cuerpo/cuerpo_0");
            Layer(scene, "cuerpo_1", image->gameObject());
            UiParts::Box(scene, "cabeza", image->gameObject(), {0, 420}, {460, 430});
        } else if (layer == "sueter") {
            Layer(scene, "sueter_0", image->gameObject());
        } else if (layer == "orejas") {
            image->sprite = Sprite("Sprites/orejas/orejas_0");
        } else if (layer == "manos") {
            image->sprite = Sprite("Sprites/manos/manos_2");
        }
    }
    return root;
}

GameObject* BuildDressUpEditor(engine::Scene& scene, GameObject* canvas,
                               GameObject* currencyPanel) {
    // Controllers first: the shell and the index register before anything asks for them.
    auto* shell = scene.CreateObject("UIManagerDressUp")->AddComponent<UIManagerDressUp>();
    scene.CreateObject("CategoriasManager")->AddComponent<CategoriasManager>();
    auto* refs = scene.CreateObject("ReferenciasGraficasManager")
                     ->AddComponent<ReferenciasGraficasManager>();
    refs->_mascara = BlankSprite();
    refs->_btnElementoFondo = Sprite("Sprites/botones/btnElementoFondo");
    refs->_manosRef = {Sprite("Sprites/manos/manos_0"), Sprite("Sprites/manos/manos_1"),
                       Sprite("Sprites/manos/manos_2")};
    refs->_btnCompraItem = {Sprite("Sprites/botones/badge_locked"),
                            Sprite("Sprites/botones/badge_offered"),
                            Sprite("Sprites/botones/badge_world")};
    refs->_btnCuerpo = Sprite("Sprites/botones/btnCuerpo");
    refs->_btnCara = Sprite("Sprites/botones/btnCara");
    refs->_btnSkinColor = {Sprite("Sprites/botones/btnSkinColor_0"),
                           Sprite("Sprites/botones/btnSkinColor_1")};
    refs->_btnAdd = Sprite("Sprites/botones/btnAdd");
    scene.CreateObject("botonSeleccion")->AddComponent<botonSeleccion>();
    auto* capas = scene.CreateObject("moverCapa")->AddComponent<moverCapa>();
    GameObject* cjObject = scene.CreateObject("ControlJuego");
    auto* cj = cjObject->AddComponent<ControlJuego>();
    auto* pool = scene.CreateObject("ObjetPooler")->AddComponent<ObjetPooler>();
    pool->pooledObject = [](GameObject* parent) { return OptionButton(parent, false); };
    pool->pooledObjectCompra = [](GameObject* parent) { return OptionButton(parent, true); };
    cj->presentarBoton = FrameOption;
    auto life = cj->Lifetime();
    auto shellLife = shell->Lifetime();

    // The room: background, floor, characters and stickers.
    GameObject* room = UiParts::Fill(scene, "Room", canvas);
    room->transform()->SetAsFirstSibling();
    auto* fondo = UiParts::Picture(UiParts::Fill(scene, "fondo", room), kWhite);
    fondo->sprite = Sprite("Sprites/fondo/fondo_1");
    GameObject* pisoObject = UiParts::Box(scene, "piso", room, {0, -640}, {1080, 640});
    auto* piso = UiParts::Picture(pisoObject, kWhite);
    piso->sprite = Sprite("Sprites/piso/piso_0");
    auto* controlFondo = scene.CreateObject("ControlFondo")->AddComponent<ControlFondo>();
    controlFondo->fondo = fondo;
    controlFondo->piso = piso;
    controlFondo->mascara = refs->_mascara;
    controlFondo->subirFondo = Sprite("Sprites/botones/btnAdd");
    GameObject* personajes = UiParts::Box(scene, "Personajes", room, {0, -180}, {1080, 1200});
    GameObject* stickers = UiParts::Box(scene, "ObjetosDrag", room, {0, 0}, {1080, 1920});

    // The editor's character and its zoom.
    // In a holder raised clear of the category bar, so the feet stay in sight.
    GameObject* rigHolder = UiParts::Box(scene, "ZonaPersonaje", canvas, {0, 40}, Shape().canvas);
    GameObject* editorRig = BuildCharacterRig(scene, "Personaje", rigHolder);
    editorRig->transform()->localScale = {0.7f, 0.7f, 0.7f};
    engine::ui::RectTransform::Of(editorRig)->SetAnchoredPosition({0, 66});
    GameObject* controlCapas = scene.CreateObject("ControlCapas");
    auto* zoom = controlCapas->AddComponent<ZoomPersonaje>();
    zoom->Personaje = engine::ui::RectTransform::Of(editorRig);
    capas->personaje = editorRig;
    capas->fondo = fondo->gameObject();
    capas->piso = pisoObject;
    capas->personajesEscena = personajes;

    // The positioning frame over the active layer.
    GameObject* frame = UiParts::Box(scene, "Recuadro", editorRig, {0, 0}, Shape().canvas);
    UiParts::Picture(frame, {0.6f, 0.4f, 0.9f, 0.18f}, true);
    frame->AddComponent<DragAndDropDressUp>();
    frame->SetActive(false);
    auto* position = scene.CreateObject("PositionController")->AddComponent<PositionController>();
    position->recuadro = frame;

    // The main menus: the start screen, the room's buttons along the top and its
    // item panel below. A picture of the room hides them together.
    GameObject* roomMenus = UiParts::Fill(scene, "MenusRoom", canvas);

    // Start screen.
    GameObject* start = Panel(scene, "PanelStart", roomMenus, {0, -100}, {760, 1240});
    UiParts::LocalizedLabel(UiParts::Box(scene, "Titulo", start, {0, 500}, {700, 120}),
                            "DRESSUP_UI_1", 64);
    // The character saved last greets the player beside the title.
    GameObject* ultima = BuildCharacterRig(scene, "UltimaNina", start);
    ultima->transform()->localScale = {0.14f, 0.14f, 0.14f};
    engine::ui::RectTransform::Of(ultima)->SetAnchoredPosition({-295, 510});
    auto* ultimaNina = scene.CreateObject("PonerUltimaNina")->AddComponent<PonerUltimaNina>();
    ultimaNina->_personajeBase = ultima;
    ultimaNina->_personaje = ultima;
    ultimaNina->_Mascara = refs->_mascara;
    ultimaNina->_ManosSimples = Sprite("Sprites/manos/manos_2");
    ultimaNina->_ManosMedias = Sprite("Sprites/manos/manos_1");
    Button(
        scene, "btnNuevoPersonaje", start, {0, 330}, {560, 140}, "DRESSUP_UI_12", life,
        [cj] { cj->CrearNuevoPersonaje(); }, UiParts::kGold);
    Button(scene, "btnPersonajeEjemplo", start, {0, 170}, {560, 140}, "DRESSUP_EDITOR_EXAMPLE",
           life, [cj] { cj->CrearPersonajeEjemplo(); });
    Button(scene, "btnMisPersonajes", start, {0, 10}, {560, 140}, "DRESSUP_UI_1", life,
           [cj] { cj->cargarPersonajesEnStart(); });
    Button(scene, "btnIrRoom", start, {0, -150}, {560, 140}, "DRESSUP_UI_2", shellLife,
           [shell] { shell->AbrirEditorRoom(); });

    // Room buttons along the top.
    GameObject* roomButtons = UiParts::Box(scene, "BotonesMulti", roomMenus, {0, 760}, {1040, 130});
    const float kRoomButton = 165, kRoomStep = 175;
    auto roomAt = [&](int i) { return Vector2{-437.5f + kRoomStep * i, 0}; };
    Button(scene, "btnEditar", roomButtons, roomAt(0), {kRoomButton, 120}, "DRESSUP_UI_12", life,
           [cj] { cj->CrearNuevoPersonaje(); });
    Button(scene, "btnPersonajes", roomButtons, roomAt(1), {kRoomButton, 120}, "DRESSUP_UI_1", life,
           [cj] { cj->cargarPersonajesEnStart(); });
    Button(scene, "btnCapture", roomButtons, roomAt(2), {kRoomButton, 120}, "DRESSUP_UI_11", life,
           [cj] { cj->capturarImagen(); });
    Button(scene, "btnShare", roomButtons, roomAt(3), {kRoomButton, 120}, "DRESSUP_UI_10", life,
           [cj] { cj->cambioMenu("share"); });
    Button(scene, "btnModoCaptura", roomButtons, roomAt(4), {kRoomButton, 120}, "[ ]", shellLife,
           [shell] { shell->mostrarParaCaptura(); });
    Button(scene, "btnInicio", roomButtons, roomAt(5), {kRoomButton, 120}, "DRESSUP_UI_14",
           shellLife, [shell] { shell->AbrirStart(); });

    // The room's item panel: category buttons, the item lists and the character choice.
    GameObject* roomPanel = Panel(scene, "PanelPartesMulti", roomMenus, {0, -700}, {1080, 520});
    SlideAway(Animated(roomPanel, "RoomItemPanel",
                       {{"isOpen", "Open", 0.2f, true}, {"isClose", "Closed", 0.2f, true}}),
              roomPanel, {0, -700}, {0, -1300});
    GameObject* roomTabs = UiParts::Box(scene, "Categorias", roomPanel, {0, 195}, {1060, 120});
    // The character list's button, then one tab per room category, 75.7 apart.
    auto tabAt = [](int i) { return Vector2{-492 + 75.7f * i, 0}; };
    Button(
        scene, "btnPersonaje", roomTabs, tabAt(0), {70, 110}, "P", life,
        [cj] { cj->cambioMenu("load"); }, UiParts::kGold);
    for (const std::string& categoria : kRoomCategories) {
        int index = static_cast<int>(&categoria - kRoomCategories.data()) + 1;
        GameObject* tab = Button(scene, "Btn" + categoria, roomTabs, tabAt(index), {70, 110}, "",
                                 life, [cj, categoria] { cj->ConstruirPanelCategoria(categoria); });
        auto* image = tab->GetComponent<engine::ui::Image>();
        image->sprite = engine::render::SpriteLibrary::Load(
            "Sprites/botones/categoria_" + std::to_string(botonSeleccion::categoriaR(categoria)));
        image->preserveAspect = true;
    }
    GameObject* roomOptions =
        OptionScroll(scene, "ScrollEscena", roomPanel, {0, -60}, {1040, 380}, "PANELESCENA");
    GameObject* roomChoice = ListPanel(scene, "ScrollPersonajesEditarRoom", roomPanel, {0, -60},
                                       {1040, 380}, "ContenedorPersonajesEscena");
    roomChoice->transform()->parent()->gameObject()->SetActive(false);
    roomPanel->SetActive(false);  // the scene opens on the start screen

    // The editor's category panel and its tools.
    GameObject* editorPanel = Panel(scene, "PanelPartesEditor", canvas, {0, -700}, {1080, 520});
    GameObject* editorTabs = UiParts::Box(scene, "Categorias", editorPanel, {0, 195}, {1060, 120});
    auto* tabsGrid = editorTabs->AddComponent<engine::ui::GridLayoutGroup>();
    tabsGrid->cellSize = {88, 56};
    tabsGrid->spacing = {0, 4};
    tabsGrid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    tabsGrid->constraintCount = 12;
    for (const std::string& categoria : kEditorCategories) {
        GameObject* tab = Button(scene, "Btn" + categoria, editorTabs, {0, 0}, {88, 56}, "", life,
                                 [cj, categoria] { cj->ConstruirPanelCategoria(categoria); });
        auto* image = tab->GetComponent<engine::ui::Image>();
        image->sprite = engine::render::SpriteLibrary::Load(
            "Sprites/botones/categoria_" + std::to_string(botonSeleccion::categoriaR(categoria)));
        image->preserveAspect = true;
    }
    GameObject* editorOptions =
        OptionScroll(scene, "ScrollRectOpciones", editorPanel, {0, -60}, {1040, 380}, "PANEL");
    editorPanel->SetActive(false);

    GameObject* editorButtons =
        UiParts::Box(scene, "BotonesEditor", canvas, {0, 150}, {1080, 1000});
    Button(
        scene, "btnGuardar", editorButtons, {430, 420}, {190, 110}, "DRESSUP_UI_0", life,
        [cj] { cj->cambioMenu("save"); }, UiParts::kGold);
    Button(scene, "btnSalir", editorButtons, {430, 295}, {190, 110}, "DRESSUP_UI_14", life,
           [cj] { cj->PreguntarSiDeseaCerrar(); });
    Button(scene, "btnRandom", editorButtons, {430, 170}, {190, 110}, "DRESSUP_UI_9", life,
           [cj] { cj->RestRandomPersonaje("random"); });
    Button(scene, "btnReset", editorButtons, {430, 45}, {190, 110}, "DRESSUP_EDITOR_RESET", life,
           [cj] { cj->RestRandomPersonaje("rest"); });
    GameObject* zoomButton = Button(scene, "btnZoom", editorButtons, {430, -80}, {190, 110}, "",
                                    zoom->Lifetime(), [zoom] { zoom->PersonajeCaraoCuerpo(); });
    zoom->imagen = zoomButton->GetComponent<engine::ui::Image>();
    zoom->textoImg = UiParts::Label(UiParts::Fill(scene, "Label", zoomButton), "", 34);
    // Layer tools on the left, shown once a category is chosen.
    std::vector<GameObject*> tools = {
        Button(
            scene, "btnPosicion", editorButtons, {-430, 420}, {170, 110}, "DRESSUP_EDITOR_MOVE",
            position->Lifetime(), [position] { position->moverLibreCategoria(); }, kTool),
        Button(
            scene, "btnGirar", editorButtons, {-430, 295}, {170, 110}, "DRESSUP_EDITOR_FLIP",
            position->Lifetime(), [position] { position->girarPosicion(); }, kTool),
        Button(
            scene, "btnResetPos", editorButtons, {-430, 170}, {170, 110}, "DRESSUP_EDITOR_RESET",
            position->Lifetime(), [position] { position->resetearPosicion(); }, kTool),
        Button(
            scene, "btnSubirCapa", editorButtons, {-430, 45}, {170, 110}, "+", capas->Lifetime(),
            [capas] { capas->moverCapaArriba(); }, kTool),
        Button(
            scene, "btnBajarCapa", editorButtons, {-430, -80}, {170, 110}, "-", capas->Lifetime(),
            [capas] { capas->moverCapaAbajo(); }, kTool),
        Button(
            scene, "btnArriba", editorButtons, {-430, -205}, {80, 100}, "^", life,
            [cj] { cj->moverItem(1); }, kTool),
        Button(
            scene, "btnAbajo", editorButtons, {-340, -205}, {80, 100}, "v", life,
            [cj] { cj->moverItem(0); }, kTool),
    };
    for (GameObject* tool : tools) {
        tool->SetActive(false);
        position->botones.emplace_back(tool);
    }
    editorButtons->SetActive(false);
    GameObject* colourButtons = BuildColourTools(scene, canvas);

    // Saved characters.
    // Its close button sits above the scrolling list, clear of the entries' delete buttons.
    GameObject* listPanel = UiParts::Box(scene, "PanelContainerChar", canvas, {0, 0}, {860, 1320});
    GameObject* charList = ListPanel(scene, "ListaPersonajes", listPanel, {0, -60}, {860, 1200},
                                     "ContenedorPersonajes");
    Animated(listPanel, "CharacterList", {{"Close", "Closing", 0.3f, true}});
    Button(
        scene, "btnCerrarLista", listPanel, {380, 600}, {100, 100}, "X", shellLife,
        [listPanel] { listPanel->SetActive(false); }, UiParts::kPink);
    listPanel->SetActive(false);
    cj->entradaPersonajeEditor = [](GameObject* parent) { return ListEntry(parent, true); };
    cj->entradaPersonajeEscena = [](GameObject* parent) { return ListEntry(parent, false); };

    // The room's character, sticker and text-box templates.
    cj->plantillaPersonaje = [](GameObject* parent) {
        return BuildCharacterRig(*parent->scene(), "PersonajeEscena", parent);
    };
    cj->plantillaSticker = [](GameObject* parent) {
        GameObject* sticker =
            UiParts::Box(*parent->scene(), "ObjetoDrag", parent, {0, 0}, {150, 150});
        sticker->tag = "dragable";
        UiParts::Picture(sticker, kWhite, true)->preserveAspect = true;
        sticker->AddComponent<DragAndDropDragables>();
        return sticker;
    };
    cj->plantillaTexto = [](GameObject* parent) {
        engine::Scene& s = *parent->scene();
        GameObject* box = UiParts::Box(s, "TextoDrag", parent, {0, 0}, {420, 220});
        box->tag = "dragable";
        UiParts::Picture(box, kWhite, true);
        GameObject* fieldObject = UiParts::Box(s, "Texto", box, {0, 0}, {360, 160});
        // The field takes the touch, so a click there starts typing; a drag
        // still moves the box.
        UiParts::Picture(fieldObject, kClear, true);
        auto* field = fieldObject->AddComponent<engine::ui::InputField>();
        field->textComponent = UiParts::Label(UiParts::Fill(s, "Text", fieldObject), "", 40);
        auto* drag = box->AddComponent<DragAndDropDragablesText>();
        field->onValueChanged.AddPersistentListener(
            drag->Lifetime(), [drag](const std::string& text) { drag->OnTextChanged(text); });
        return box;
    };

    // The question dialog (its texts are "texto1" and "texto2") and the information dialog.
    GameObject* confirmar = UiParts::Screen(scene, "PanelConfirmar", canvas, UiParts::kShade);
    GameObject* ventana = Panel(scene, "Ventana", confirmar, {0, 0}, {880, 760});
    Animated(ventana, "QuestionDialog", {{"isClose", "Closing", 0.5f, true}});
    shell->_textosConfirmar = {
        UiParts::Label(UiParts::Box(scene, "texto1", ventana, {0, 280}, {800, 110}), "", 54),
        UiParts::Label(UiParts::Box(scene, "texto2", ventana, {0, 130}, {800, 180}), "", 40)};
    GameObject* inputObject = UiParts::Box(scene, "InputNombre", ventana, {0, -40}, {640, 110});
    UiParts::Picture(inputObject, UiParts::kLight, true);
    auto* input = inputObject->AddComponent<engine::ui::InputField>();
    input->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", inputObject), "", 44);
    input->placeholder = UiParts::LocalizedLabel(UiParts::Fill(scene, "Placeholder", inputObject),
                                                 "DRESSUP_CONTEXT_6", 40, UiParts::kTrack);
    inputObject->SetActive(false);
    GameObject* rename = Button(scene, "btnRename", ventana, {-300, -220}, {220, 120},
                                "DRESSUP_EDITOR_RENAME", life, [cj] { cj->renamePersonaje(); });
    rename->SetActive(false);
    GameObject* confirmObject = Button(
        scene, "btnConfirmar", ventana, {0, -220}, {260, 120}, "DRESSUP_EDITOR_OK", life, [] {},
        UiParts::kGold);
    Button(scene, "btnCancelar", ventana, {300, -220}, {220, 120}, "DRESSUP_EDITOR_CANCEL",
           shellLife, [shell] { shell->CerrarConfirmar(); });
    confirmar->SetActive(false);

    GameObject* confirmacion = UiParts::Screen(scene, "PanelConfirmacion", canvas, UiParts::kShade);
    GameObject* info = Panel(scene, "Ventana", confirmacion, {0, 0}, {820, 620});
    shell->_textosConfirmacion = {
        UiParts::Label(UiParts::Box(scene, "Titulo", info, {0, 190}, {760, 110}), "", 56),
        UiParts::Label(UiParts::Box(scene, "Cuerpo", info, {0, 30}, {760, 200}), "", 40)};
    Button(
        scene, "btnCerrar", info, {0, -200}, {260, 120}, "DRESSUP_EDITOR_OK", shellLife,
        [confirmacion] { confirmacion->SetActive(false); }, UiParts::kGold);
    confirmacion->SetActive(false);

    // The room's trash (shown while something is dragged), its selection frame and
    // its clean-up button.
    GameObject* recuadroEscena = UiParts::Box(scene, "RecuadroEscena", room, {0, 0}, {100, 100});
    UiParts::Picture(recuadroEscena, {0.6f, 0.4f, 0.9f, 0.2f});
    recuadroEscena->SetActive(false);
    auto* dragFrame =
        scene.CreateObject("ObjetosDragController")->AddComponent<ObjetosDragController>();
    dragFrame->recuadro = recuadroEscena;
    GameObject* trash = UiParts::Box(scene, "BtnBorrar", canvas, {420, -360}, {200, 200});
    UiParts::Picture(trash, UiParts::kPink);
    UiParts::Label(UiParts::Fill(scene, "Label", trash), "X", 90, kWhite);
    trash->AddComponent<BorrarScript>()->recuadro = recuadroEscena;
    trash->SetActive(false);
    auto* record = scene.CreateObject("Record")->AddComponent<Record>();
    record->textoaMostrar =
        UiParts::Label(UiParts::Box(scene, "EstadoGif", canvas, {0, 640}, {900, 80}), "", 36);
    GameObject* back = Button(scene, "btnVolver", roomPanel, {-455, 305}, {150, 80},
                              "DRESSUP_UI_14", shellLife, [shell] { shell->AbrirStart(); });
    Button(
        scene, "btnGif", roomPanel, {-290, 305}, {150, 80}, "GIF", record->Lifetime(),
        [record] { record->empezaraCapturar(); }, UiParts::kGold);
    Button(
        scene, "btnLimpiar", roomPanel, {455, 305}, {150, 80}, "DRESSUP_UI_13", life,
        [cj] { cj->borrarEscenaPantalla(); }, UiParts::kPink);

    // Capture mode: everything but the room hidden; a tap anywhere brings it back.
    GameObject* capture = UiParts::Fill(scene, "PanelParaCaptura", canvas);
    UiParts::Button(capture, kClear)->onClick.AddPersistentListener(shellLife, [shell] {
        shell->mostrarParaCaptura();
    });
    capture->SetActive(false);

    // The picture component frames the character for its icon.
    GameObject* iconFrame = UiParts::Box(scene, "MarcoIcono", canvas, {0, 110}, {640, 1080});
    auto* uploader = scene.CreateObject("PNGUploader")->AddComponent<PNGUploader>();
    uploader->myTrasform = engine::ui::RectTransform::Of(iconFrame);
    uploader->botones = editorButtons;
    uploader->principal = roomMenus;
    uploader->currency_level = currencyPanel;
    uploader->btnShare = roomButtons->transform()->Find("btnShare")->gameObject();
    uploader->btnCapture = roomButtons->transform()->Find("btnCapture")->gameObject();

    // The screen switcher's panels.
    shell->_panelStart = start;
    shell->_panelCurrencyUi = currencyPanel;
    shell->_panelParaCaptura = capture;
    shell->_btnBorrar = trash;
    shell->_btnVolver = back;
    shell->_panelContainerChar = listPanel;
    shell->_panelPartesMulti = roomPanel;
    shell->botonesMulti = roomButtons;
    shell->_ScrollEscena = roomOptions->transform()->parent()->gameObject();
    shell->_ScrollPersonajesEditarRoom = roomChoice->transform()->parent()->gameObject();
    shell->_panelPartesEditor = editorPanel;
    shell->botonesEditor = editorButtons;
    shell->botonesColor = colourButtons;
    shell->personaje = editorRig;
    shell->personajes = personajes;
    shell->_panelConfirmar = confirmar;
    shell->_panelConfirmacion = confirmacion;
    shell->contenedorEditor = editorOptions;
    shell->contenedorEscena = roomOptions;
    shell->contenedorPersonajesEditor = charList;
    shell->contenedorPersonajesEscena = roomChoice;

    // The editor controller's references.
    cj->uploader = uploader;
    cj->controlFondo = controlFondo;
    cj->inputNombre = input;
    cj->btnRename = rename;
    cj->btnConfirmar = confirmObject->GetComponent<engine::ui::Button>();
    cj->botones = editorButtons;
    cj->ObjetosDrag = stickers;
    cj->menuEscena = roomButtons;
    return start;
}

}  // namespace content::scenes
