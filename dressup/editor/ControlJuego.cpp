/*
 * Fills the option panel of the opened category with pooled buttons and puts the sprites of the
 * tapped item on the rig's layers. Start sorts the catalogue into owned, shop and world lists,
 * which cargarElementosTema reads whenever a panel is filled. That step names each button after
 * its item, and CambiarItem later parses the name of the selected object, so the naming scheme
 * links building a panel to wearing an item. ponerItem follows the same scheme from a given name,
 * without a tap. ActivePanel and categoriaActual carry the open category from one call to the
 * next.
 */
#include "dressup/editor/ControlJuego.h"

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/capture/PNGUploader.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ItemText.h"
#include "dressup/editor/ManosController.h"
#include "dressup/editor/ObjetPooler.h"
#include "dressup/editor/ReferenciasGraficasManager.h"
#include "dressup/editor/TiendaEditor.h"
#include "dressup/editor/botonSeleccion.h"
#include "dressup/rig/ControlFondo.h"
#include "dressup/rig/ZoomPersonaje.h"
#include "dressup/rig/moverCapa.h"
#include "dressup/ui/ItemFrame.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"
#include "services/scenes/SceneGameManager.h"
#include "services/widgets/UIControllerPanelWarning.h"

using engine::GameObject;
using engine::ui::Image;
using engine::ui::SpritePtr;

// Belongs to the class, not to one editor, so Start clears it before recording the layers of its
// own scene.
std::map<std::string, engine::Vector3> ControlJuego::pInicial;

namespace {

using Categorias = CategoriasManager;

// The tap handlers take the selected object as the control that was just pressed; without an event
// system there is none.
GameObject* Seleccionado() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

Image* ImagenEn(GameObject* object) {
    return object ? object->GetComponent<Image>() : nullptr;
}

// A missing object or one without an Image is skipped, so callers can pass on the result of
// obtenerItem unchecked. A null sprite is still assigned.
void PonerSprite(GameObject* object, const SpritePtr& sprite) {
    if (Image* image = ImagenEn(object)) image->sprite = sprite;
}

void Toast(const std::string& text) {
    if (auto* warning = UIControllerPanelWarning::InstanceOrNull())
        warning->abrirWarningPanel(text);
}

// Items count as equal when their nombre matches; category and availability are not compared.
bool Contiene(const std::vector<ItemIndividual>& items, const ItemIndividual& item) {
    return std::any_of(items.begin(), items.end(),
                       [&](const ItemIndividual& i) { return i.nombre == item.nombre; });
}

// The index after `prefijo` in an item name, as a decimal integer.
int IndiceTras(const std::string& nombre, const std::string& prefijo) {
    // For "sueterCompra_12" and the prefix "sueterCompra_" the text "12" is parsed. A name without
    // the prefix hands over an empty text, the same as a name that ends right after it.
    size_t at = nombre.find(prefijo);
    return dressup::ParseInt32OrZero(at == std::string::npos
                                         ? std::string_view{}
                                         : std::string_view(nombre).substr(at + prefijo.size()));
}

}  // namespace

// Registers in Awake, not in Start, so that cj() already finds the editor when Start methods run.
// The character begins with an empty list of elements.
void ControlJuego::Awake() {
    isTutorialSecondPart = false;
    Registration::Claim(this);
    Register(this, *this);
    personaje = Personaje();
    personaje.elementos.emplace();
}

