/*
 * Lets the player browse the worlds, shows each one's art and lock state, and starts the game in
 * the chosen one. Init loads the names and the saved world, then Start shows it through
 * CambiarMundoIndice, the path every later change also takes. That method updates the state,
 * redraws and then tells the cambioMundo listeners. A world's _indice is also its position in
 * mundos, and both the stepping and the unlocking of the next world depend on that.
 */
#include "games/bubbles/SeleccionMundoManager.h"

#include "data/DatabaseManager.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/SpriteSheets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/FondoGameplayController.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/audio/AudioManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/widgets/UIControllerPanelWarning.h"

namespace {
// Text numbers for a locked world: the first two fill the chooser's labels, the third goes to the
// warning panel.
constexpr int kTextoBloqueado = 7;
constexpr int kTextoComoDesbloquear = 5;
constexpr int kTextoAunBloqueado = 6;
}  // namespace

void SeleccionMundoManager::Init() {
    WorldAnnouncer::Register(this, *this);
    DatabaseManager& db = DatabaseManager::Instance();
    mundos = db.ObtenerMundosNombre();
    _mundoActual = db.ObtenerMundoActual();
    _posicionActual = _mundoActual._indice;
}

void SeleccionMundoManager::Start() {
    CambiarMundoIndice(_posicionActual);
}

void SeleccionMundoManager::AddWorldListener(std::weak_ptr<const void> lifetime,
                                             std::function<void(const std::string&)> listener) {
    cambioMundo.Add(std::move(lifetime), std::move(listener));
}

// Order matters: _mundoActual is replaced first because the redraw reads its lock state and
// listeners may read the world back. An index outside mundos is logged and changes nothing.
void SeleccionMundoManager::CambiarMundoIndice(int indice) {
    if (indice < 0 || indice >= static_cast<int>(mundos.size())) {
        engine::Log::Error("No existe el mundo en la posición " +
                           engine::NumberText::FormatInt(indice));
        return;
    }
    DatabaseManager& db = DatabaseManager::Instance();
    _posicionActual = indice;
    _mundoActual = db.ObtenerMundoPorNombre(mundos[indice]);
    // A locked world can be looked at but isn't saved as the current one.
    if (_mundoActual._desbloqueado) db.ActualizarMundoActual(TextOrEmpty(_mundoActual._nombre));
    _mundoActualNombre = TextOrEmpty(_mundoActual._nombre);
    CambiarImgMundo(mundos[indice]);
    cambioMundo.Invoke(_mundoActualNombre);
    // Read after the listeners ran, so during cambioMundo this still holds the previous world's
    // answer.
    isNextWorldUnlock = db.ObtenerMundoSiguienteDesbloqueado(indice);
}

void SeleccionMundoManager::CambiarMundo(bool EsDerecha) {
    if (mundos.empty()) return;
    int last = static_cast<int>(mundos.size()) - 1;
    int next = _posicionActual + (EsDerecha ? 1 : -1);
    // Browsing wraps around: with 4 worlds, right from 3 goes to 0 and left from 0 goes to 3.
    if (next < 0) next = last;
    if (next > last) next = 0;
    CambiarMundoIndice(next);
}

void SeleccionMundoManager::CambiarImgMundo(const std::string& nombreMundo) {
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    auto sheet = engine::SpriteSheets::LoadAll("Sprites/Mundo/MundoSeleccion_" + nombreMundo);
    // A sheet with fewer than four sprites leaves the old pictures in place, while the background
    // and texts below still change.
    if (ui && sheet.size() >= 4) {
        auto& images = ui->ImgsMundo();
        const size_t order[] = {2, 1, 3, 0};  // image k shows sprite order[k]
        for (size_t k = 0; k < images.size() && k < 4; ++k) {
            if (engine::ui::Image* image = images[k].get()) image->sprite = sheet[order[k]];
        }
        // Called after the sprite is assigned, since the native size comes from the sprite.
        if (images.size() > 3 && images[3]) images[3]->SetNativeSize();
    }
    // Placed before the UI check so the background changes even without the minigame UI.
    if (FondoGameplayController* fondo = FondoGameplayController::InstanceOrNull())
        fondo->CambiarFondo(nombreMundo, _mundoActual._desbloqueado);
    if (!ui) return;
    auto& texts = ui->MundoText();
    auto& images = ui->ImgsMundo();
    auto setText = [&texts](size_t i, const std::string& value) {
        if (i < texts.size() && texts[i]) texts[i]->text = value;
    };
    engine::ui::Image* dimmed = images.size() > 1 ? images[1].get() : nullptr;
    if (_mundoActual._desbloqueado) {
        // The name is looked up by index: world 2 uses GAMEPLAY_WORLD_NAME_2.
        setText(0, IDIOMA::Text("GAMEPLAY_WORLD_NAME_" +
                                engine::NumberText::FormatInt(_mundoActual._indice)));
        setText(1, "");
        // The same image serves every world, so full opacity has to be restored after a locked one
        // dimmed it to half.
        if (dimmed) dimmed->color = {1, 1, 1, 1};
    } else {
        setText(0, IDIOMA::DATOS_GAMEPLAY(kTextoBloqueado));
        setText(1, IDIOMA::DATOS_GAMEPLAY(kTextoComoDesbloquear));
        if (dimmed) dimmed->color = {1, 1, 1, 0.5f};
    }
}

void SeleccionMundoManager::SeleccionarMundo() {
    AudioManager* audio = AudioManager::Instance();
    // makeEverythingAvailable lets a locked world start too; otherwise the player hears the error
    // sound and gets the warning.
    if (_mundoActual._desbloqueado || makeEverythingAvailable) {
        if (audio) audio->sonidoClickDressup();
        iniciarMundo.Invoke();
        if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance())
            ui->IniciarMinijuegoSeleccionado();
        return;
    }
    if (audio) audio->sonidoBurbujaErronea();
    if (auto* warning = UIControllerPanelWarning::InstanceOrNull())
        warning->abrirWarningPanel(IDIOMA::DATOS_GAMEPLAY(kTextoAunBloqueado));
}

void SeleccionMundoManager::actualizarSiguienteMundo() {
    // The count is the one read when the world was shown.
    if (isNextWorldUnlock || _mundoActual._unlockedItems + 1 < kItemsParaDesbloquear) return;
    engine::Log::Info("Se actualizo el siguiente mundo!");
    int next = _mundoActual._indice + 1;
    DatabaseManager::Instance().ActualizarMundoSiguiente(next);
    // The last world has no successor in mundos, so the ready mark is set only when the index is
    // in range.
    if (next < static_cast<int>(mundos.size()))
        ManejadorDatos::Instance().actualizarGameplayReady(true, mundos[next]);
}

bool SeleccionMundoManager::estaPanelMundoAbierto() const {
    UIManagerMinijuego* ui = UIManagerMinijuego::Instance();
    engine::GameObject* panel = ui ? ui->PanelSeleccionMundo() : nullptr;
    // Also false when the panel itself is on but one of its parents is switched off.
    return panel && panel->activeInHierarchy();
}
