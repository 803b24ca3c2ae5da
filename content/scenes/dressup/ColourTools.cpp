// The colour tools: swatches, the picker and the opacity slider.

#include <string>

#include "content/prefabs/UiParts.h"
#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/colour/ColorTools.h"
#include "dressup/colour/SkinColorController.h"
#include "dressup/editor/ColorList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::scenes::dressup {

// Builds the colour strip beside the character and the picker panel it opens, and returns the
// strip hidden. The strip holds a row of normal swatches, a row of skin swatches, the opacity
// slider and the buttons that lead to the picker and the skin row. The picker's widgets are
// created first and stored in ColorPickerV, whose methods then react to the sliders, the text
// field and the buttons. The controllers are created without a parent, so hiding the strip or the
// picker panel doesn't deactivate them.
GameObject* BuildColourTools(engine::Scene& scene, GameObject* canvas) {
    GameObject* tools = UiParts::Box(scene, "BotonesColor", canvas, {-430, -330}, {200, 440});
    GameObject* normal = SwatchRow(scene, "FilaColores", tools, {0, 120}, 4);
    GameObject* skin = SwatchRow(scene, "FilaPiel", tools, {0, 50}, 6);
    // The skin row starts hidden, so only the normal swatches are active within the strip;
    // SkinColorController gets this row further down as its panel.
    skin->SetActive(false);
    const engine::Color kPresets[] = {{0.35f, 0.2f, 0.1f, 1},
                                      {0.95f, 0.8f, 0.3f, 1},
                                      {0.9f, 0.3f, 0.5f, 1},
                                      {0.3f, 0.5f, 0.9f, 1}};
    for (const engine::Color& preset : kPresets)
        Swatch(normal)->GetComponent<engine::ui::Image>()->color = preset;
    for (const Color32& piel : ColorList::coloresPiel()) {
        GameObject* swatch = Swatch(skin);
        // The skin list stores channels as whole numbers up to 255, while the image wants 0 to 1.
        // Dividing by 255.0f keeps the fraction: 128 becomes about 0.502, where a whole-number
        // division would give 0. Alpha is fixed at 1.
        swatch->GetComponent<engine::ui::Image>()->color = {piel.r / 255.0f, piel.g / 255.0f,
                                                            piel.b / 255.0f, 1};
        // This sets the skin swatches apart from the normal ones, which keep the type Swatch gave
        // them.
        swatch->GetComponent<colorController>()->SetTipoColor(1);
    }

    // The custom picker, tagged while it shows.
    GameObject* pickerPanel = Panel(scene, "PanelColorPicker", canvas, {0, 100}, {800, 1000});
    pickerPanel->tag = "ColorPicker";
    auto* picker = scene.CreateObject("colorPickerHandler")->AddComponent<ColorPickerV>();
    picker->panel_colorPicker = pickerPanel;
    // The order counts for code that picks a row by index: 0 is the normal row and 1 the skin row.
    picker->panel_color = {normal, skin};
    GameObject* gradientObject =
        UiParts::Box(scene, "Gradiente", pickerPanel, {0, 200}, {400, 400});
    // The picture is made for 400, and the box and the sprite's rectangle are also 400 by 400, so
    // a point in the box matches a pixel of the picture one to one. Change these sizes together.
    // The picker keeps the picture itself as well as the image that displays it.
    picker->gradient = GradientPicture(400);
    auto* gradientImage = UiParts::Picture(gradientObject, kWhite, true);
    auto texture = engine::render::SpriteLibrary::TextureFromImage(picker->gradient, "gradiente");
    gradientImage->sprite = engine::ui::Sprite::Create(texture, {0, 0, 400, 400});
    picker->gradientImage = gradientImage;
    gradientObject->AddComponent<DragColor>()->picker = picker;
    // The handle is a child of the gradient, so its position is measured within the gradient and
    // not within the panel.
    GameObject* handle = UiParts::Box(scene, "colorPickerHandle", gradientObject, {0, 0}, {40, 40});
    UiParts::Picture(handle, {1, 1, 1, 0.8f});
    picker->handle = handle;
    picker->colorShow = UiParts::Picture(
        UiParts::Box(scene, "Preview", pickerPanel, {-300, -100}, {120, 120}), kWhite);
    // Saturation runs from -1 to 1 and starts at 0, in the middle, so it can go either way. The
    // second slider runs from 0 to 1 and starts at the top.
    picker->slider_sat = SliderIn(scene, "Saturacion", pickerPanel, {90, -60}, -1, 1, 0);
    picker->slider_Opacidad = SliderIn(scene, "Brillo", pickerPanel, {90, -140}, 0, 1, 1);
    // The listeners are added only after the sliders have their ranges and starting values, so
    // building the panel doesn't call changeSaturation or changeOpacidad.
    picker->slider_sat->onValueChanged.AddPersistentListener(
        picker->Lifetime(), [picker](float v) { picker->changeSaturation(v); });
    picker->slider_Opacidad->onValueChanged.AddPersistentListener(
        picker->Lifetime(), [picker](float v) { picker->changeOpacidad(v); });
    GameObject* hex = UiParts::Box(scene, "InputColor", pickerPanel, {-60, -240}, {360, 90});
    UiParts::Picture(hex, UiParts::kLight, true);
    picker->inputColor = hex->AddComponent<engine::ui::InputField>();
    picker->inputColor->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", hex), "", 40);
    // Listening to the end of the edit, not to each change, keeps a half-typed colour from being
    // tried. The lambda ignores the text it is given; tryTextColor takes no argument.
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
    // With control and expansion off, the buttons keep their own width of 56. With the spacing of
    // 8, eleven take 11 * 56 + 10 * 8 = 696 of the row's 700, while a twelfth would need 760.
    deletionRow->childControlWidth = deletionRow->childControlHeight = false;
    deletionRow->childForceExpandWidth = deletionRow->childForceExpandHeight = false;
    picker->panelColores = deletions;
    // Each saved colour's deletion button: a swatch of that colour marked with an X.
    picker->plantillaBorrar = [](GameObject* parent) {
        engine::Scene& s = *parent->scene();
        GameObject* borrar = UiParts::Box(s, "BorrarColor", parent, {0, 0}, {56, 56});
        auto* button = UiParts::Button(borrar, kWhite);
        // Each deletion button carries its own BorrarColor, and its click is bound to that
        // component, so pressing one X reaches only that button's component.
        auto* control = borrar->AddComponent<BorrarColor>();
        UiParts::Label(UiParts::Fill(s, "Label", borrar), "X", 36);
        button->onClick.AddPersistentListener(control->Lifetime(),
                                              [control] { control->borrarColor(); });
        return borrar;
    };
    pickerPanel->SetActive(false);

    // This button sits in the strip, outside the picker panel, so it can be pressed while the
    // panel is closed.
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
    // The controller gets the button's own image, so the starting sprite set next appears on the
    // button itself.
    skinButton->myimage = skinObject->GetComponent<engine::ui::Image>();
    skinButton->myimage->sprite = UiParts::Sprite("Sprites/botones/btnSkinColor_0");

    // Opacity, with the two layer toggles.
    auto* opacity = scene.CreateObject("Opacidad")->AddComponent<Opacidad>();
    opacity->slider_Opacidad = SliderIn(scene, "SliderOpacidad", tools, {0, -30}, 0, 1, 1);
    // The slider is narrowed to 190 so that it fits the strip, which is 200 wide.
    engine::ui::RectTransform::Of(opacity->slider_Opacidad->gameObject())->SetSizeDelta({190, 50});
    opacity->slider_Opacidad->onValueChanged.AddPersistentListener(
        opacity->Lifetime(), [opacity](float v) { opacity->cambiarOpacidad(v); });
    scene.CreateObject("SeleccionadorCapa")->AddComponent<SeleccionadorCapa>();
    tools->SetActive(false);
    return tools;
}

}  // namespace content::scenes::dressup
