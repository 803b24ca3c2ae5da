/*
 * Shows, hides and fills the shop's panels for callers that decide when. Object and label access
 * mostly goes through SetShown and SetText, which skip missing references, so a scene may leave
 * panels unassigned. Closing takes two steps: CerrarConAnimacion starts the animation and
 * schedules the hide under a name, and the matching open method cancels that name. The ad panel
 * has no such delay and hides at once.
 */
#include "dressup/shops/UIManagerStore.h"

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"

void UIManagerStore::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void UIManagerStore::SetText(const std::vector<engine::Ref<engine::ui::Text>>& labels, size_t index,
                             const std::string& text) {
    if (index < labels.size() && labels[index]) labels[index]->text = text;
}

void UIManagerStore::AbrirPanelStore() {
    // A close begun less than 0.5 s ago still has its hide pending; without this cancel it would
    // hide the panel just reopened.
    CancelInvoke("CerrarPanelStore");
    SetShown(_panelStore, true);
}

void UIManagerStore::CerrarConAnimacion(const engine::Ref<engine::GameObject>& panel,
                                        const std::string& name) {
    // Closing a hidden panel schedules nothing, so no late hide is left waiting for the next
    // opening.
    if (!panel || !panel->activeSelf()) return;
    if (auto* animator = panel->GetComponentInChildren<engine::Animator>())
        animator->SetTrigger("isClose");
    // `name` must be the string the open method passes to CancelInvoke. The lambda holds its own
    // copy of the reference.
    Invoke(name, kCierre, [panel] { SetShown(panel, false); });
}

void UIManagerStore::CerrarPanelStore() {
    CerrarConAnimacion(_panelStore, "CerrarPanelStore");
}

void UIManagerStore::CerrarRecompenzas() {
    CerrarConAnimacion(_panelRecompezasTienda, "CerrarRecompenzas");
}

bool UIManagerStore::isPanelStoreActive() const {
    return _panelStore && _panelStore->activeSelf();
}

void UIManagerStore::AbrirOpcionTienda(OpcionTienda opcion) {
    auto shown = static_cast<size_t>(opcion);
    // An option past the last tab matches no index, so it hides all the tabs.
    for (size_t i = 0; i < _panelSStore.size(); ++i) SetShown(_panelSStore[i], i == shown);
}

bool UIManagerStore::TabShown(int index) const {
    // A negative index turns into a huge size_t and fails the range check.
    auto i = static_cast<size_t>(index);
    return i < _panelSStore.size() && _panelSStore[i] && _panelSStore[i]->activeSelf();
}

OpcionTienda UIManagerStore::cualPanelEstaAbierto() const {
    // The last shown tab: later tabs win when (against the rules) two are shown.
    for (int i = static_cast<int>(_panelSStore.size()) - 1; i >= 0; --i) {
        if (TabShown(i)) return static_cast<OpcionTienda>(i);
    }
    // Also the answer when no tab is shown, so it alone does not prove the clothing tab is open.
    return OpcionTienda::Clothig;
}

bool UIManagerStore::esPanelStoreActivoEnClothing() const {
    // Closing the shop leaves its tabs' own active flags set, so the panel must be checked too.
    return isPanelStoreActive() && TabShown(0);
}

bool UIManagerStore::esPanelStoreActivoEnFurniture() const {
    return isPanelStoreActive() && TabShown(1);
}

void UIManagerStore::EstablecerTextoEsperaTienda(const std::string& texto) {
    SetText(_esperaTiendaTexto, 0, texto);
}

void UIManagerStore::EstablecerTextoEsperaTiendaFurniture(const std::string& texto) {
    SetText(_esperaTiendaTexto, 1, texto);
}

void UIManagerStore::actualizarPrecioCouldDown(int precio) {
    SetText(_txtStorePrecios, 0, engine::NumberText::FormatInt(precio));
}

void UIManagerStore::abrirRecompenzas(const engine::ui::SpritePtr& sprite,
                                      const std::string& texto) {
    CancelInvoke("CerrarRecompenzas");
    SetShown(_panelRecompezasTienda, true);
    if (spriteRecompenzas) spriteRecompenzas->sprite = sprite;
    if (_recompenzasTexto) _recompenzasTexto->text = texto;
}

void UIManagerStore::abrirPanelComprarAd() {
    SetShown(_panelComprarAd, true);
}

void UIManagerStore::abrirPanelComprarAd(const std::string& titulo, const std::string& cuerpo,
                                         typeOfAd kind) {
    SetShown(_panelComprarAd, true);
    SetText(_txtPanelComprarAd, 0, titulo);
    SetText(_txtPanelComprarAd, 1, cuerpo);
    bool restock = kind == typeOfAd::RestartColdDownFurniture ||
                   kind == typeOfAd::RestartColdDownClothing ||
                   kind == typeOfAd::RestartColdDownCat;
    bool stars = kind == typeOfAd::PremiumCurrencyPerAd;
    bool hearts = kind == typeOfAd::StandardCurrencyPerAd;
    SetShown(_btnComprarAd, restock);
    // Exactly one entry is true: a restock kind gives {false, true, false, false}, and a kind
    // outside the three groups shows icon 0.
    const bool icons[] = {!restock && !stars && !hearts, restock, stars, hearts};
    for (size_t i = 0; i < _imgComprarAd.size() && i < std::size(icons); ++i) {
        SetShown(_imgComprarAd[i], icons[i]);
    }
}

void UIManagerStore::cerrarPanelComprarPorAd() {
    SetShown(_panelComprarAd, false);
}

void UIManagerStore::colocarImagenesItmComprado(bool vendido, engine::ui::Image& imagen) const {
    size_t index = vendido ? 1 : 0;
    if (index < _spritesparaComprar.size()) imagen.sprite = _spritesparaComprar[index];
}

void UIManagerStore::ActiarDesactivarbtnWear(bool shown) {
    if (_btnWear) _btnWear->gameObject()->SetActive(shown);
}

void UIManagerStore::AgregarAccionBtnWear(WearAction action, const ItemIndividual& item) {
    ButtonManager* wear = _btnWear.get();
    if (!wear) return;
    // Without this, the earlier item's action would still run on the same click.
    if (oldAction) wear->RemoveListener(oldAction);
    oldItem = item;
    // The listener keeps copies of the action and the item, so it doesn't depend on the caller's
    // arguments. An empty action makes the click do nothing here.
    oldAction = ButtonManager::MakeListener([action = std::move(action), item] {
        if (action) action(item);
    });
    wear->AddListenerBeforeLast(oldAction);
}
