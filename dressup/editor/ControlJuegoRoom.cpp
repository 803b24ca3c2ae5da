// The room: saved characters placed in it, stickers and text boxes, all
// written to the small-value store as soon as they change.

#include "data/records/ObjetoDragableLetra.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/ItemText.h"
#include "dressup/rig/ControlFondo.h"
#include "dressup/rig/moverCapa.h"
#include "dressup/room/DragAndDropDragables.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioManager.h"
#include "services/localisation/IdiomaController.h"
#include "services/progression/DailyTasksManager.h"
#include "services/widgets/UIControllerPanelWarning.h"

using engine::GameObject;

namespace {

// Applied to the whole rig, so child sizes shrink with it: the 500 by 1300 touch area covers 300
// by 780 in the container's units.
constexpr float kEscalaPersonaje = 0.6f;
// Stickers and text boxes sit at z -1, while the room list saves characters at z 0.
// colocarObjetoDragrable uses the same -1 when it restores them.
const engine::Vector3 kPosicionSticker{300, 500, -1};
const engine::Vector3 kPosicionTexto{200, 500, -1};
const engine::Vector2 kAreaPersonaje{500, 1300};
const engine::Vector2 kCentroAreaPersonaje{0, 240};
constexpr const char* kEjemplo = "personaje_ejemplo";

engine::ui::Image* ImagenEn(GameObject* object) {
    return object ? object->GetComponentInChildren<engine::ui::Image>(true) : nullptr;
}

// Reads the number that follows the first occurrence of the prefix: "texto_12" with "texto_" gives
// 12. The rest of the name must be digits to its end, so a missing prefix or a trailing suffix
// gives 0, which is also a valid index.
int IndiceTras(const std::string& nombre, const std::string& prefijo) {
    size_t at = nombre.find(prefijo);
    if (at == std::string::npos) return 0;
    return dressup::ParseInt32OrZero(std::string_view(nombre).substr(at + prefijo.size()));
}

// A sticker shows its sprite at 150 times its world size (90 for a cat).
void Dimensionar(GameObject* sticker, const engine::ui::SpritePtr& sprite, bool gato) {
    // Without a sprite there are no bounds to measure, so the template's own size stays.
    if (!sprite) return;
    engine::Vector2 bounds = sprite->boundsSize();
    // A sprite with bounds of 2 by 1 becomes 300 by 150, or 180 by 90 for a cat.
    float factor = gato ? 90.0f : 150.0f;
    engine::ui::RectTransform::Of(sticker)->SetSizeDelta({bounds.x * factor, bounds.y * factor});
}

}  // namespace

// Builds a bare rig under the shell's character container; the callers dress it afterwards.
// Returns null when the shell, its container or the template is missing, and callers must then
// stop before they touch the saved data.
GameObject* ControlJuego::CrearPersonajeEscena(const std::string& nombre,
                                               engine::Vector3 posicion) {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (!shell || !shell->Personajes() || !plantillaPersonaje) return nullptr;
    GameObject* rig = plantillaPersonaje(shell->Personajes());
    // The name is the character's key: callers pass the same one to PersonajeEscena to avoid
    // placing a character twice, and it is also the key in the saved list.
    rig->name = nombre;
    rig->tag = "Personaje";
    rig->transform()->localScale = {kEscalaPersonaje, kEscalaPersonaje, kEscalaPersonaje};
    rig->transform()->localPosition = posicion;
    // The touch area the drag and the trash use.
    GameObject* toque = GameObject::Create("Toque");
    toque->transform()->SetParent(rig->transform(), false);
    auto* area = engine::ui::RectTransform::Of(toque);
    area->SetSizeDelta(kAreaPersonaje);
    area->SetAnchoredPosition(kCentroAreaPersonaje);
    // Alpha 0 keeps the area invisible while the object still carries an Image.
    toque->AddComponent<engine::ui::Image>()->color = {1, 1, 1, 0};
    rig->AddComponent<DragScript>();
    // The newest rig becomes the current one, so after several are created in a row this points at
    // the last. It is set before the caller starts dressing the rig.
    if (moverCapa* capas = moverCapa::Instance()) capas->personajeActual = rig;
    return rig;
}

