// The editor's characters: snapshot, save with its icon, the lists of saved
// characters, load, delete and leaving the editor.

#include <cmath>
#include <exception>
#include <utility>

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/capture/PNGUploader.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/CharacterNames.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/ItemText.h"
#include "dressup/rig/ControlFondo.h"
#include "dressup/rig/LayerFlip.h"
#include "dressup/rig/PositionController.h"
#include "dressup/rig/ZoomPersonaje.h"
#include "dressup/rig/moverCapa.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/AudioManager.h"
#include "services/localisation/IdiomaController.h"
#include "services/neighbours/AdManager.h"
#include "services/progression/DailyTasksManager.h"

using engine::GameObject;
using engine::ui::Image;

namespace {

std::string Contexto(int index) {
    IdiomaController* idioma = IdiomaController::instance();
    return idioma ? idioma->idiomaActual.CONFIRMATION_PANEL(index) : "";
}

// SAVED_PICTURE gives a list of texts and only its first entry is used; an empty list or no
// language controller gives an empty text.
std::string TextoFoto(int index) {
    IdiomaController* idioma = IdiomaController::instance();
    if (!idioma) return "";
    std::vector<std::string> textos = idioma->idiomaActual.SAVED_PICTURE(index);
    return textos.empty() ? "" : textos.front();
}

void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Image* ImagenEn(GameObject* object) {
    return object ? object->GetComponent<Image>() : nullptr;
}

// The name of the picture on a layer; a layer showing nothing shows the blank.
std::string NombreSprite(GameObject* capa) {
    Image* image = ImagenEn(capa);
    return image && image->sprite ? image->sprite->name : "mascara";
}

engine::Color ColorDe(GameObject* capa) {
    Image* image = ImagenEn(capa);
    return image ? image->color : engine::Color{1, 1, 1, 1};
}

void PonerColor(GameObject* capa, const engine::Color& color) {
    if (Image* image = ImagenEn(capa)) image->color = color;
}

GameObject* Hijo(GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform()->Find(path);
    return child ? child->gameObject() : nullptr;
}

// Old listeners are removed first, so wiring the same button again replaces its action instead of
// running both. A missing object or Button is ignored, which lets callers pass the result of a
// lookup directly.
void AlPulsar(GameObject* object, std::weak_ptr<const void> lifetime, std::function<void()> call) {
    auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(lifetime), std::move(call));
}

// Compares exactly and includes alpha, so opaque black {0, 0, 0, 1} doesn't count as zero.
bool EsCero(const engine::Color& c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}

bool EsCero(const engine::Vector3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

}  // namespace

// Rebuilds personaje.elementos from what the layers show at this moment. It must run before the
// character is stored, since changes on screen reach the saved parts through here. Name and texts
// are left as they are.
void ControlJuego::construirPersonaje() {
    moverCapa* capas = moverCapa::Instance();
    if (!capas) return;
    // Starts from an empty list so that a second snapshot doesn't add every part twice.
    personaje.elementos.emplace();
    personaje.ordenPartes = capas->ObtenerOrdenCapas();
    for (const std::string& categoria : CategoriasManager::Wearable()) {
        if (categoria == "fondo") continue;
        GameObject* capa = capas->obtenerItem(categoria);
        if (!capa) {
            engine::Log::Warning("No layer for the category " + categoria);
            continue;
        }
        Elemento parte;
        parte.categoria = categoria;
        if (categoria == "sueter") {
            GameObject* prenda = capas->obtenerItem("sueter_0");
            std::string nombre = NombreSprite(prenda);
            // "sueter_5_0" is stored as "sueter_5". The two names compared here are kept whole,
            // because their "_0" is the item number and removing it would leave "sueter" or
            // "sueterCompra".
            if (nombre != "sueter_0" && nombre != "sueterCompra_0")
                nombre = dressup::RemoveAll(nombre, "_0");
            parte.nombre = nombre;
            // The order matters: colocarPersonaje puts element 0 on "sueter_0" and element 1 on
            // "sueter".
            parte.color = std::vector<engine::Color>{ColorDe(prenda), ColorDe(capa)};
        } else {
            std::string nombre = NombreSprite(capa);
            // The length tells a layer suffix from an item number: "cuerpo_1_0" has 10 characters
            // and becomes "cuerpo_1", while "cuerpo_0" with 8 is kept.
            if (dressup::Contains(nombre, "cuerpo") && nombre.size() > 9)
                nombre = dressup::RemoveAll(nombre, "_0");
            parte.nombre = nombre;
            parte.color = std::vector<engine::Color>{ColorDe(capa)};
        }
        parte.rotado = dressup::EstaGirado(capa->transform());
        parte.posicion = capa->transform()->localPosition;
        personaje.elementos->push_back(std::move(parte));
    }
}

