// The pieces the editor's panels are made of.

#include <algorithm>
#include <string>

#include "content/prefabs/UiParts.h"
#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/colour/ColorMath.h"
#include "dressup/colour/ColorTools.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/ui/ItemFrame.h"
#include "engine/anim/Animator.h"
#include "engine/image/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::scenes::dressup {

// Drawn as nothing, so a layer wearing nothing never shows as a bare rectangle,
// whether or not the art lists a blank picture.
SpritePtr BlankSprite() {
    if (SpritePtr listed = UiParts::Sprite("Sprites/botones/mascara")) return listed;
    engine::Image clear(4, 4);
    auto texture = engine::render::SpriteLibrary::TextureFromImage(clear, "mascara");
    auto sprite = engine::ui::Sprite::Create(texture, {0, 0, 4, 4});
    sprite->name = "mascara";
    return sprite;
}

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
                   std::function<void()> onClick, engine::Color colour) {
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
                  Vector2 size, engine::Color colour) {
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
    // The slot the item sits on; the pool puts it back on a free item's button when it is
    // reused, and a shop item keeps it.
    UiParts::Picture(root, UiParts::kLight)->sprite =
        UiParts::Sprite("Sprites/botones/btnElementoFondo");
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
            engine::Color c = ::dressup::FromHsv(static_cast<float>(x) / size, 1,
                                                 1 - static_cast<float>(y) / size);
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

}  // namespace content::scenes::dressup