// The order matters: manager_ is set before the loads that go through it, the layers' positions
// are recorded before anything can move them, and ObjetosD and personajeslista are filled before
// CargarElementosEscena reads them.
void ControlJuego::Start() {
    refGra = ReferenciasGraficasManager::Instance();
    typeCharacterSaved = NEW_CHARACTER;
    unloadAsset();
    engine::Log::Info(engine::DataFolder::Root().string());
    seDebeOcultarPanelColor("ojos");
    manager_ = &ManejadorDatos::Instance();
    categorias = CategoriasManager::Wearable();
    pInicial.clear();
    moverCapa* capas = moverCapa::Instance();
    for (const std::string& categoria : categorias) {
        // moverItem refuses these same categories, so they need no starting position.
        if (Categorias::EsUnaCategoriaNoP(categoria)) continue;
        if (GameObject* capa = capas ? capas->obtenerItem(categoria) : nullptr)
            pInicial[categoria] = capa->transform()->localPosition;
    }
    personajeslista = manager_->CargarPersonajes();
    if (auto stored = manager_->cargarDraggables())
        ObjetosD = *stored;
    else
        ObjetosD.clear();
    CargarElementosEscena();
    cargarTienda();
    if (uploader) {
        uploader->SeGuardoLaCapturaPersonaje.Add(Lifetime(),
                                                 [this] { PersonajeGuardadoExitosamente(); });
        uploader->SeGuardoLaCaptura.Add(Lifetime(), [this] { CapturaGuardadaExitosamente(); });
        // A picture that was not saved says so (the dialog's texts tell why).
        uploader->NoSeGuardoLaCaptura.Add(Lifetime(), [this] {
            // Turns the confirm dialog into a plain notice: the rename button and the name field
            // are hidden, and the action given to ConfirmarCon only closes it.
            if (btnRename) btnRename->SetActive(false);
            if (inputNombre) inputNombre->gameObject()->SetActive(false);
            ConfirmarCon([] {
                if (UIManagerDressUp* shell = UIManagerDressUp::Instance())
                    shell->CerrarConfirmar();
            });
            if (UIManagerDressUp* shell = UIManagerDressUp::Instance()) shell->abrirConfirmar();
        });
    }
}

// Splits the catalogue into three lists. Availability is tested first, so an available item of
// type Mundo goes to itemsCompra with the other owned ones. Emptying the lists first keeps a
// repeated call from listing items twice.
void ControlJuego::cargarTienda() {
    itemsCompra.clear();
    itemNoComprados.clear();
    itemNoCompradosMundo.clear();
    for (ItemIndividual& item : DatabaseManager::Instance().ObtenerItemsIndividual()) {
        if (item.disponible)
            itemsCompra.push_back(std::move(item));
        else if (item.tipo == ItemIndividual::TipoItem::Mundo)
            itemNoCompradosMundo.push_back(std::move(item));
        else
            itemNoComprados.push_back(std::move(item));
    }
}

// Restores the stickers, the background and the floor, then the characters. An empty background or
// floor name leaves that layer as the scene has it.
void ControlJuego::CargarElementosEscena() {
    colocarObjetoDragrable(ObjetosD);
    std::string fondo = TextOrEmpty(manager_->obtenerFondoEscena());
    if (!fondo.empty()) {
        // Such a name stands for a picture read back through the uploader, not for a numbered
        // sprite, so it can't go through ponerItem. When the picture can't be had, the background
        // stays as it is.
        if (dressup::Contains(fondo, "LoadedFondo")) {
            if (uploader && controlFondo)
                if (SpritePtr picture = uploader->cargarFondoPersonaje())
                    controlFondo->ponerFondo(picture);
        } else {
            ponerItem("fondo", fondo, false);
        }
    }
    std::string piso = TextOrEmpty(manager_->obtenerPisoEscena());
    if (!piso.empty()) ponerItem("piso", piso, false);
    // A stored list is handed to cargarEscenaPersonajes; the rest of the method only sets up a
    // room that has no list yet.
    if (personajeslista) {
        cargarEscenaPersonajes();
        return;
    }
    personajeslista = Personajes();
    // The list inside the record is created separately, so that it exists even with no characters
    // in it.
    personajeslista->personajesLista.emplace();
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance()) {
        if (shell->Personaje()) shell->Personaje()->SetActive(false);
        if (shell->Personajes()) shell->Personajes()->SetActive(true);
    }
    personajeslista->fondo = fondo;
    personajeslista->piso = piso;
}