// All confirmations share one button, so each question has to install its own action here; the
// previous one is dropped and can't run by mistake.
void ControlJuego::ConfirmarCon(std::function<void()> accion) {
    if (!btnConfirmar) return;
    btnConfirmar->onClick.RemoveAllListeners();
    btnConfirmar->onClick.AddListener(Lifetime(), std::move(accion));
}

void ControlJuego::cambioMenu(const std::string& valorReal) {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (valorReal == "save") {
        Show(ObjetosDrag, false);
        const std::string nombre = TextOrEmpty(personaje.name);
        // Saving has three cases: without a name the player is asked for one, a stored name asks
        // whether to overwrite it, and a name not found in the store is saved at once.
        // typeCharacterSaved is set along the way for the event sent after saving.
        if (!personaje.name) {
            Show(btnRename, false);
            if (shell) shell->abrirConfirmar(Contexto(0), Contexto(2));
            if (inputNombre) inputNombre->gameObject()->SetActive(true);
            ConfirmarCon([this] { guardarPersonaje(false); });
            typeCharacterSaved = NEW_CHARACTER;
        } else if (manager_ && manager_->Cargar(nombre)) {
            Show(btnRename, true);
            if (shell) shell->abrirConfirmar(Contexto(3), Contexto(4));
            if (inputNombre) inputNombre->gameObject()->SetActive(false);
            ConfirmarCon([this] { guardarPersonaje(true); });
            typeCharacterSaved = EDITED_CHARACTER;
        } else {
            typeCharacterSaved = NEW_CHARACTER;
            // Also reached when manager_ is still null. guardarPersonaje then sets it and, if the
            // name turns out to be stored, calls back with "save"; this time the overwrite
            // question is reached, so the two don't keep calling each other.
            guardarPersonaje(false);
        }
    } else if (valorReal == "load") {
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoTab();
        DeseleccionarBotonAnterior(true);
        cargarPersonajesParaEscena();
    } else if (valorReal == "share") {
        if (uploader) uploader->enviarImagen();
    } else if (valorReal == "exit2") {
        if (AdManager* ads = AdManager::InstanceOrNull())
            engine::Object::Destroy(ads->gameObject());
        CerrarApplicacion();
    }
    Show(panelMenu, false);
}

void ControlJuego::renamePersonaje() {
    // Without a name, "save" takes its first case and shows the name field.
    personaje.name.reset();
    cambioMenu("save");
}

// Stores the current character under its name. With overr false an existing character is never
// replaced here: control goes back to cambioMenu, which asks first and then calls again with true.
void ControlJuego::guardarPersonaje(bool overr) {
    if (GameObject* holder = GameObject::Find("PositionController"))
        if (auto* frame = holder->GetComponent<PositionController>()) frame->quitarRecuadro();
    // The typed text counts only while the character has no name, so an overwrite keeps the name
    // it was loaded with.
    if (!personaje.name && inputNombre && !inputNombre->text().empty())
        personaje.name = inputNombre->text();
    const std::string nombre = TextOrEmpty(personaje.name);
    if (!personaje.name || CharacterNames::Rechazado(nombre)) {
        // Dropping the rejected name lets the next press of the confirm button read the field
        // again; otherwise the check above would keep seeing the old one.
        personaje.name.reset();
        if (GameObject* texto = GameObject::Find("texto2"))
            if (auto* text = texto->GetComponent<engine::ui::Text>()) text->text = Contexto(9);
        return;
    }
    if (inputNombre) inputNombre->SetText("");
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    if (manager_->Cargar(nombre) && !overr) {
        cambioMenu("save");
        return;
    }
    try {
        DailyTasksManager::SumarUnoDailyTaskByIdDressUp(DailyTasksManager::DAILY_TASK_GUARDAR);
        if (ZoomPersonaje* zoom = ZoomPersonaje::instance()) zoom->PersonajeCuerpo();
        construirPersonaje();
        if (UIManagerDressUp* shell = UIManagerDressUp::Instance())
            if (shell->PanelConfirmar()) shell->PanelConfirmar()->SetActive(false);
        if (uploader) uploader->capturarImagen("icon", nombre);
        // Kept as a member because PersonajeGuardadoExitosamente needs it to choose between the
        // success message and the failure message.
        personajeNoGuardado_ = !manager_->guardar(personaje, nombre);
        if (personajeNoGuardado_) {
            engine::Log::Error("Error: the character " + nombre + " was not stored");
            AvisarConTexto(10);
        } else {
            // Shows nothing; it ends a run of failures so that the next one is announced again.
            AvisarSiNoSeGuardo(true);
        }
        // After an attempt that ran to its end, the next "save" asks for a name again. An
        // exception skips this line and the name stays.
        personaje.name.reset();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error: ") + e.what());
    }
}

