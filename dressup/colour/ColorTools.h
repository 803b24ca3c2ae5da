#pragma once
// The editor's colour tools: swatches that paint the current layer (skin
// swatches paint the whole skin), the custom picker sampling a gradient
// picture with saturation and brightness sliders and a typed hex text, the
// saved palette built back into swatches, and the opacity slider with its two
// layer toggles.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/records/ColorPanel.h"
#include "engine/core/Math.h"
#include "engine/image/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

class colorController : public engine::Component {
    ENGINE_COMPONENT("colorController")
public:
    enum class TipoColor { Normal = 0, Piel = 1 };

    engine::Ref<engine::ui::Image> imgColor;
    ColorPanel _colorPanel;
    TipoColor tipoColor = TipoColor::Normal;

    const ColorPanel& ColorPanelC() const { return _colorPanel; }
    int GetTipoColor() const { return static_cast<int>(tipoColor); }
    void SetTipoColor(int tipo);
    void AplicarColor();
    void BorrarColor();

    // Paints body, hands, the sweater's skin part and ears.
    static void PintarPiel(const engine::Color& color);
};

class SeleccionadorCapa : public engine::Component {
    ENGINE_COMPONENT("SeleccionadorCapa")
public:
    engine::Ref<engine::ui::Toggle> btn1;
    engine::Ref<engine::ui::Toggle> btn2;
    int numCapa = 0;

    static SeleccionadorCapa* Instance() { return Registration::Get(); }
    // 0 while the first toggle is on or there is none, else 1.
    static int obtenerNum();
    void seleccionarPrimeraCapa();
    void seleccionarSegundaCapa();

protected:
    void Start() override;

private:
    using Registration = engine::SceneInstance<SeleccionadorCapa, engine::Wins::First>;
};

class Opacidad : public engine::Component {
    ENGINE_COMPONENT("Opacidad")
public:
    engine::Ref<engine::GameObject> panelOpacidad;
    engine::Ref<engine::ui::Slider> slider_Opacidad;
    engine::Ref<engine::ui::Image> activeImg;

    static bool EsDeUnaImagen(std::string_view categoria);
    void cambiarOpacidad(float valor);
    void mostrarPanelOpacidad();
    // The image the slider changes; none while the picker is open or no panel is.
    static engine::ui::Image* ObtenerImg();
};

class ColorPickerV : public engine::Component {
    ENGINE_COMPONENT("ColorPickerV")
public:
    static constexpr int NORMAL = 0;
    static constexpr int PIEL = 1;
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    engine::Ref<engine::ui::Image> colorShow;
    engine::Ref<engine::GameObject> panel_colorPicker;
    std::array<engine::Ref<engine::GameObject>, 2> panel_color;
    engine::Ref<engine::GameObject> panelColores;
    Template plantillaColor;
    Template plantillaBorrar;
    engine::Ref<engine::ui::Slider> slider_sat;
    engine::Ref<engine::ui::Slider> slider_Opacidad;
    engine::Ref<engine::ui::InputField> inputColor;
    engine::Ref<engine::ui::Text> textformat;
    std::vector<engine::Ref<engine::ui::Image>> btnColores;
    int cSelectedPanel = NORMAL;

    // The gradient sampled, read on the CPU, and the handle moved over it.
    engine::Image gradient;
    engine::Ref<engine::ui::Image> gradientImage;
    engine::Ref<engine::GameObject> handle;
    engine::Color colorActual{1, 1, 1, 1};
    engine::Color colorOpaco{0, 0, 0, 0};
    float saturacion = 0;
    float old_s = 0;

    void OpenPanelColor(int fila);
    void SetCurrentPanel(int fila) { cSelectedPanel = fila; }
    void CerrarPanelColor();
    // Samples the gradient under the handle's local position (hx, hy).
    void changeColor(float hx, float hy);
    void changeSaturation(float v);
    void changeOpacidad(float v);
    void tryTextColor();
    void tryTextColor(const engine::Color& color);
    void addColor();
    void borrarColor(const engine::Color& color);
    engine::Color Preview() const;

protected:
    void Start() override;

private:
    void Mostrar(const engine::Color& color);
    void ConstruirColor(const ColorPanel& record);
};

// The handle's touch: a press or drag on the gradient moves the handle there
// (kept on the gradient) and samples the colour under it.
class DragColor : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IDragHandler {
    ENGINE_COMPONENT("DragColor")
public:
    ColorPickerV* picker = nullptr;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;

private:
    void Mover(engine::Vector2 screen);
};

// The deletion button of a saved swatch: tinted with the swatch's colour, it
// deletes that swatch (and its saved record) and then itself.
class BorrarColor : public engine::Component {
    ENGINE_COMPONENT("BorrarColor")
public:
    void borrarColor();
};

// A colour as a hue, saturation, brightness and alpha picker widget gives it (each 0..1).
struct ColorHSV {
    float h = 0, s = 0, v = 0, a = 1;
};

// Applies a colour from a hue and brightness picker widget to the current
// layer (the eyes' colour goes to the pupil).
class ExampleColorReceiver : public engine::Component {
    ENGINE_COMPONENT("ExampleColorReceiver")
public:
    engine::Color color{1, 1, 1, 1};

    void OnColorChange(const ColorHSV& hsv);
    void AplicarColor();

private:
    // The open category: the name of the "panel"-tagged object without its first 5 characters.
    static std::string Categoria();
    static void Tenir(const std::string& nombre, const engine::Color& tinte);
};