// Swaps the button's picture only when botonSeleccion has one for this category and state;
// otherwise the current picture stays.
void ControlJuego::MarcarBoton(GameObject* boton, const std::string& categoria, bool seleccionado) {
    if (!boton) return;
    botonSeleccion* looks = botonSeleccion::Instance();
    Image* image = boton->GetComponentInChildren<Image>(true);
    if (!looks || !image) return;
    if (SpritePtr sprite = looks->devolverBotonSeleccionado(categoria, seleccionado))
        image->sprite = sprite;
}

// Opens a category: moves the selected look to its tab, shows or hides the colour panel and, when
// the category is a different one, refills the options. The tab is taken from the current
// selection, not from a parameter.
void ControlJuego::ConstruirPanelCategoria(const std::string& categoria) {
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoTab();
    // Has to run before the next lines overwrite both members: the old button needs its old
    // category to get the unselected look back.
    if (btnCategoriaActual && !ActivePanel.empty())
        MarcarBoton(btnCategoriaActual.get(), ActivePanel, false);
    ActivePanel = categoria;
    btnCategoriaActual = Seleccionado();
    std::string control = btnCategoriaActual ? btnCategoriaActual->name : "";
    // These controls can open a category without being its tab, so no button is remembered or
    // marked.
    if (control == "ReiniciarJuegoBtn" || control == "Btn Ver AD") {
        btnCategoriaActual = nullptr;
    } else if (control == "Button") {
        btnCategoriaActual = nullptr;
        // With the current category emptied, the comparison below finds a difference for any
        // non-empty category, so the panel is refilled even if the same one was open.
        categoriaActual.clear();
    } else {
        MarcarBoton(btnCategoriaActual.get(), categoria, true);
    }
    seDebeOcultarPanelColor(categoria);
    bool escena = Categorias::EsUnaCategoriaEscena(categoria);
    if (escena)
        if (ZoomPersonaje* zoom = ZoomPersonaje::instance()) zoom->PersonajeCuerpo();
    // Compared before categoriaActual is overwritten. Opening the same category again skips the
    // refill, while the sound, the tab look and the analytics event still happen.
    bool igual = categoria == categoriaActual;
    categoriaActual = categoria;
    if (!igual) {
        UIManagerDressUp* shell = UIManagerDressUp::Instance();
        GameObject* contenedor = nullptr;
        if (escena) {
            if (shell) {
                shell->desactivarScrollPersonajes();
                shell->activarPersonajePanel(false);
                contenedor = shell->contenedorEscena.get();
            }
        } else {
            // Listeners of seCambioCategoria hear only of changes to a category outside the scene
            // group.
            cambioCategoria();
            if (shell) contenedor = shell->contenedorEditor.get();
        }
        if (contenedor) {
            // The parent of the container carries the category in its name: "piso" makes it
            // "ScrollRectOpcionespiso".
            if (engine::Transform* parent = contenedor->transform()->parent()) {
                parent->gameObject()->SetActive(true);
                parent->gameObject()->name = "ScrollRectOpciones" + categoria;
            }
        }
        // The pool is told the category before cargarElementosTema asks it for objects;
        // comprarItemIndividual keeps the same order.
        if (ObjetPooler* pool = ObjetPooler::current()) pool->setParentName(categoria, !escena);
        cargarElementosTema(categoria);
    }
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent("Category_Clicked",
                                                            {{"Category", categoria}});
}

