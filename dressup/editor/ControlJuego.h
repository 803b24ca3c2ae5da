#pragma once
// The dress-up scene's editor: restores the room and splits the catalogue on
// its first frame, fills a category's option panel with one button per item,
// wears the tapped item on the character rig, takes a character's snapshot
// and saves, lists, loads and deletes characters, and puts on the prepared
// outfits. One per scene, reachable as ControlJuego::cj(); the scene
// builder sets the references the other objects of the scene provide.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/neighbours/ControlJuego.h"
#include "data/records/ItemIndividual.h"
#include "data/records/ObjetoDragable.h"
#include "data/records/Personaje.h"
#include "data/records/Personajes.h"
#include "dressup/editor/ControlJuegoItems.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class InputField;
class Image;
}  // namespace engine::ui

class ControlFondo;
class ManejadorDatos;
class PNGUploader;
class ReferenciasGraficasManager;

namespace engine::render {
class PicturePrefetch;
}

class ControlJuego : public engine::Component, public ControlJuegoBase, public ControlJuegoItems {
    ENGINE_COMPONENT("ControlJuego")
public:
    enum class TipoItem {
        Comprado = 0,
        DisponibleEnTienda = 1,
        Gratis = 2,
        BloqueadoTienda = 3,
        Mundo = 4
    };
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;
    using Stickers = std::vector<std::shared_ptr<ObjetoDragable>>;

    static constexpr const char* NEW_CHARACTER = "Character_Saved";
    static constexpr const char* EDITED_CHARACTER = "Character_Edited";
    static constexpr const char* kWorldItemToast = "Play the mini game to unlock this item!";
    static constexpr const char* kTutorialToast = "Complete previews step";

    // The editor of the scene being shown; none without one.
    static ControlJuego* cj() { return Registration::Get(); }
    // Initial local position of each movable layer, by category.
    static std::map<std::string, engine::Vector3> pInicial;

    bool isTutorialSecondPart = false;

    // Scene references.
    PNGUploader* uploader = nullptr;
    ControlFondo* controlFondo = nullptr;
    engine::Ref<engine::GameObject> panelMenu;
    engine::Ref<engine::ui::InputField> inputNombre;
    engine::Ref<engine::GameObject> btnRename;
    engine::Ref<engine::ui::Button> btnConfirmar;
    engine::Ref<engine::GameObject> campoPersonaje;
    engine::Ref<engine::GameObject> botones;
    engine::Ref<engine::GameObject> ObjetosDrag;
    // Entries of the editor's and of the room's list of saved characters.
    Template entradaPersonajeEditor;
    Template entradaPersonajeEscena;
    // Frames an option button's picture for its category (the scene knows where
    // each category is drawn on the rig's canvas); none leaves it as it is.
    std::function<void(engine::GameObject* boton, const std::string& categoria)> presentarBoton;
    // The room's character rig, sticker and text box.
    Template plantillaPersonaje;
    Template plantillaSticker;
    Template plantillaTexto;

    // State.
    Personaje personaje;
    std::optional<Personajes> personajeslista;
    Stickers ObjetosD;
    std::vector<std::string> categorias;
    std::vector<ItemIndividual> itemsCompra;
    std::vector<ItemIndividual> itemNoComprados;
    std::vector<ItemIndividual> itemNoCompradosMundo;
    engine::Ref<engine::GameObject> btnCategoriaActual;
    std::string ActivePanel;
    std::string categoriaActual;
    std::string categoriaMerge = "Pet";
    ReferenciasGraficasManager* refGra = nullptr;
    std::string typeCharacterSaved = NEW_CHARACTER;
    engine::Event<> seCambioCategoria;

    // Categories and option buttons.
    void ConstruirPanelCategoria(const std::string& categoria);
    void CambiarItem(const std::string& categoria);
    void ponerItem(const std::string& categoria, const std::string& nombre,
                   bool esPersonajeNoEditor);
    void PoneritemCompra(const ItemIndividual& itm) override;
    void comprarItemIndividual(const ItemIndividual& obj) override;
    engine::Vector3 obtenerPosicionInicial(const std::string& categoria) const;
    void cambioCategoria();
    engine::GameObject* getScrollParentPanel(const std::string& categoria) const;
    int MayorIndiceGatos() const;
    void seDebeOcultarPanelColor(const std::string& nombreCategoria);
    // Nudges the active layer: 0 down, 1 up, anything else back to its initial height.
    void moverItem(int arriba);