// Rebuilds the rigs named in the saved list. Characters already in the room are skipped, so a
// second call only adds the ones that are absent. The shared `personaje` is overwritten on the way
// and ends up as the last stored character placed.
void ControlJuego::cargarEscenaPersonajes() {
    if (!personajeslista || !personajeslista->personajesLista) return;
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    for (const auto& [nombre, posicion] : personajeslista->personajesLista->Entries()) {
        if (nombre.empty() || PersonajeEscena(nombre)) continue;
        if (shell) {
            // Done inside the loop, so the single-character view is hidden only when there is a
            // character to place.
            if (shell->Personaje()) shell->Personaje()->SetActive(false);
            if (shell->Personajes()) shell->Personajes()->SetActive(true);
        }
        if (nombre == kEjemplo) {
            // The example has no stored record to load; it is dressed from fixed items. This
            // overload must be the one used here, because the one without arguments calls Set on
            // the list this loop is walking.
            cargarPersonajeEjemploEscena(posicion);
            continue;
        }
        // Loaded before the rig is created, so a name with no record leaves no undressed rig
        // behind.
        std::optional<Personaje> stored = manager_->Cargar(nombre);
        if (!stored) {
            engine::Log::Warning("Nothing is stored under the room character " + nombre +
                                 "; it is skipped");
            continue;
        }
        if (!CrearPersonajeEscena(nombre, posicion)) continue;
        personaje = std::move(*stored);
        // The list key replaces whatever name the record carries, keeping the rig, the list and
        // `personaje` under one name.
        personaje.name = nombre;
        colocarPersonaje(personaje);
    }
}

// Places one stored character on request: load the record, create the rig, add it to the saved
// list, then dress it. Each early return comes before AgregarEscenaPersonajes, so a character that
// could not be placed does not enter the list.
void ControlJuego::CargarPersonajeMulti(const std::string& nombre) {
    DailyTasksManager::SumarUnoDailyTaskByIdDressUp(DailyTasksManager::DAILY_TASK_PONER_ESCENA);
    if (PersonajeEscena(nombre)) {
        if (auto* warning = UIControllerPanelWarning::InstanceOrNull())
            warning->AbrirConfirmacionPanel("Character already on screen!");
        engine::Log::Info("no se puede actualizar, borra primero");
        return;
    }
    if (!manager_) manager_ = &ManejadorDatos::Instance();
    std::optional<Personaje> stored = manager_->Cargar(nombre);
    if (!stored) {
        engine::Log::Warning("Nothing is stored under the character " + nombre +
                             "; it is not placed");
        return;
    }
    // The coordinates are read while `stored` is still intact; the next statement moves the record
    // out of it.
    if (!CrearPersonajeEscena(nombre, {stored->x, stored->y, 0})) return;
    personaje = std::move(*stored);
    // Must come before AgregarEscenaPersonajes, which uses this name as the list key.
    personaje.name = nombre;
    AgregarEscenaPersonajes(personaje);
    colocarPersonaje(personaje);
}

// Resets the character's position to the origin, in the caller's object too since it is passed by
// reference, and saves the whole list. An entry that already has this name is set to the origin as
// well.
void ControlJuego::AgregarEscenaPersonajes(Personaje& p) {
    p.x = 0;
    p.y = 0;
    if (!personajeslista) personajeslista = Personajes();
    // The list is optional and may be absent even when `personajeslista` exists, so both levels
    // are created before Set.
    if (!personajeslista->personajesLista) personajeslista->personajesLista.emplace();
    personajeslista->personajesLista->Set(TextOrEmpty(p.name), {0, 0, 0});
    AvisarSiNoSeGuardo(ManejadorDatos::Instance().guardarPersonajes(*personajeslista));
}

// Saves one change in the room, choosing the path by name. Names containing "ObjetoDrag" or
// "TextoDrag" cause all stickers and text boxes to be collected and written again; other names
// update a single character entry. For characters, "guardar" stores the position and every other
// action removes the entry.
void ControlJuego::ActualizarEscenaPersonajes(const std::string& nombre,
                                              const std::string& accion) {
    if (dressup::Contains(nombre, "ObjetoDrag") || dressup::Contains(nombre, "TextoDrag")) {
        // The flag has no effect on the result: the list is rebuilt from what is tagged "dragable"
        // in the scene. A sticker being deleted must therefore lose that tag before this call, or
        // it is saved again.
        agregarObjetoDragrable(accion == "borrar");
        AvisarSiNoSeGuardo(ManejadorDatos::Instance().guardarDrags(ObjetosD));
        return;
    }
    if (!personajeslista) personajeslista = Personajes();
    if (!personajeslista->personajesLista) personajeslista->personajesLista.emplace();
    if (accion == "guardar") {
        GameObject* rig = PersonajeEscena(nombre);
        // With no rig there is no position to read, so the earlier entry is kept and nothing is
        // written.
        if (!rig) return;
        engine::Vector3 at = rig->transform()->localPosition;
        personajeslista->personajesLista->Set(nombre, {at.x, at.y, 0});
    } else {
        engine::Log::Info("el personaje se borro");
        personajeslista->personajesLista->Remove(nombre);
    }
    AvisarSiNoSeGuardo(ManejadorDatos::Instance().guardarPersonajes(*personajeslista));
}