// Queues the pictures shared by the panels first, then one batch for each wearable category.
void ControlJuego::PrepararPanelesEditor() {
    // One prefetcher serves every call: the remembered one, else one already on the object, else a
    // new one.
    if (!prefetch_) prefetch_ = GetComponent<engine::render::PicturePrefetch>();
    if (!prefetch_) prefetch_ = gameObject()->AddComponent<engine::render::PicturePrefetch>();
    // What every panel shows: the option slot, the blank buttons, the badges, the chosen
    // tab's look.
    std::vector<engine::ui::SpritePtr> comunes;
    if (refGra)
        comunes = {refGra->BtnElementoFondo(),
                   refGra->Mascara(),
                   refGra->ManosRef(),
                   refGra->BtnCompraItem(ReferenciasGraficasManager::kBadgeLocked),
                   refGra->BtnCompraItem(ReferenciasGraficasManager::kBadgeOffered),
                   refGra->BtnCompraItem(ReferenciasGraficasManager::kBadgeWorld)};
    if (botonSeleccion* looks = botonSeleccion::Instance())
        comunes.insert(comunes.end(), looks->seleccionados.begin(), looks->seleccionados.end());
    std::vector<std::string> rutas;
    // Null sprites have no path and are skipped.
    for (const SpritePtr& sprite : comunes)
        if (sprite) rutas.push_back(sprite->path);
    prefetch_->Add(rutas);
    // A category's panel loads each item's sprite and shows its button picture.
    for (const std::string& categoria : CategoriasManager::Wearable()) {
        // The paths are worked out inside the callback handed to AddLater. It holds its own copy
        // of the category, so it does not depend on the loop variable.
        prefetch_->AddLater([categoria] {
            engine::render::PicturePrefetch::Batch batch;
            batch.undrawn = RutasPanel(categoria);
            for (const std::string& path : batch.undrawn)
                batch.drawn.push_back(ItemFrame::ShownPath(path, categoria));
            return batch;
        });
    }
}

// Fills the panel in passes: the special first button, then free, owned, offered, locked and world
// items. The final order also depends on the sibling moves in ponerElementoTema, which put offered
// items near the front and locked and world ones at the end.
void ControlJuego::cargarElementosTema(const std::string& categoria) {
    ObjetPooler* pool = ObjetPooler::current();
    if (!pool) return;
    std::vector<SpritePtr> gratis =
        engine::SpriteSheets::LoadAll("Sprites/" + categoria + "/" + categoria);
    int nGratis = static_cast<int>(gratis.size());
    // Adding 1 turns the highest index into a count. With a highest index of 4 and 10 sprites,
    // min(5, 10) gives 5 buttons, 0 to 4; the count never exceeds the sprites loaded.
    if (categoria == categoriaMerge) nGratis = std::min(MayorIndiceGatos() + 1, nGratis);

    bool sinBlanco = Categorias::EsUnaCategoriaSinBlanco(categoria);
    // Taken from the pool for every category, even for those that then hide it because they have
    // no blank option.
    GameObject* primero = pool->getPooledObject(categoria);
    auto* boton = primero ? primero->GetComponentInChildren<engine::ui::Button>(true) : nullptr;
    if (primero && boton) {
        Image* image = boton->GetComponent<Image>();
        // A pooled button may still carry the name and listeners of an earlier use, so both are
        // replaced. The name counts: CambiarItem takes the text "none" in it as a request to clear
        // the layer.
        auto nombrar = [&](const std::string& nombre) {
            primero->name = nombre;
            boton->gameObject()->name = nombre;
            boton->onClick.RemoveAllListeners();
            if (presentarBoton) presentarBoton(boton->gameObject(), "");
        };
        // Tested before the check for categories without a blank, so the background has its
        // picture button in any case. Tapping it opens the picker and does not call CambiarItem.
        if (categoria == "fondo") {
            nombrar("fondo_none");
            if (image && controlFondo) image->sprite = controlFondo->subirFondo;
            boton->onClick.AddListener(Lifetime(), [this] {
                if (uploader) uploader->PickImage(1080);
            });
        } else if (sinBlanco && categoria != categoriaMerge) {
            // Hidden so that no empty slot shows at the start of the panel.
            primero->SetActive(false);
        } else if (categoria == categoriaMerge) {
            nombrar("Pet_add");
            if (image && refGra) image->sprite = refGra->_btnAdd;
            boton->onClick.AddListener(Lifetime(), [] {
                if (auto* switcher = engine::Object::FindObjectOfType<SceneGameManager>())
                    switcher->abrirMiniJuegoMerge();
            });
            primero->transform()->SetSiblingIndex(0);
        } else {
            nombrar(categoria + "_none");
            if (image && refGra)
                image->sprite = (categoria == "manoI" || categoria == "manoD") ? refGra->ManosRef()
                                                                               : refGra->Mascara();
            boton->onClick.AddListener(Lifetime(), [this, categoria] { CambiarItem(categoria); });
            primero->transform()->SetSiblingIndex(0);
        }
    }

    for (int i = 0; i < nGratis; ++i) ponerElementoTema(categoria, i, TipoItem::Gratis, gratis[i]);

    // The catalogue list, each sprite loaded as an item shows it.
    std::vector<std::string> compra = RutasCompra(categoria);
    // The index in the item's name picks the path from the list. An index outside it gives a null
    // sprite, yet the button is still made.
    auto spriteDe = [&](const ItemIndividual& item) -> SpritePtr {
        int indice = obtenerIndiceCategoria(TextOrEmpty(item.nombre));
        return indice >= 0 && indice < static_cast<int>(compra.size())
                   ? engine::render::SpriteLibrary::Load(compra[static_cast<size_t>(indice)])
                   : nullptr;
    };
    auto indiceDe = [&](const ItemIndividual& item) {
        return obtenerIndiceCategoria(TextOrEmpty(item.nombre));
    };
    for (const ItemIndividual& item : itemsCompra)
        if (item.categoria == categoria)
            ponerElementoTema(categoria, indiceDe(item), TipoItem::Comprado, spriteDe(item));

    // Shop items of this category that are not yet owned. They are collected before any button is
    // made, because the locked pass below must leave them out.
    std::vector<ItemIndividual> ofrecidos;
    if (TiendaEditor* tienda = TiendaEditor::Registered()) {
        OpcionTienda opcion = Categorias::EsUnaCategoriaFurniture(categoria)
                                  ? OpcionTienda::Furniture
                                  : OpcionTienda::Clothig;
        for (ItemIndividual& item : tienda->ObtenerItems(opcion))
            if (item.categoria == categoria && !Contiene(itemsCompra, item))
                ofrecidos.push_back(std::move(item));
    }
    for (const ItemIndividual& item : ofrecidos)
        ponerElementoTema(categoria, indiceDe(item), TipoItem::DisponibleEnTienda, spriteDe(item));

    // Unowned items that are not on offer now. The check against the list itself gives a repeated
    // name only one button.
    std::vector<ItemIndividual> bloqueados;
    for (const ItemIndividual& item : itemNoComprados)
        if (item.categoria == categoria && !Contiene(ofrecidos, item) &&
            !Contiene(bloqueados, item))
            bloqueados.push_back(item);
    for (const ItemIndividual& item : bloqueados)
        ponerElementoTema(categoria, indiceDe(item), TipoItem::BloqueadoTienda, spriteDe(item));

    for (const ItemIndividual& item : itemNoCompradosMundo)
        if (item.categoria == categoria)
            ponerElementoTema(categoria, indiceDe(item), TipoItem::Mundo, spriteDe(item));
}