    // Characters: snapshot, save, lists, load, delete, leaving the editor.
    void cambioMenu(const std::string& valorReal);
    void renamePersonaje();
    void guardarPersonaje(bool overr);
    void construirPersonaje();
    void cargarPersonajesEnStart();
    void cargarPersonajes();
    void cargarPersonajesParaEscena();
    void cargarPersonaje(const std::string& nombrePersonaje);
    void colocarPersonaje(const Personaje& p);
    void borrarPersonajePantalla(const std::string& nombre);
    void borrarPersonaje(const std::string& nombre);
    void PreguntarSiDeseaCerrar();
    void CerrarEditor();
    void cerrar();
    void DeseleccionarBotonAnterior(bool HayBotonAnterior);
    void capturarImagen();
    void MostrarMenu();
    void CerrarApplicacion();
    void unloadAsset() {}
    void guardarFondo(const std::string& nombre);
    void guardarPiso(const std::string& nombre);
    engine::Color ObtenerColorPielEditor() const;
    void PersonajeGuardadoExitosamente();
    void CapturaGuardadaExitosamente();
    // Passes on what a write of the player's change answered; when it was not
    // stored, tells the player once until a write is stored again (the store
    // keeps the change and writes it when it can).
    bool AvisarSiNoSeGuardo(bool guardado);
    // Tells the player that a damaged colour palette was set aside.
    void AvisarPaletaNueva();
    void rotarObjetoActivo(const std::string& panelActivo);
    static std::string obtenerNombre(const std::string& nombre, const std::string& categoria);

    // Prepared outfits.
    void reestablecerPersonaje();
    void colocarPemsa();
    void generadorRandomDos();
    void CrearNuevoPersonaje();
    void CrearPersonajeEjemplo();
    void RestRandomPersonaje(const std::string& tipo);
    void restrandom(const std::string& tipo);

    // The room.
    void CrearDragables(const std::string& categoria);
    void colocarObjetoDragrable(const Stickers& objetos);
    void cargarEscenaPersonajes();
    void CargarPersonajeMulti(const std::string& nombre);
    void ActualizarEscenaPersonajes(const std::string& nombre, const std::string& accion);
    void agregarObjetoDragrable(bool borrar);
    void cargarPersonajeEjemploEscena(engine::Vector3 posicion);
    void cargarPersonajeEjemploEscena();
    void borrarObjetosDrag();
    void borrarEscenaPantalla();
    void borrarEscena();
    // The room's menu, hidden while the clean-room question shows.
    engine::Ref<engine::GameObject> menuEscena;
    void AgregarEscenaPersonajes(Personaje& p);

    // The room character whose layers ponerItem and colocarPersonaje use.
    engine::GameObject* PersonajeEscena(const std::string& nombre) const;

    bool TutorialSecondPart() const override { return isTutorialSecondPart; }
    void SetTutorialSecondPart(bool value) override { isTutorialSecondPart = value; }

protected:
    void Awake() override;
    void Start() override;
    int ExecutionOrder() const override { return 10; }

private:
    bool avisoNoGuardado_ = false;      // the player was told a change is not stored yet
    bool personajeNoGuardado_ = false;  // the last character save was not stored
    void AvisarConTexto(int texto);
    void cargarTienda();
    void CargarElementosEscena();
    void cargarElementosTema(const std::string& categoria);
    // The editor opens: every category's option pictures are decoded in the background,
    // so a category's first opening has none left to decode.
    void PrepararPanelesEditor();
    engine::Ref<engine::render::PicturePrefetch> prefetch_;
    void ponerElementoTema(const std::string& categoria, int i, TipoItem tipo,
                           const engine::ui::SpritePtr& sprite);
    void MarcarBoton(engine::GameObject* boton, const std::string& categoria, bool seleccionado);
    void ListarPersonajes(engine::GameObject* contenedor, const Template& plantilla,
                          bool conBorrar);
    void ResetColoresYPosiciones(bool conSueter0);
    void LimpiarTextos();
    void ConfirmarCon(std::function<void()> accion);
    engine::ui::Image* ImagenDe(const std::string& capa) const;
    engine::GameObject* CrearPersonajeEscena(const std::string& nombre, engine::Vector3 posicion);
    engine::GameObject* CrearSticker(const std::string& categoria, const std::string& prefijo,
                                     int indice);

    using Registration = engine::SceneInstance<ControlJuego, engine::Wins::Last>;
    ManejadorDatos* manager_ = nullptr;
    std::mt19937 random_{std::random_device{}()};
};