// Rebuilds ObjetosD from the scene instead of patching it, so records of objects that are gone
// disappear by themselves. It only fills the memory list; the caller writes it to the store.
void ControlJuego::agregarObjetoDragrable(bool /*borrar*/) {
    // Tag searches see active objects only, so a hidden container would make the list come out
    // empty.
    if (ObjetosDrag) ObjetosDrag->SetActive(true);
    ObjetosD.clear();
    for (GameObject* objeto : GameObject::FindGameObjectsWithTag("dragable")) {
        engine::ui::Image* image = ImagenEn(objeto);
        // For a sticker this sprite name is the record's whole identity: colocarObjetoDragrable
        // works out the category and index from it. "mascara" stands in when there is no image or
        // sprite.
        std::string sprite = image && image->sprite ? image->sprite->name : "mascara";
        if (dressup::Contains(objeto->name, "TextoDrag")) {
            // Text boxes are saved in world coordinates and stickers in local ones.
            // colocarObjetoDragrable restores each kind in the same space, so the two methods must
            // change together.
            engine::Vector3 at = objeto->transform()->position();
            auto* field = objeto->GetComponentInChildren<engine::ui::InputField>(true);
            ObjetosD.push_back(std::make_shared<ObjetoDragableLetra>(
                at.x, at.y, objeto->name, sprite, field ? field->text() : ""));
        } else {
            engine::Vector3 at = objeto->transform()->localPosition;
            ObjetosD.push_back(std::make_shared<ObjetoDragable>(at.x, at.y, sprite));
        }
    }
}

GameObject* ControlJuego::CrearSticker(const std::string& categoria, const std::string& prefijo,
                                       int indice) {
    if (!ObjetosDrag || !plantillaSticker) return nullptr;
    GameObject* sticker = plantillaSticker(ObjetosDrag.get());
    engine::ui::SpritePtr sprite = obtenerSprite(prefijo, indice)[0];
    if (engine::ui::Image* image = ImagenEn(sticker)) image->sprite = sprite;
    // The size depends on the category, not the prefix, so a "Compra" sticker of the cat category
    // also gets the cat factor.
    Dimensionar(sticker, sprite, categoria == categoriaMerge);
    return sticker;
}

// Handles a tap on an item button. The item is not passed in: it is read from the name of the
// button currently selected in the event system, so with no selection nothing is created.
void ControlJuego::CrearDragables(const std::string& categoria) {
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoClickDressup();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    GameObject* boton = events ? events->currentSelectedGameObject() : nullptr;
    if (!boton || !ObjetosDrag) return;
    const std::string& nombre = boton->name;
    GameObject* creado = nullptr;
    if (categoria == "texto") {
        if (!plantillaTexto) return;
        creado = plantillaTexto(ObjetosDrag.get());
        creado->transform()->localScale = {1, 1, 1};
        creado->transform()->localPosition = kPosicionTexto;
        int indice = IndiceTras(nombre, "texto_");
        if (engine::ui::Image* image = ImagenEn(creado))
            image->sprite = engine::render::SpriteLibrary::Load("Sprites/texto/texto_" +
                                                                std::to_string(indice));
    } else {
        // For a category "planta", the button "plantaCompra_7" gives the prefix "plantaCompra" and
        // index 7, while "planta_7" keeps the plain prefix.
        std::string prefijo = categoria + (dressup::Contains(nombre, "Compra") ? "Compra" : "");
        creado = CrearSticker(categoria, prefijo, IndiceTras(nombre, prefijo + "_"));
        if (!creado) return;
        creado->transform()->localPosition = kPosicionSticker;
    }
    // Saves at once. The name given by the template must contain "ObjetoDrag" or "TextoDrag", or
    // this call would be handled as a character.
    ActualizarEscenaPersonajes(creado->name, "guardar");
}

// Replaces the container's contents with the saved records, without writing anything to the store.
void ControlJuego::colocarObjetoDragrable(const Stickers& objetos) {
    if (!ObjetosDrag) return;
    ObjetosDrag->SetActive(true);
    for (engine::Transform* child : ObjetosDrag->transform()->children()) {
        // Out of the tag searches at once; gone at the end of the frame.
        child->gameObject()->tag = "lost";
        engine::Object::Destroy(child->gameObject());
    }
    for (const auto& record : objetos) {
        if (!record) continue;
        const std::string& nombre = TextOrEmpty(record->name);
        // Either the record type or the name marks a text box. A plain record with such a name
        // still gives a box, but with the template's own text and frame, since only
        // ObjetoDragableLetra carries them.
        if (auto* letra = dynamic_cast<const ObjetoDragableLetra*>(record.get());
            letra || dressup::Contains(nombre, "TextoDrag")) {
            if (!plantillaTexto) continue;
            GameObject* caja = plantillaTexto(ObjetosDrag.get());
            caja->transform()->SetPosition({record->x, record->y, 0});
            // Order matters: SetPosition places the box in world space, and only then is its local
            // depth corrected to -1.
            caja->transform()->localPosition.z = -1;
            caja->transform()->localScale = {1, 1, 1};
            if (letra) {
                if (auto* field = caja->GetComponentInChildren<engine::ui::InputField>(true))
                    field->SetTextWithoutNotify(TextOrEmpty(letra->texto));
                if (engine::ui::Image* image = ImagenEn(caja))
                    image->sprite = engine::render::SpriteLibrary::Load(
                        "Sprites/texto/" + TextOrEmpty(letra->tipoCuadro));
            }
            continue;
        }
        std::string categoria = CategoriasManager::nombreCategoriaDrag(nombre);
        std::string prefijo = categoria + (dressup::Contains(nombre, "Compra") ? "Compra" : "");
        GameObject* sticker = CrearSticker(categoria, prefijo, IndiceTras(nombre, prefijo + "_"));
        if (sticker) sticker->transform()->localPosition = {record->x, record->y, -1};
    }
}

