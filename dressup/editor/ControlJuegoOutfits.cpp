// The prepared outfits: the default one, the example character and a random one.

#include <utility>

#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ColorList.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/ItemText.h"
#include "dressup/rig/ControlFondo.h"
#include "dressup/rig/ZoomPersonaje.h"
#include "dressup/rig/moverCapa.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "services/localisation/IdiomaController.h"

using engine::GameObject;

namespace {

// A row with "mascara" empties its layer instead of leaving it alone. A category without a row is
// not touched by the loop in reestablecerPersonaje, so a new wearable needs a row here to be
// cleared.
constexpr std::pair<const char*, const char*> kDefault[] = {
    {"ojos", "ojos_1"},
    {"boca", "boca_0"},
    {"blush", "blush_0"},
    {"cejas", "cejas_1"},
    {"cabelloFrente", "cabelloFrente_0"},
    {"cuernos", "mascara"},
    {"cabelloAtras", "mascara"},
    {"colitas", "mascara"},
    {"collar", "mascara"},
    {"aretes", "mascara"},
    {"lentes", "mascara"},
    {"gorro", "mascara"},
    {"camiseta", "mascara"},
    {"falda", "mascara"},
    {"pantalon", "mascara"},
    {"vestido", "mascara"},
    {"sueter", "mascara"},
    {"calcetines", "mascara"},
    {"zapatos", "mascara"},
    {"alas", "mascara"},
    {"bolsa", "mascara"},
};

// Has no row for "cuernos": colocarPemsa applies kDefault first, and that already blanks it.
constexpr std::pair<const char*, const char*> kPemsa[] = {
    {"ojos", "ojos_1"},
    {"boca", "boca_0"},
    {"blush", "blush_1"},
    {"cejas", "cejas_36"},
    {"cabelloFrente", "cabelloFrente_0"},
    {"cabelloAtras", "mascara"},
    {"colitas", "mascara"},
    {"collar", "mascara"},
    {"aretes", "mascara"},
    {"lentes", "mascara"},
    {"gorro", "mascara"},
    {"camiseta", "mascara"},
    {"falda", "mascara"},
    {"pantalon", "mascara"},
    {"vestido", "mascara"},
    {"sueter", "mascara"},
    {"calcetines", "mascara"},
    {"zapatos", "mascara"},
    {"alas", "mascara"},
    {"bolsa", "mascara"},
};

const engine::Color kPielInicial{253 / 255.0f, 237 / 255.0f, 223 / 255.0f, 1};
const engine::Color kPeloEjemplo{255 / 255.0f, 133 / 255.0f, 208 / 255.0f, 1};
// Taken as they stand: drawn white, and a later snapshot stores these values.
const engine::Color kColorReset{255, 255, 255, 1};

// Scales 0..255 channels to 0..1, so 255 becomes 1.0 and 51 becomes 0.2.
engine::Color DeBytes(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Does nothing when the rig, the layer or its Image is absent, so callers can list layers without
// checking them.
void Colorear(const std::string& capa, const engine::Color& color) {
    moverCapa* capas = moverCapa::Instance();
    GameObject* object = capas ? capas->obtenerItem(capa) : nullptr;
    if (auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr)
        image->color = color;
}

// Both ends are included: 0 and 17 give 18 possible results. a must not be greater than b.
int Entre(std::mt19937& random, int a, int b) {
    return std::uniform_int_distribution<int>(a, b)(random);
}

}  // namespace

void ControlJuego::ResetColoresYPosiciones(bool conSueter0) {
    moverCapa* capas = moverCapa::Instance();
    if (!capas) return;
    for (const std::string& categoria : CategoriasManager::Wearable()) {
        auto inicial = pInicial.find(categoria);
        // A category with no recorded start position is skipped whole: its colour stays too, and
        // so does that of "sueter_0" when the category is "sueter".
        if (inicial == pInicial.end()) continue;
        if (GameObject* capa = capas->obtenerItem(categoria)) {
            capa->transform()->localPosition = inicial->second;
            Colorear(categoria, kColorReset);
        }
        // "sueter_0" is a second layer of the same category with its own colour, so the loop would
        // not reach it through the category name.
        if (conSueter0 && categoria == "sueter") Colorear("sueter_0", kColorReset);
    }
}

void ControlJuego::LimpiarTextos() {
    personaje.name.reset();
    personaje.gustos.reset();
    personaje.disgustos.reset();
    personaje.edad.reset();
    personaje.resumen.reset();
}

// Clears the outfit in memory as well as on screen. As the name is cleared too, the next "save" in
// cambioMenu asks for one instead of offering to overwrite the last character.
void ControlJuego::reestablecerPersonaje() {
    if (moverCapa* capas = moverCapa::Instance()) capas->ReestablecerCapas();
    for (const auto& [categoria, item] : kDefault) ponerItem(categoria, item, false);
    personaje.elementos.emplace();
    ResetColoresYPosiciones(true);
    LimpiarTextos();
    // Must follow ResetColoresYPosiciones, which would overwrite the skin tone of any of these
    // layers that is also a wearable category.
    for (const char* capa : {"cuerpo", "manos", "orejas"}) Colorear(capa, kPielInicial);
    colocarObjetoDragrable({});
    if (ZoomPersonaje* zoom = ZoomPersonaje::instance()) zoom->PersonajeCuerpo();
}

void ControlJuego::colocarPemsa() {
    // Starting from the default outfit makes the result independent of what was worn before; only
    // then are the example's own rows laid over it.
    reestablecerPersonaje();
    for (const auto& [categoria, item] : kPemsa) ponerItem(categoria, item, false);
    personaje.elementos.emplace();
    ResetColoresYPosiciones(false);
    LimpiarTextos();
    // The reset above has just set "sueter" to kColorReset, so the skin tone has to be put back
    // after it. "sueter_0" keeps its colour, because the reset was called with false.
    for (const char* capa : {"cuerpo", "manos", "sueter"}) Colorear(capa, kPielInicial);
    for (const char* capa : {"cabelloFrente", "colitas"}) Colorear(capa, kPeloEjemplo);
    colocarObjetoDragrable({});
    if (ZoomPersonaje* zoom = ZoomPersonaje::instance()) zoom->PersonajeCuerpo();
}

// Dresses the default character with random items by building one long text of categories to leave
// out, then filling every wearable category not found in it.
void ControlJuego::generadorRandomDos() {
    reestablecerPersonaje();
    bool camiseta = Entre(random_, 0, 1) == 0;
    std::string exclusion =
        "orejas_bolsa_manos_animal_letras_extra_fondo_base_comida_texto_fondo_manoI_manoD_nariz_"
        "lentes_cuernos_alas_manos_cuerpo";
    exclusion += camiseta ? "faldilla_vestido" : "pantalon_faldaCorta";
    std::string prefijo;
    for (const char* pieza :
         {"_gorro", "_colitas", "_sueter", "_mangaI_mangaD", "_collar", "_bufanda"})
        if (Entre(random_, 1, 99) > 50) prefijo += pieza;
    if (!camiseta && Entre(random_, 1, 99) > 50) prefijo += "_faldilla";
    std::string abajo;
    if (camiseta) {
        // Leaves one kind of lower garment open: both skirts are excluded half the time, and each
        // of the other two pairs a quarter of the time. Only the pair without "faldaCorta"
        // excludes socks as well.
        if (Entre(random_, 1, 2) == 1)
            abajo = "_faldaLarga_faldaCorta";
        else
            abajo = Entre(random_, 0, 1) == 0 ? "_pantalon_faldaCorta" : "_faldaLarga_pantalon";
        if (!dressup::Contains(abajo, "faldaCorta")) abajo += "_calcetines_";
    }
    std::string completa = prefijo + exclusion + abajo;
    const auto& pelos = ColorList::coloresCompletos();
    // One hair colour is drawn before the loop so that all hair layers and the eyebrows match. The
    // list must not be empty, or the range would run from 0 to -1.
    engine::Color pelo = DeBytes(pelos[Entre(random_, 0, static_cast<int>(pelos.size()) - 1)]);
    // Item numbers come from a generator seeded on each call, so they don't follow the sequence of
    // random_, which decides the categories and colours.
    std::mt19937 indices{std::random_device{}()};
    for (const std::string& categoria : CategoriasManager::Wearable()) {
        // This is a substring test, so a category is also skipped when its name is part of a
        // longer one: "falda" is excluded by "faldaCorta".
        if (dressup::Contains(completa, categoria)) continue;
        ponerItem(categoria, categoria + "_" + std::to_string(Entre(indices, 0, 17)), false);
        if (categoria == "cabelloFrente" || categoria == "cabelloAtras" || categoria == "colitas" ||
            categoria == "cejas")
            Colorear(categoria, pelo);
    }
    const auto& pieles = ColorList::coloresPiel();
    engine::Color piel = DeBytes(pieles[Entre(random_, 0, static_cast<int>(pieles.size()) - 1)]);
    // Replaces the initial skin tone set by reestablecerPersonaje. All four layers take the same
    // colour so that no seam shows between them.
    for (const char* capa : {"cuerpo", "manos", "sueter", "orejas"}) Colorear(capa, piel);
}

void ControlJuego::CrearNuevoPersonaje() {
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance()) {
        shell->verEditorMulti("editor");
        PrepararPanelesEditor();
        reestablecerPersonaje();
        if (GameObject* contenedor = shell->contenedorEditor.get())
            if (engine::Transform* scroll = contenedor->transform()->parent())
                scroll->gameObject()->SetActive(false);
    } else {
        reestablecerPersonaje();
    }
    if (controlFondo) controlFondo->OcultarFondo();
}

void ControlJuego::CrearPersonajeEjemplo() {
    CrearNuevoPersonaje();
    // CrearNuevoPersonaje is called for its switch to the editor and the hidden backdrop; its
    // default outfit is then reset again by colocarPemsa.
    colocarPemsa();
}

void ControlJuego::RestRandomPersonaje(const std::string& tipo) {
    if (btnRename) btnRename->SetActive(false);
    if (inputNombre) inputNombre->gameObject()->SetActive(false);
    IdiomaController* idioma = IdiomaController::instance();
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance(); shell && idioma)
        shell->abrirConfirmar(idioma->idiomaActual.CONFIRMATION_PANEL(0),
                              idioma->idiomaActual.CONFIRMATION_PANEL(1));
    // tipo is captured by value because the action runs later, when the caller's string may be
    // gone.
    ConfirmarCon([this, tipo] { restrandom(tipo); });
}

void ControlJuego::restrandom(const std::string& tipo) {
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance(); shell && shell->PanelConfirmar())
        shell->PanelConfirmar()->SetActive(false);
    // Anything other than "rest" gives a random outfit.
    if (tipo == "rest")
        reestablecerPersonaje();
    else
        generadorRandomDos();
}