// Sets up one option button; tipo decides the pool it comes from, its badge, its place and what a
// tap does.
void ControlJuego::ponerElementoTema(const std::string& categoria, int i, TipoItem tipo,
                                     const SpritePtr& sprite) {
    ObjetPooler* pool = ObjetPooler::current();
    if (!pool) return;
    // Items the player can use come from the plain pool; the others come from the pool whose
    // objects are expected to have a "Compra" child for the badge.
    bool plano = tipo == TipoItem::Gratis || tipo == TipoItem::Comprado;
    GameObject* objeto =
        plano ? pool->getPooledObject(categoria) : pool->getPooledObjectComprar(categoria);
    if (!objeto) return;
    std::string infix = tipo == TipoItem::Gratis ? "" : "Compra";
    // Category "sueter" with i = 3 gives "sueter_3" for a free item and "sueterCompra_3" for any
    // other. CambiarItem reads the index back from this name, so the two must stay in step.
    std::string item = categoria + infix + "_" + std::to_string(i);
    objeto->name = "panel" + item;
    auto* boton = objeto->GetComponentInChildren<engine::ui::Button>(true);
    if (!boton) return;
    boton->gameObject()->name = item;
    // Without this a reused button would also run the action of the item it showed before.
    boton->onClick.RemoveAllListeners();
    PonerSprite(boton->gameObject(), sprite);
    if (presentarBoton) presentarBoton(boton->gameObject(), categoria);

    if (plano) {
        if (Categorias::EsUnaCategoriaDrag(categoria))
            boton->onClick.AddListener(Lifetime(),
                                       [this, categoria] { CrearDragables(categoria); });
        else
            boton->onClick.AddListener(Lifetime(),
                                       [this, tema = categoria + infix] { CambiarItem(tema); });
        return;
    }
    GameObject* insignia = nullptr;
    // When the child is missing the pointer stays null and PonerSprite skips the badge.
    if (engine::Transform* compra = objeto->transform()->Find("Compra"))
        insignia = compra->gameObject();
    auto badge = [&](int which) {
        if (refGra) PonerSprite(insignia, refGra->BtnCompraItem(which));
    };
    if (tipo == TipoItem::Mundo) {
        objeto->transform()->SetAsLastSibling();
        badge(ReferenciasGraficasManager::kBadgeWorld);
        boton->onClick.AddListener(Lifetime(), [] { Toast(kWorldItemToast); });
        return;
    }
    if (tipo == TipoItem::BloqueadoTienda) {
        objeto->transform()->SetAsLastSibling();
        badge(ReferenciasGraficasManager::kBadgeLocked);
    } else {
        // Index 1 leaves the blank button in front at 0; categories without a blank start at 0.
        // Since each offered item goes to the same index, a later one lands before an earlier one.
        objeto->transform()->SetSiblingIndex(Categorias::EsUnaCategoriaSinBlanco(categoria) ? 0
                                                                                            : 1);
        badge(ReferenciasGraficasManager::kBadgeOffered);
    }
    // Read while the panel is being filled, not on the tap, so buttons made during the tutorial
    // keep this message until the panel is filled again.
    if (isTutorialSecondPart) {
        boton->onClick.AddListener(Lifetime(), [] { Toast(kTutorialToast); });
        return;
    }
    bool muebles = Categorias::EsUnaCategoriaFurniture(categoria);
    // The shop is looked up on each tap and not captured, so a tap with no shop registered does
    // nothing.
    boton->onClick.AddListener(Lifetime(), [muebles] {
        TiendaEditor* tienda = TiendaEditor::Registered();
        if (!tienda) return;
        if (muebles)
            tienda->AbrirPanelStoreFurniture();
        else
            tienda->AbrirPanelStoreClothing();
    });
}