void ControlJuego::cargarPersonajeEjemploEscena(engine::Vector3 posicion) {
    if (PersonajeEscena(kEjemplo)) return;
    GameObject* rig = CrearPersonajeEscena(kEjemplo, posicion);
    if (!rig) return;
    // Dressed as the example character: its items on the room rig's layers.
    RecordText anterior = personaje.name;
    // The shared character takes the example's name only while the items are put on; the previous
    // name is restored after the loop.
    personaje.name = kEjemplo;
    for (const auto& [categoria, item] : {std::pair<const char*, const char*>{"ojos", "ojos_1"},
                                          {"boca", "boca_0"},
                                          {"blush", "blush_1"},
                                          {"cejas", "cejas_36"},
                                          {"cabelloFrente", "cabelloFrente_0"}})
        ponerItem(categoria, item, true);
    personaje.name = anterior;
}

// Places the example at the origin and also records it, so that cargarEscenaPersonajes brings it
// back. The overload with a position leaves the saved list alone.
void ControlJuego::cargarPersonajeEjemploEscena() {
    cargarPersonajeEjemploEscena({0, 0, 0});
    if (!personajeslista) personajeslista = Personajes();
    if (!personajeslista->personajesLista) personajeslista->personajesLista.emplace();
    personajeslista->personajesLista->Set(kEjemplo, {0, 0, 0});
    AvisarSiNoSeGuardo(ManejadorDatos::Instance().guardarPersonajes(*personajeslista));
}

void ControlJuego::borrarObjetosDrag() {
    if (ObjetosDrag) ObjetosDrag->SetActive(true);
    for (GameObject* objeto : GameObject::FindGameObjectsWithTag("dragable")) {
        // Destruction waits until the end of the frame, so without the new tag a save in the same
        // frame would collect these objects again.
        objeto->tag = "lost";
        engine::Object::Destroy(objeto);
    }
    ObjetosD.clear();
    AvisarSiNoSeGuardo(ManejadorDatos::Instance().guardarDrags(ObjetosD));
}

// Only asks the question; nothing is erased until the confirm button runs borrarEscena.
void ControlJuego::borrarEscenaPantalla() {
    if (menuEscena) menuEscena->SetActive(false);
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    IdiomaController* idioma = IdiomaController::instance();
    if (shell && idioma)
        shell->abrirConfirmar(idioma->idiomaActual.CLEAN_SCENE(0),
                              idioma->idiomaActual.CLEAN_SCENE(1));
    if (btnRename) btnRename->SetActive(false);
    if (inputNombre) inputNombre->gameObject()->SetActive(false);
    // Looked up after abrirConfirmar because scene finds see active objects only.
    if (GameObject* confirmar = GameObject::Find("btnConfirmar"))
        if (auto* button = confirmar->GetComponent<engine::ui::Button>()) {
            // Handlers left from an earlier question would otherwise run on the same press, and
            // opening this one twice would erase twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(Lifetime(), [this] { borrarEscena(); });
        }
}

// Clears stickers, text boxes, background and floor. The characters remain, both in the room and
// in personajesLista.
void ControlJuego::borrarEscena() {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (shell && shell->PanelConfirmar()) shell->PanelConfirmar()->SetActive(false);
    borrarObjetosDrag();
    if (!personajeslista) personajeslista = Personajes();
    personajeslista->fondo = "";
    personajeslista->piso = "";
    bool guardado = ManejadorDatos::Instance().guardarFondoEscena(std::string());
    // `&=` does not short-circuit, so the floor is written even if the background failed, and one
    // check covers both results.
    guardado &= ManejadorDatos::Instance().guardarPisoEscena(std::string());
    AvisarSiNoSeGuardo(guardado);
    if (controlFondo) controlFondo->ponerPisoFondo("fondo_1", "piso_0");
    engine::Log::Info("BORRAR ESTE PERSONAJE PERMANENTEMENTE");
}
