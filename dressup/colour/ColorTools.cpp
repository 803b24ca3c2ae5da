/*
 * Paints editor layers by writing the colour of their Image components, and keeps the picker's
 * preview, the palette swatches and the stored palette together. The picker starts from a gradient
 * sample kept in colorActual; the position and slider handlers each recompute a preview from it,
 * and addColor turns that preview into a swatch and a stored record. A tapped swatch then paints
 * the layer of the current category or, for a normal swatch while the picker is open, deletes
 * itself. The opacity code finds its target from the open panel's name and the two layer toggles.
 */
#include "dressup/colour/ColorTools.h"

#include <algorithm>

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/colour/ColorMath.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/rig/moverCapa.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::GameObject;
using engine::ui::Image;

namespace {

// Null when no moverCapa is registered. ImagenDe, Hijo and Pintar accept null in turn, so lookups
// can be nested without checks between them.
GameObject* Capa(std::string_view nombre) {
    moverCapa* capas = moverCapa::Instance();
    return capas ? capas->obtenerItem(nombre) : nullptr;
}

Image* ImagenDe(GameObject* object) {
    return object ? object->GetComponent<Image>() : nullptr;
}

GameObject* Hijo(GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

void Pintar(GameObject* object, const engine::Color& color) {
    if (Image* image = ImagenDe(object)) image->color = color;
}

// A missing image counts as blank, so a false result also guarantees that the pointer isn't null.
bool Blanco(Image* image) {
    return !image || !image->sprite || image->sprite->name == "mascara";
}

bool PickerAbierto() {
    return GameObject::FindWithTag("ColorPicker") != nullptr;
}

bool EsMano(std::string_view categoria) {
    return categoria == "manos" || categoria == "manoD" || categoria == "manoI";
}

// The hand's sub-images: "_0" the first, "_1" the second.
void ColorearMano(GameObject* capa, int numCapa, const std::string& categoria,
                  const engine::Color& color) {
    Image* primera = ImagenDe(Hijo(capa, categoria + "_0"));
    Image* segunda = ImagenDe(Hijo(capa, categoria + "_1"));
    // With a blank second image the colour falls back to the first, and the toggles move with it
    // so that they show the layer really painted. When both are blank, neither colours nor toggles
    // change.
    if (Blanco(segunda)) {
        if (Blanco(primera)) return;
        if (auto* capas = SeleccionadorCapa::Instance()) capas->seleccionarPrimeraCapa();
        primera->color = color;
        return;
    }
    if (numCapa == 1)
        segunda->color = color;
    else if (numCapa == 0 && primera)
        primera->color = color;
}

}  // namespace

void colorController::SetTipoColor(int tipo) {
    // Other numbers leave the current type as it was, so the cast yields one of the two
    // enumerators.
    if (tipo == 0 || tipo == 1) tipoColor = static_cast<TipoColor>(tipo);
}

void colorController::PintarPiel(const engine::Color& color) {
    for (const char* capa : {"cuerpo", "manos", "sueter", "orejas"}) Pintar(Capa(capa), color);
}

void colorController::AplicarColor() {
    if (!imgColor) return;
    engine::Color color = imgColor->color;
    // Skin swatches are handled before the picker check, so they paint even while the picker is
    // open, where a normal swatch would be deleted.
    if (tipoColor == TipoColor::Piel) {
        PintarPiel(color);
        return;
    }
    if (PickerAbierto()) {
        BorrarColor();
        return;
    }
    ControlJuego* cj = ControlJuego::cj();
    std::string categoria = cj ? cj->categoriaActual : "";
    // The class test is a substring search: "fondo" stops here and keeps its colour, while "falda"
    // goes on to be painted.
    if (categoria.empty() || CategoriasManager::EsUnaCategoriaNoP(categoria)) return;
    if (categoria == "cuerpo") {
        PintarPiel(color);
    } else if (EsMano(categoria)) {
        ColorearMano(Capa(categoria), 1, categoria, color);
    } else {
        Pintar(Capa(categoria), color);
    }
}

void colorController::BorrarColor() {
    ManejadorDatos::Instance().borrarColor(_colorPanel);
    engine::Object::Destroy(gameObject());
}

void SeleccionadorCapa::Start() {
    if (!Registration::Get()) Registration::Claim(this);
}

// The answer comes from btn1's state and not from numCapa, so it follows the toggle even when
// neither selection method was called.
int SeleccionadorCapa::obtenerNum() {
    SeleccionadorCapa* capas = Registration::Get();
    if (!capas || !capas->btn1) return 0;
    return capas->btn1->isOn() ? 0 : 1;
}

void SeleccionadorCapa::seleccionarPrimeraCapa() {
    numCapa = 0;
    if (btn1) btn1->SetIsOn(true);
    if (btn2) btn2->SetIsOn(false);
}

void SeleccionadorCapa::seleccionarSegundaCapa() {
    numCapa = 1;
    if (btn1) btn1->SetIsOn(false);
    if (btn2) btn2->SetIsOn(true);
}

bool Opacidad::EsDeUnaImagen(std::string_view categoria) {
    static const std::string categoriasCon1 =
        "sticker_cabelloFrente_degradado_cuernos_cachetes_colitas_boca_cuerpo_rubor_brilloI_"
        "brilloD_pupilaI_pupilaD_alaI_alaD_tupe_mechones_base_alas_cejas_fondo_nariz_piso_"
        "muebles_extra_";
    // The search asks whether the list contains the category, so parts of a name match too:
    // "pupila" is found through "pupilaI", and an empty category is found as well.
    return categoriasCon1.find(categoria) != std::string::npos;
}

Image* Opacidad::ObtenerImg() {
    if (PickerAbierto()) return nullptr;
    GameObject* panel = GameObject::FindWithTag("panel");
    // substr(5) throws on a name shorter than five characters, hence the length test. A panel
    // named "panelboca" gives "boca"; a name of exactly five gives an empty category.
    if (!panel || panel->name.size() < 5) return nullptr;
    std::string categoria = panel->name.substr(5);
    int n = SeleccionadorCapa::obtenerNum();
    GameObject* capa = Capa(categoria);
    if (!capa) return nullptr;
    if (EsDeUnaImagen(categoria)) return ImagenDe(capa);
    // These categories keep their first layer on the object itself and the second on a separate
    // object found by name across the scene: "ojoI" with n = 1 gives the image of "ojoI_0".
    if (std::string("cabelloAtras_ojoI_ojoD").find(categoria) != std::string::npos)
        return n == 0 ? ImagenDe(capa) : ImagenDe(GameObject::Find(categoria + "_0"));
    if (EsMano(categoria)) return n == 1 ? ImagenDe(capa) : ImagenDe(Hijo(capa, categoria + "_1"));
    Image* sub = ImagenDe(Hijo(capa, categoria + "_0"));
    if (n == 0) return sub;
    // For the remaining categories the second layer is the object's own image. If that is blank
    // the toggles are switched back to the first layer and the "_0" child is returned, so this
    // lookup can change the selection, and its result may still be null.
    if (!Blanco(ImagenDe(capa))) return ImagenDe(capa);
    if (auto* capas = SeleccionadorCapa::Instance()) capas->seleccionarPrimeraCapa();
    return sub;
}

void Opacidad::cambiarOpacidad(float valor) {
    // The target is looked up on every slider change, so the slider follows a change of panel or
    // layer. Only alpha is written; the colour channels stay as painted.
    Image* image = ObtenerImg();
    if (!image) return;
    activeImg = image;
    image->color.a = valor;
    engine::Log::Info(engine::NumberText::FormatFloat(valor) + " " +
                      dressup::HexText(image->color));
}

void Opacidad::mostrarPanelOpacidad() {
    if (panelOpacidad) panelOpacidad->SetActive(!panelOpacidad->activeSelf());
}

void ColorPickerV::Start() {
    btnColores.clear();
    if (slider_Opacidad) slider_Opacidad->SetValueWithoutNotify(1);
    for (const ColorPanel& record : ManejadorDatos::Instance().ObtenerColores()) {
        // cSelectedPanel ends up holding the type of the last record loaded, which addColor uses
        // until another panel is chosen.
        cSelectedPanel = record.tipoColor;
        ConstruirColor(record);
    }
    if (ManejadorDatos::TomarAvisoPaletaNueva())
        if (ControlJuego* cj = ControlJuego::cj()) cj->AvisarPaletaNueva();
}

void ColorPickerV::OpenPanelColor(int fila) {
    cSelectedPanel = fila;
    if (panel_colorPicker) panel_colorPicker->SetActive(true);
}

void ColorPickerV::CerrarPanelColor() {
    if (panel_colorPicker) panel_colorPicker->SetActive(false);
}

engine::Color ColorPickerV::Preview() const {
    return colorShow ? colorShow->color : engine::Color{0, 0, 0, 0};
}

void ColorPickerV::Mostrar(const engine::Color& color) {
    if (colorShow) colorShow->color = color;
    tryTextColor(color);
}

void ColorPickerV::changeColor(float hx, float hy) {
    if (!gradientImage) return;
    engine::Vector2 size = gradientImage->rectTransform()->size();
    float W = size.x, H = size.y;
    // Texture pixels per rect unit, so any gradient picture size samples the same spot.
    float sx = gradient.width() / std::max(1.0f, W), sy = gradient.height() / std::max(1.0f, H);
    // The handle position counts from the centre, so half the size moves it to a corner origin
    // before scaling. With W = 140 and a picture 280 wide, sx is 2 and hx = 0 gives (0 + 70 + 10)
    // * 2 = 160; hx = 70 gives 300, which PixelAt clamps to 279.
    int column = static_cast<int>((hx + W / 2 + W / 14) * sx);
    int row = static_cast<int>((hy + H / 2 + W / 14) * sy);
    // The bare sample is stored before brightness and saturation are applied, so the slider
    // handlers start from it and their effects don't pile up.
    colorActual = dressup::Through8Bits(dressup::PixelAt(gradient, column, row));
    engine::Color c = colorActual;
    // All zeros means changeOpacidad hasn't run yet, and the sample is shown undimmed. Afterwards
    // alpha is multiplied by 255 and clamped by Through8Bits, so even the smallest non-zero alpha,
    // 1/255, becomes 1.
    if (colorOpaco.r != 0 || colorOpaco.g != 0 || colorOpaco.b != 0 || colorOpaco.a != 0)
        c = {c.r * colorOpaco.r, c.g * colorOpaco.g, c.b * colorOpaco.b, c.a * colorOpaco.a};
    c = dressup::Through8Bits(c);
    float h, s, v;
    dressup::ToHsv(c, h, s, v);
    // The shifted saturation may leave 0..1, for example 0.8 + 0.5 = 1.3. FromHsv doesn't clamp
    // it, so Through8Bits has to bring the channels back into range.
    Mostrar(dressup::Through8Bits(dressup::FromHsv(h, s + saturacion, v, c.a)));
}

void ColorPickerV::changeSaturation(float v) {
    float h, s, b;
    dressup::ToHsv(colorActual, h, s, b);
    old_s = s;
    saturacion = v;
    // The shift is added to the sample's own saturation, not to the last result: for a sample at
    // 0.4, moving the slider to 0.1 and then 0.2 gives 0.5 and then 0.6.
    engine::Color c = dressup::FromHsv(h, s + v, b, colorActual.a);
    if (colorOpaco.r != 0 || colorOpaco.g != 0 || colorOpaco.b != 0)
        c = {c.r * colorOpaco.r, c.g * colorOpaco.g, c.b * colorOpaco.b, c.a};
    Mostrar(c);
}

void ColorPickerV::changeOpacidad(float v) {
    // The slider scales red, green and blue rather than alpha, so it darkens the colour: at 0.5 a
    // channel of 0.6 becomes about 0.3. The factors are kept for later gradient samples.
    colorOpaco = {v, v, v, 255};
    engine::Color c = dressup::Through8Bits(
        {colorActual.r * v, colorActual.g * v, colorActual.b * v, colorActual.a * 255});
    float h, s, b;
    dressup::ToHsv(c, h, s, b);
    float shift = slider_sat ? slider_sat->value() : 0;
    Mostrar(dressup::Through8Bits(dressup::FromHsv(h, s + shift, b, c.a)));
}

void ColorPickerV::tryTextColor() {
    if (!inputColor) return;
    // The field holds the digits without "#", so "f00" is parsed as "#f00". A valid text changes
    // only the preview; colorActual keeps the gradient sample, and the next slider move starts
    // from that again.
    auto parsed = dressup::ParseHtmlColor("#" + inputColor->text());
    if (!parsed) {
        if (textformat) textformat->text = "INCORRECT FORMAT";
        return;
    }
    if (colorShow) colorShow->color = *parsed;
    if (textformat) textformat->text.clear();
}

void ColorPickerV::tryTextColor(const engine::Color& color) {
    // Set without notifying, so that showing a computed colour isn't taken for typed input.
    if (inputColor) inputColor->SetTextWithoutNotify(dressup::HexText(color));
}

void ColorPickerV::ConstruirColor(const ColorPanel& record) {
    // A type outside the two rows goes to the nearest one: -1 to row 0, 7 to row 1.
    int fila = std::clamp(record.tipoColor, 0, 1);
    GameObject* row = panel_color[fila].get();
    if (!row || !plantillaColor) return;
    GameObject* swatch = plantillaColor(row);
    auto* image = swatch->GetComponent<Image>();
    if (image) image->color = record.color;
    if (auto* control = swatch->GetComponent<colorController>()) {
        control->imgColor = image;
        control->SetTipoColor(record.tipoColor);
        control->_colorPanel = record;
    }
    // Each new swatch goes behind the row's first two children and ahead of the older swatches, so
    // the newest comes first.
    swatch->transform()->SetSiblingIndex(2);
    // The grid's count grows with each swatch and borrarColor lowers it again; the two must stay
    // paired.
    if (auto* grid = row->GetComponent<engine::ui::GridLayoutGroup>()) grid->constraintCount++;
    btnColores.emplace_back(image);
    if (panelColores && plantillaBorrar)
        if (auto* borrar = ImagenDe(plantillaBorrar(panelColores.get())))
            borrar->color = record.color;
}

void ColorPickerV::addColor() {
    // changeSaturation can leave unrounded or out-of-range channels in the preview, so the colour
    // is brought to 8-bit steps before it is shown and stored.
    ColorPanel record(dressup::Through8Bits(Preview()), cSelectedPanel);
    ConstruirColor(record);
    bool guardado = ManejadorDatos::Instance().agregarColor(record);
    ControlJuego* cj = ControlJuego::cj();
    // The notice is taken before cj is tested, so it is consumed even when there is nobody to show
    // it.
    if (ManejadorDatos::TomarAvisoPaletaNueva() && cj) cj->AvisarPaletaNueva();
    if (cj) cj->AvisarSiNoSeGuardo(guardado);
}

void ColorPickerV::borrarColor(const engine::Color& color) {
    // Channels are compared exactly and the first match wins, so of two swatches with equal
    // colours the one added earlier goes. Entries can be null, hence the test before reading.
    auto found = std::find_if(btnColores.begin(), btnColores.end(), [&](const auto& image) {
        return image && image->color.r == color.r && image->color.g == color.g &&
               image->color.b == color.b && image->color.a == color.a;
    });
    if (found == btnColores.end()) return;
    // The object is fetched before the erase, which invalidates the iterator.
    GameObject* swatch = (*found)->gameObject();
    btnColores.erase(found);
    ColorPanel record;
    if (auto* control = swatch->GetComponent<colorController>()) record = control->_colorPanel;
    int fila = record.tipoColor == 1 ? 1 : 0;
    if (GameObject* row = panel_color[fila].get())
        if (auto* grid = row->GetComponent<engine::ui::GridLayoutGroup>()) grid->constraintCount--;
    engine::Object::Destroy(swatch);
    ManejadorDatos::Instance().borrarColor(record);
}

void DragColor::Mover(engine::Vector2 screen) {
    if (!picker || !picker->gradientImage || !picker->handle) return;
    engine::Vector2 local;
    auto* area = picker->gradientImage->rectTransform();
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, nullptr,
                                                                              local))
        return;
    engine::Vector2 size = area->size();
    // The clamp and changeColor both take the local origin as the gradient's centre. On a gradient
    // 140 wide, a drag to x = 90 is held at 70, so the handle slides along the edge.
    local.x = std::clamp(local.x, -size.x / 2, size.x / 2);
    local.y = std::clamp(local.y, -size.y / 2, size.y / 2);
    picker->handle->transform()->localPosition = {local.x, local.y, -1};
    picker->changeColor(local.x, local.y);
}

