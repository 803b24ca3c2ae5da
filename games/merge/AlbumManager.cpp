/*
 * Builds one album entry per pet picture, opens those of levels already reached and shows a still
 * cat when one is clicked. listaNombres keeps each entry's label by level, and the label's text
 * doubles as state: while it reads kLocked, a language change leaves it alone. Levels reached
 * later are opened through that same label. GameManager's pet sheet must be loaded before the
 * entries are built.
 */
#include "games/merge/AlbumManager.h"

#include "data/DatabaseManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/merge/DragAndDrop.h"
#include "games/merge/GameManager.h"
#include "games/merge/MergeCat.h"
#include "services/audio/AudioManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/localisation/IdiomaController.h"

namespace {
// Takes a component off for good, before its first frame could run.
void Remove(engine::Component* component) {
    if (!component) return;
    component->SetEnabled(false);
    engine::Object::Destroy(component);
}
}  // namespace

void AlbumManager::Start() {
    if (IdiomaController* language = IdiomaController::instance())
        language->ChangingLanguage.Add(Lifetime(), [this] { SetListaNombresGato(); });
    // Names come first, because building the entries copies them from listaNombresGato.
    SetListaNombresGato();
    colocarGatitosDesbloqueados();
}

void AlbumManager::SetListaNombresGato() {
    for (int i = 0; i < merge::kLevelCount; ++i)
        listaNombresGato[static_cast<size_t>(i)] = IDIOMA::NOMBRES_GATO(i);
    // On the first call from Start no labels are registered yet, so this loop changes nothing;
    // later calls rename just the opened entries.
    for (int i = 0; i < merge::kLevelCount; ++i)
        if (auto* text = listaNombres[static_cast<size_t>(i)].get(); text && text->text != kLocked)
            text->text = listaNombresGato[static_cast<size_t>(i)];
}

void AlbumManager::colocarGatitosDesbloqueados() {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game || !albumPanel) return;
    int highest = DatabaseManager::Instance().ObtenerIdGatoMaximo();
    for (int i = 0; i < game->CantidadNiveles() && i < merge::kLevelCount; ++i) {
        engine::GameObject* entry =
            engine::Prefabs::Instantiate(albumEntryPrefab, albumPanel->transform());
        if (!entry) return;
        const auto& sprite = game->spritesHojaGatos[static_cast<size_t>(i)];
        if (engine::Transform* picture = entry->transform()->Find("Cat Image"))
            if (auto* image = picture->gameObject()->GetComponent<engine::ui::Image>())
                image->sprite = sprite;
        entry->name = sprite ? sprite->name : "Pet_" + std::to_string(i);
        auto* text = entry->GetComponentInChildren<engine::ui::Text>(true);
        if (text) text->text = kLocked;
        listaNombres[static_cast<size_t>(i)] = text;
        // Levels count from 0 and the highest one reached is included: with highest at 3, entries
        // 0 to 3 open and 4 onwards stay locked.
        if (i <= highest) {
            if (text) text->text = listaNombresGato[static_cast<size_t>(i)];
            Desbloquear(entry);
            SetButtonListaSprite(entry, i);
        }
    }
}

void AlbumManager::Desbloquear(engine::GameObject* entry) {
    if (!entry) return;
    if (engine::Transform* mask = entry->transform()->Find("Cat Image/Cat Image Mask"))
        mask->gameObject()->SetActive(false);
}

void AlbumManager::agregarGatito(int level) {
    if (level < 0 || level >= merge::kLevelCount) return;
    engine::ui::Text* text = listaNombres[static_cast<size_t>(level)].get();
    if (!text) return;
    text->text = IDIOMA::NOMBRES_GATO(level);
    // The entry is taken to be the label's direct parent; a label nested deeper in the prefab
    // would open the wrong object.
    engine::Transform* entry = text->transform()->parent();
    if (!entry) return;
    Desbloquear(entry->gameObject());
    SetButtonListaSprite(entry->gameObject(), level);
}

void AlbumManager::SetButtonListaSprite(engine::GameObject* entry, int level) {
    // An entry that already has a button is bound, so opening the same level twice doesn't add a
    // second listener.
    if (!entry || entry->GetComponent<engine::ui::Button>()) return;
    auto* button = entry->AddComponent<engine::ui::Button>();
    engine::Ref<AlbumManager> self(this);
    button->onClick.AddListener(Lifetime(), [self, level] {
        if (self) self->abrirPanelGatito(level);
    });
}

// Goes by the highest level reached, not by the label's text, so up to that level it also
// overwrites a label still reading kLocked. Names are read afresh and listaNombresGato is left as
// it was.
void AlbumManager::cambiarNombreGatitos() {
    int highest = DatabaseManager::Instance().ObtenerIdGatoMaximo();
    for (int i = 0; i <= highest && i < merge::kLevelCount; ++i)
        if (auto* text = listaNombres[static_cast<size_t>(i)].get())
            text->text = IDIOMA::NOMBRES_GATO(i);
}

void AlbumManager::abrirPanelGatito(int level) {
    if (InfoCatPanel) InfoCatPanel->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoOpenPanel();
    // The previous still cat goes before its reference is overwritten below; otherwise cats would
    // pile up in the panel.
    if (GatoSeleccionado) engine::Object::Destroy(GatoSeleccionado.get());
    if (catNameText) catNameText->text = IDIOMA::NOMBRES_GATO(level);
    GameManager* game = GameManager::InstanceOrNull();
    engine::GameObject* cat = game ? game->ObtenerGatoPorNumero(level) : nullptr;
    GatoSeleccionado = cat;
    if (!cat) return;
    if (InfoCatImage) cat->transform()->SetParent(InfoCatImage->transform());
    // A picture only: it neither animates, earns nor drags.
    Remove(cat->GetComponent<engine::Animator>());
    Remove(cat->GetComponent<engine::physics::Collider2D>());
    Remove(cat->GetComponent<DragAndDrop>());
    Remove(cat->GetComponent<MergeCat>());
    StartCoroutine(AjustarGatoInfo());
}

engine::Routine AlbumManager::AjustarGatoInfo() {
    if (GatoSeleccionado) {
        // Local values count from the parent, so this has to run after SetParent for the cat to
        // sit at the panel picture's origin.
        GatoSeleccionado->transform()->localScale = {1, 1, 1};
        GatoSeleccionado->transform()->localPosition = {0, 0, 0};
    }
    co_await engine::WaitForSeconds(0.1);
}

void AlbumManager::CerrarInfoCatPanel() {
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoCerrar();
    if (!InfoCatPanel) return;
    if (auto* animator = InfoCatPanel->GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger("isClose");
    // The panel is hidden only after kPanelClose, which leaves the closing animation time to play,
    // and the reference is checked again because the panel may be gone by then.
    engine::Ref<engine::GameObject> panel = InfoCatPanel;
    Invoke("CerrarInfoCat", kPanelClose, [panel] {
        if (panel) panel->SetActive(false);
    });
}