void ControlJuego::cargarPersonajesEnStart() {
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance()) shell->AbrirPanelPersonajes();
    cargarPersonajes();
}

// Fills a container with one entry per stored character. The editor list offers load and delete,
// the room list only adds the character to the room.
void ControlJuego::ListarPersonajes(GameObject* contenedor, const Template& plantilla,
                                    bool conBorrar) {
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    std::vector<std::string> nombres = manager_->ObtenerPersonajes();
    // With nothing stored, this returns before old entries are cleared, so whoever deletes the
    // last character has to remove its entry itself, as borrarPersonaje does.
    if (nombres.empty() || !contenedor || !plantilla) return;
    const auto& hijos = contenedor->transform()->children();
    // Starts at 1: the first child of the container is kept.
    for (size_t i = 1; i < hijos.size(); ++i) engine::Object::Destroy(hijos[i]->gameObject());
    for (const std::string& nombre : nombres) {
        GameObject* entrada = plantilla(contenedor);
        // borrarPersonaje looks the entry up by this name, so "Luna" must be listed as "LunaPanel"
        // in both places.
        entrada->name = nombre + "Panel";
        if (GameObject* texto = Hijo(entrada, "txtNombre"))
            if (auto* text = texto->GetComponent<engine::ui::Text>()) text->text = nombre;
        if (uploader) uploader->colocarIcono(ImagenEn(Hijo(entrada, "otro/icon")), nombre);
        if (conBorrar) {
            AlPulsar(Hijo(entrada, "btnBorrar"), Lifetime(),
                     [this, nombre] { borrarPersonajePantalla(nombre); });
            AlPulsar(Hijo(entrada, "otro"), Lifetime(),
                     [this, nombre] { cargarPersonaje(nombre); });
        } else {
            AlPulsar(Hijo(entrada, "otro"), Lifetime(),
                     [this, nombre] { CargarPersonajeMulti(nombre); });
        }
    }
}

void ControlJuego::cargarPersonajes() {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (shell) shell->activarPersonajePanel(true);
    ListarPersonajes(shell ? shell->contenedorPersonajesEditor.get() : nullptr,
                     entradaPersonajeEditor, true);
}

void ControlJuego::cargarPersonajesParaEscena() {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (shell) shell->AbrirPanelPersonajeEditarRoom();
    categoriaActual = "Personaje";
    Show(ObjetosDrag, true);
    if (shell && shell->ScrollEscena()) shell->ScrollEscena()->SetActive(false);
    cambioCategoria();
    ListarPersonajes(shell ? shell->contenedorPersonajesEscena.get() : nullptr,
                     entradaPersonajeEscena, false);
}

void ControlJuego::DeseleccionarBotonAnterior(bool HayBotonAnterior) {
    if (!HayBotonAnterior) return;
    // ActivePanel still names the old panel here, so the old button has to be unmarked before
    // either field is replaced.
    if (btnCategoriaActual && !ActivePanel.empty())
        MarcarBoton(btnCategoriaActual.get(), ActivePanel, false);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    btnCategoriaActual = events ? events->currentSelectedGameObject() : nullptr;
    if (btnCategoriaActual && btnCategoriaActual->name == "btnPersonaje") {
        ActivePanel = "personaje";
        MarcarBoton(btnCategoriaActual.get(), ActivePanel, true);
    } else {
        // Only "btnPersonaje" is marked by this method. An empty panel name tells the next call
        // that there is nothing to unmark.
        ActivePanel.clear();
    }
}