// Wears the item whose button is selected. The parameter is the text bound to that button, such as
// "sueterCompra", while the index comes from the button's name; with nothing selected the method
// stops after the click sound.
void ControlJuego::CambiarItem(const std::string& categoria) {
    unloadAsset();
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoClickDressup();
    // "sueterCompra" splits into the infix "Compra" and the base "sueter". The base finds the
    // layer, and base plus infix finds the sprites.
    std::string infix = dressup::Contains(categoria, "Compra") ? "Compra" : "";
    std::string base = dressup::RemoveAll(categoria, "Compra");
    GameObject* seleccionado = Seleccionado();
    if (!seleccionado) return;
    std::string nombre = seleccionado->name;
    moverCapa* capas = moverCapa::Instance();
    if (!capas) return;
    GameObject* capa = capas->obtenerItem(base);
    if (!capa) {
        engine::Log::Warning("No layer for the category " + base);
        return;
    }
    if (dressup::Contains(nombre, "none")) {
        PonerSprite(capa, Mascara());
        // A sueter covers three layers, so clearing it also blanks sueter_0 and puts the reference
        // hands back.
        if (base == "sueter") {
            PonerSprite(capas->obtenerItem("sueter_0"), Mascara());
            PonerSprite(capas->obtenerItem("manos"), refGra ? refGra->ManosRef() : nullptr);
        }
    } else {
        int indice = IndiceTras(nombre, base + infix + "_");
        // The result is indexed without a size check: it must hold at least one sprite, and two
        // for sueter and cuerpo.
        std::vector<SpritePtr> sprites = obtenerSprite(base + infix, indice);
        PonerSprite(capa, sprites[0]);
        // Here the second sprite belongs on the category's own layer, replacing the first one set
        // just above, and the first goes to sueter_0. The own layer then takes the colour of
        // cuerpo, and the hands are chosen by the item's name.
        if (base == "sueter") {
            PonerSprite(capa, sprites[1]);
            PonerSprite(capas->obtenerItem("sueter_0"), sprites[0]);
            if (Image* image = ImagenEn(capa)) image->color = ObtenerColorPielEditor();
            PonerSprite(capas->obtenerItem("manos"), ManosController::obtenerManosQueVan(nombre));
        } else if (base == "cuerpo") {
            PonerSprite(capas->obtenerItem("cuerpo_1"), sprites[1]);
        }
    }
    if (base == "fondo") guardarFondo(nombre);
    // The blank floor is passed on as "mascara", the word that ponerItem takes as a request to
    // clear a layer.
    if (base == "piso") guardarPiso(dressup::Contains(nombre, "none") ? "mascara" : nombre);
    if (auto* particles = ParticleSystemManager::InstanceOrNull())
        particles->mostrarParticulasCambiarRopa();
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(
        "Item_Worn", {{"Item_ID", nombre}, {"itmCategory", base}});
}