void DragColor::OnPointerDown(engine::ui::PointerEventData& eventData) {
    Mover(eventData.position);
}

void DragColor::OnDrag(engine::ui::PointerEventData& eventData) {
    Mover(eventData.position);
}

void BorrarColor::borrarColor() {
    auto* tinte = GetComponent<Image>();
    if (!tinte) return;
    if (GameObject* holder = GameObject::Find("colorPickerHandler"))
        if (auto* picker = holder->GetComponent<ColorPickerV>()) picker->borrarColor(tinte->color);
    // The button goes away even when no picker or matching swatch was found.
    engine::Object::Destroy(gameObject());
}

std::string ExampleColorReceiver::Categoria() {
    GameObject* panel = GameObject::FindWithTag("panel");
    if (!panel || panel->name.size() < 5) return "";
    return panel->name.substr(5);
}

void ExampleColorReceiver::Tenir(const std::string& nombre, const engine::Color& tinte) {
    if (nombre.empty()) return;
    if (GameObject* objeto = GameObject::Find(nombre))
        if (auto* image = objeto->GetComponent<Image>()) image->color = tinte;
}

void ExampleColorReceiver::OnColorChange(const ColorHSV& hsv) {
    color = dressup::FromHsv(hsv.h, hsv.s, hsv.v, hsv.a);
    Tenir(Categoria(), color);
}

void ExampleColorReceiver::AplicarColor() {
    std::string categoria = Categoria();
    // Repaints with the colour stored by the last OnColorChange, or white before the first. The
    // eyes are redirected here, while OnColorChange uses the category name unchanged.
    Tenir(categoria == "ojos" ? "pupila" : categoria, color);
}