void ControlJuego::cargarPersonaje(const std::string& nombrePersonaje) {
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance()) shell->verEditorMulti("editor");
    PrepararPanelesEditor();
    // Clears the previous character first, so categories missing from the stored one show the
    // default. It also wipes personaje's name and texts, which is why the stored data is assigned
    // afterwards.
    reestablecerPersonaje();
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    std::optional<Personaje> stored = manager_->Cargar(nombrePersonaje);
    if (!stored) {
        // Listed but not stored (or unreadable): the editor keeps the default outfit.
        engine::Log::Warning("Nothing is stored under the character " + nombrePersonaje +
                             "; the load is skipped");
        personaje = Personaje();
        personaje.elementos.emplace();
    } else {
        personaje = std::move(*stored);
        colocarPersonaje(personaje);
    }
    if (controlFondo) controlFondo->OcultarFondo();
}

// Dresses either the editor's character or one standing in the room, depending on whether the
// shell's Personajes() object is active. The picture is put on first, then colour and position,
// for each stored part in turn.
void ControlJuego::colocarPersonaje(const Personaje& p) {
    moverCapa* capas = moverCapa::Instance();
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (!capas) return;
    bool escena = shell && shell->Personajes() && shell->Personajes()->activeSelf();
    // The room character is found by the name in the member personaje, not in p, so that name must
    // be set before this is called for the room.
    std::string nombreRaiz = escena ? TextOrEmpty(personaje.name) : "Personaje";
    GameObject* raiz = escena ? PersonajeEscena(nombreRaiz) : nullptr;
    if (escena && !raiz) {
        engine::Log::Warning("No room character " + nombreRaiz + " to dress");
        return;
    }
    if (p.ordenPartes && !p.ordenPartes->empty())
        capas->ordenarCapas(*p.ordenPartes, escena ? raiz : capas->personaje.get());
    else
        capas->ReestablecerCapas();
    auto capaDe = [&](const std::string& nombre) {
        return escena ? capas->obtenerItem(nombre, raiz) : capas->obtenerItem(nombre);
    };
    if (!p.elementos) return;
    // p can be the member personaje itself, as in cargarPersonaje, so nothing called in this loop
    // may add to or clear its elementos.
    for (const Elemento& parte : *p.elementos) {
        const std::string& categoria = TextOrEmpty(parte.categoria);
        GameObject* capa = capaDe(categoria);
        if (!capa) continue;
        if (parte.rotado) dressup::PonerGiro(capa->transform(), true);
        // A draggable category that has no colour gets no picture here, and neither does "cuerpo";
        // their layers still take the stored colour and position.
        bool soloSticker = CategoriasManager::EsUnaCategoriaDrag(categoria) &&
                           !CategoriasManager::EsUnaCategoriaColor(categoria);
        if (categoria != "cuerpo" && !soloSticker)
            ponerItem(categoria, TextOrEmpty(parte.nombre), escena);
        if (categoria == "fondo") continue;
        const std::vector<engine::Color> colores =
            parte.color.value_or(std::vector<engine::Color>{});
        // In the room an all-zero first colour is taken as not set and leaves the layer's tint
        // alone. In the editor it is applied as stored.
        bool aplicar = !colores.empty() && (!escena || !EsCero(colores[0]));
        if (aplicar) {
            if (categoria == "sueter") {
                if (colores.size() > 1) PonerColor(capa, colores[1]);
                PonerColor(capaDe("sueter_0"), colores[0]);
            } else {
                PonerColor(capa, colores[0]);
                // The hands are a separate layer, so they are given the body's colour to keep the
                // skin the same.
                if (categoria == "cuerpo")
                    PonerColor(escena ? Hijo(raiz, "manos") : capas->obtenerItem("manos"),
                               colores[0]);
            }
        }
        // In the editor a position of exactly zero leaves the layer where it is; in the room zero
        // is applied like any other position.
        if (escena || !EsCero(parte.posicion)) capa->transform()->localPosition = parte.posicion;
    }
}

void ControlJuego::borrarPersonajePantalla(const std::string& nombre) {
    Show(btnRename, false);
    if (inputNombre) inputNombre->gameObject()->SetActive(false);
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance())
        shell->abrirConfirmar(Contexto(0), Contexto(1));
    ConfirmarCon([this, nombre] { borrarPersonaje(nombre); });
}