// Puts on an item given by name, with no sound, event or saving of its own. With
// esPersonajeNoEditor the target is the room character called personaje.name, so that field must
// be set before the call.
void ControlJuego::ponerItem(const std::string& categoria, const std::string& nombreDado,
                             bool esPersonajeNoEditor) {
    unloadAsset();
    moverCapa* capas = moverCapa::Instance();
    if (!capas) return;
    GameObject* raiz = esPersonajeNoEditor ? PersonajeEscena(TextOrEmpty(personaje.name)) : nullptr;
    // Stops here, because going on without a root would dress the editor's rig instead.
    if (esPersonajeNoEditor && !raiz) return;
    auto capaDe = [&](const std::string& nombre) {
        return esPersonajeNoEditor ? capas->obtenerItem(nombre, raiz) : capas->obtenerItem(nombre);
    };
    GameObject* capa = capaDe(categoria);
    if (!capa) {
        engine::Log::Warning("No layer for the category " + categoria);
        return;
    }
    // The infix is taken from the item's name here, whereas CambiarItem takes it from the category
    // text.
    std::string infix = dressup::Contains(nombreDado, "Compra") ? "Compra" : "";
    std::string base = dressup::RemoveAll(categoria, "Compra");
    // Names holding "manosBASE" are treated like "mascara", so they clear the layer and no index
    // is parsed from them.
    std::string nombre = dressup::Contains(nombreDado, "manosBASE") ? "mascara" : nombreDado;
    if (nombre == "mascara") {
        PonerSprite(capa, Mascara());
        if (base == "sueter") {
            PonerSprite(capaDe("sueter_0"), Mascara());
            PonerSprite(capaDe("manos"), ManosController::obtenerManosQueVan("mascara"));
        }
        return;
    }
    int indice = IndiceTras(nombre, base + infix + "_");
    std::vector<SpritePtr> sprites = obtenerSprite(base + infix, indice);
    // Same split as in CambiarItem, the second sprite on the own layer and the first on sueter_0,
    // but the layer's colour is left alone.
    if (base == "sueter") {
        PonerSprite(capa, sprites[1]);
        PonerSprite(capaDe("sueter_0"), sprites[0]);
        PonerSprite(capaDe("manos"), ManosController::obtenerManosQueVan(nombre));
    } else if (base == "cuerpo") {
        PonerSprite(capa, sprites[0]);
        PonerSprite(capaDe("cuerpo_1"), sprites[1]);
    } else {
        PonerSprite(capa, sprites[0]);
    }
}

void ControlJuego::PoneritemCompra(const ItemIndividual& itm) {
    ponerItem(TextOrEmpty(itm.categoria), TextOrEmpty(itm.nombre), false);
}