void ControlJuego::borrarPersonaje(const std::string& nombre) {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (shell && shell->PanelConfirmar()) shell->PanelConfirmar()->SetActive(false);
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    // The store is changed before cargarPersonajes lists it again, or the deleted character would
    // reappear.
    manager_->borrar(nombre);
    if (shell)
        if (GameObject* entrada = Hijo(shell->contenedorPersonajesEditor.get(), nombre + "Panel"))
            engine::Object::Destroy(entrada);
    if (GameObject* enEscena = PersonajeEscena(nombre)) engine::Object::Destroy(enEscena);
    ActualizarEscenaPersonajes(nombre, "borrar");
    cargarPersonajes();
}

void ControlJuego::PreguntarSiDeseaCerrar() {
    Show(ObjetosDrag, false);
    Show(btnRename, false);
    if (inputNombre) inputNombre->gameObject()->SetActive(false);
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (shell) shell->abrirConfirmar(Contexto(0), Contexto(5));
    ConfirmarCon([] {
        if (UIManagerDressUp* s = UIManagerDressUp::Instance()) s->RecargarEscena();
    });
}

// Leaves the editor for the room and puts back what the room showed: its draggable objects,
// backdrop and floor. It ends through cambioMenu("load"), which opens the list of characters for
// the room.
void ControlJuego::CerrarEditor() {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (shell) shell->CerrarConfirmar();
    Show(ObjetosDrag, false);
    if (ZoomPersonaje* zoom = ZoomPersonaje::instance()) zoom->PersonajeCuerpo();
    // Comes before cerrar, which asks the shell whether it is in the editor to decide if
    // campoPersonaje is shown.
    if (shell) shell->verEditorMulti("multi");
    cerrar();
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    if (auto stored = manager_->cargarDraggables(); stored && !stored->empty())
        colocarObjetoDragrable(*stored);
    if (shell && shell->Personaje()) shell->Personaje()->SetActive(false);
    if (controlFondo) {
        controlFondo->MostrarFondo();
        std::string fondo = personajeslista ? TextOrEmpty(personajeslista->fondo) : "";
        std::string piso = personajeslista ? TextOrEmpty(personajeslista->piso) : "";
        // A backdrop with this text in its name is a picture obtained from the uploader; other
        // names go to controlFondo directly. An empty name leaves the backdrop as it is.
        if (dressup::Contains(fondo, "LoadedFondo")) {
            if (uploader)
                if (auto picture = uploader->cargarFondoPersonaje())
                    controlFondo->ponerFondo(picture);
        } else if (!fondo.empty()) {
            controlFondo->ponerFondo(fondo);
        }
        if (!piso.empty()) controlFondo->ponerPiso(piso);
    }
    if (moverCapa* capas = moverCapa::Instance(); capas && capas->menu && capas->menu->activeSelf())
        capas->mostrarMenu();
    if (AdManager* ads = AdManager::InstanceOrNull())
        ads->showInterstitialPerNumber(TypeInter::Dressup);
    cambioMenu("load");
    cambioCategoria();
}

void ControlJuego::cerrar() {
    if (ObjetosDrag && !ObjetosDrag->activeSelf()) ObjetosDrag->SetActive(true);
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (shell && shell->EsEditor()) Show(campoPersonaje, true);
    Show(botones, true);
}

void ControlJuego::capturarImagen() {
    Show(ObjetosDrag, true);
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    int n = manager_->ObtenerIndiceFotos();
    // The counter moves on before the capture: with n at 4 the picture is "capture4" and the next
    // one takes 5, even if this capture comes to nothing.
    manager_->aumentarIndiceFotos(n + 1);
    if (uploader) uploader->capturarImagen("capture", "capture" + std::to_string(n));
}

void ControlJuego::MostrarMenu() {
    if (panelMenu) panelMenu->SetActive(!panelMenu->activeSelf());
}

void ControlJuego::CerrarApplicacion() {
    if (engine::Application* app = engine::Application::Current()) app->Quit();
}