// Records the purchase in the database and makes the same change in the lists, so the catalogue
// need not be read again. The panel is then refreshed only if the editor for this kind of item is
// open.
void ControlJuego::comprarItemIndividual(const ItemIndividual& obj) {
    DatabaseManager::Instance().ActualizarItemCompra(TextOrEmpty(obj.nombre));
    itemsCompra.push_back(obj);
    // Removes every entry with that name, so a duplicate can't show up again as locked.
    std::erase_if(itemNoComprados,
                  [&](const ItemIndividual& item) { return item.nombre == obj.nombre; });
    const std::string& categoria = TextOrEmpty(obj.categoria);
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (!shell) return;
    bool escena = Categorias::EsUnaCategoriaEscena(categoria);
    // A scene item needs the scene editor and any other item the character editor; otherwise the
    // updated lists are enough, as they are read at the next refill.
    if (!((escena && shell->EsEditorEscena()) || (!escena && shell->EsEditor()))) return;
    if (categoria != categoriaActual) {
        ConstruirPanelCategoria(categoria);
        return;
    }
    // The panel on screen is this category's: rebuilt at once, so the item shows
    // owned there, whatever control the purchase came through.
    if (ObjetPooler* pool = ObjetPooler::current()) pool->setParentName(categoria, !escena);
    cargarElementosTema(categoria);
}

// A category that Start did not record gives a default vector.
engine::Vector3 ControlJuego::obtenerPosicionInicial(const std::string& categoria) const {
    auto found = pInicial.find(categoria);
    return found == pInicial.end() ? engine::Vector3{} : found->second;
}

void ControlJuego::cambioCategoria() {
    if (seCambioCategoria.HasListeners()) seCambioCategoria.Invoke();
}

// For categories outside the scene this is the same parent object that ConstruirPanelCategoria
// renames.
GameObject* ControlJuego::getScrollParentPanel(const std::string& categoria) const {
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    if (!shell) return nullptr;
    if (Categorias::EsUnaCategoriaEscena(categoria)) return shell->ScrollEscena();
    GameObject* contenedor = shell->contenedorEditor.get();
    engine::Transform* parent = contenedor ? contenedor->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

int ControlJuego::MayorIndiceGatos() const {
    return DatabaseManager::Instance().ObtenerIdGatoMaximo();
}

// Passes true for a category that has colours, despite the method's name.
void ControlJuego::seDebeOcultarPanelColor(const std::string& nombreCategoria) {
    if (UIManagerDressUp* shell = UIManagerDressUp::Instance())
        shell->ocultarMostrarPanelColor(Categorias::EsUnaCategoriaColor(nombreCategoria));
}

void ControlJuego::moverItem(int arriba) {
    if (Categorias::EsUnaCategoriaNoP(ActivePanel)) return;
    moverCapa* capas = moverCapa::Instance();
    GameObject* capa = capas ? capas->obtenerItem(ActivePanel) : nullptr;
    if (!capa) return;
    // A reference to the layer's own position, so each assignment moves it. From y = 10, 0 gives 9
    // and 1 gives 11; any other value restores the recorded y, and x and z are left alone.
    engine::Vector3& at = capa->transform()->localPosition;
    if (arriba == 0)
        at.y -= 1;
    else if (arriba == 1)
        at.y += 1;
    else
        at.y = obtenerPosicionInicial(ActivePanel).y;
}

Image* ControlJuego::ImagenDe(const std::string& capa) const {
    moverCapa* capas = moverCapa::Instance();
    return capas ? ImagenEn(capas->obtenerItem(capa)) : nullptr;
}

// White is the neutral tint, so without a cuerpo image the sprite keeps its own colours.
engine::Color ControlJuego::ObtenerColorPielEditor() const {
    Image* cuerpo = ImagenDe("cuerpo");
    return cuerpo ? cuerpo->color : engine::Color{1, 1, 1, 1};
}

// An empty name or "Personaje" is refused, which makes ponerItem do nothing when asked for a room
// character under such a name.
GameObject* ControlJuego::PersonajeEscena(const std::string& nombre) const {
    moverCapa* capas = moverCapa::Instance();
    if (!capas || nombre.empty() || nombre == "Personaje") return nullptr;
    return capas->Raiz(nombre);
}