void ControlJuego::guardarFondo(const std::string& nombre) {
    if (!personajeslista) personajeslista = Personajes();
    // The copy in memory changes even when storing fails, so CerrarEditor still shows the chosen
    // backdrop during this session.
    personajeslista->fondo = nombre;
    AvisarSiNoSeGuardo(ManejadorDatos::Instance().guardarFondoEscena(nombre));
}

void ControlJuego::guardarPiso(const std::string& nombre) {
    if (!personajeslista) personajeslista = Personajes();
    personajeslista->piso = nombre;
    AvisarSiNoSeGuardo(ManejadorDatos::Instance().guardarPisoEscena(nombre));
}

void ControlJuego::AvisarConTexto(int texto) {
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance())
        shell->abrirConfirmacion(Contexto(0), Contexto(texto));
}

// Warns once per run of failures: for fail, fail, success, fail the message appears at the first
// and the fourth. The result is handed back unchanged.
bool ControlJuego::AvisarSiNoSeGuardo(bool guardado) {
    if (guardado) {
        avisoNoGuardado_ = false;
        return true;
    }
    if (!avisoNoGuardado_) AvisarConTexto(10);
    avisoNoGuardado_ = true;
    return false;
}

void ControlJuego::AvisarPaletaNueva() {
    AvisarConTexto(11);
}

void ControlJuego::PersonajeGuardadoExitosamente() {
    // The icon is kept even when the character was not: the player hears the latter.
    if (std::exchange(personajeNoGuardado_, false)) {
        AvisarConTexto(10);
        return;
    }
    if (!ManejadorDatos::Instance().mostrarTutorial())
        Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(typeCharacterSaved);
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance())
        shell->abrirConfirmacion(Contexto(7), Contexto(8));
    // Closing the success message reloads the scene. CapturaGuardadaExitosamente clears this
    // button's listeners, so that closing a picture's message doesn't do the same.
    AlPulsar(GameObject::Find("btnCerrar"), Lifetime(), [] {
        if (UIManagerDressUp* s = UIManagerDressUp::Instance()) s->RecargarEscena();
    });
}

void ControlJuego::CapturaGuardadaExitosamente() {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    // A shared picture went to the share menu, not to the gallery: say so.
    bool compartida = uploader && uploader->tipo == "send";
    if (shell)
        shell->abrirConfirmacion(TextoFoto(compartida ? 2 : 0), TextoFoto(compartida ? 3 : 1));
    if (GameObject* cerrarBtn = GameObject::Find("btnCerrar"))
        if (auto* button = cerrarBtn->GetComponent<engine::ui::Button>())
            button->onClick.RemoveAllListeners();
    if (shell) shell->CerrarConfirmar();
}

void ControlJuego::rotarObjetoActivo(const std::string& panelActivo) {
    moverCapa* capas = moverCapa::Instance();
    GameObject* capa = capas ? capas->obtenerItem(panelActivo) : nullptr;
    if (!capa) return;
    engine::Transform* t = capa->transform();
    if (panelActivo == "sostener") {
        t->localPosition = {std::fabs(t->localPosition.x), t->localPosition.y, 0};
        // Brings the angle into 0 to 360 before it is compared, since the remainder keeps the
        // sign: -30 gives 330 and 390 gives 30.
        float angulo = std::fmod(std::fmod(t->localRotation, 360.0f) + 360.0f, 360.0f);
        t->localRotation += angulo <= 121 ? 120.0f : 0.0f;
        return;
    }
    dressup::PonerGiro(t, true);
}

// Removes the layer suffix "_0" from a picture's name to get the item's name. With the category
// "sueter", "sueter_5_0" becomes "sueter_5".
std::string ControlJuego::obtenerNombre(const std::string& nombre, const std::string& categoria) {
    // These go first because the category may differ from the name: "manos_0" under another
    // category would pass the length test below and lose its number.
    if (nombre == "manga_0" || nombre == "manos_0") return nombre;
    std::string resto = dressup::RemoveAll(nombre, categoria);
    // Item 0 needs its own case: "sueter_0_0" loses only its last two characters and gives
    // "sueter_0", where RemoveAll would take both and leave "sueter".
    if (resto == "_0_0") return nombre.substr(0, nombre.size() - 2);
    // A remainder of two characters, such as "_0" from "ojos_0", is just the item number and is
    // kept.
    if (resto.size() > 2) return dressup::RemoveAll(nombre, "_0");
    return nombre;
}
