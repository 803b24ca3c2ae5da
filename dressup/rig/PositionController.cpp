/*
 * Places one shared frame over the layer of the current category and hands that layer to the
 * dragger. ControlJuego supplies the category and the initial positions, and moverCapa turns the
 * category name into a layer object. The open state lives in activo, panelActivo and the frame's
 * own active flag, which quitarLibreCategoria resets together. Start subscribes to category
 * changes; each one updates the editor buttons and then closes an open frame.
 */
#include "dressup/rig/PositionController.h"

#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/rig/DragAndDropDressUp.h"
#include "dressup/rig/LayerFlip.h"
#include "dressup/rig/moverCapa.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;

namespace {

GameObject* Capa(const std::string& categoria) {
    moverCapa* capas = moverCapa::Instance();
    return capas ? capas->obtenerItem(categoria) : nullptr;
}

bool SinCapaMovible(const std::string& categoria) {
    auto* categorias = CategoriasManager::Instance();
    return categorias && categorias->EsUnaCategoriaNoP(categoria);
}

}  // namespace

void PositionController::Start() {
    if (recuadro) myDragger = recuadro->GetComponent<DragAndDropDressUp>();
    if (ControlJuego* cj = ControlJuego::cj())
        cj->seCambioCategoria.Add(Lifetime(), [this] { cambiarCategoria(); });
}

// Works as a toggle: a call while activo is set closes the frame, and so does a category that
// EsUnaCategoriaNoP reports.
void PositionController::moverLibreCategoria() {
    ControlJuego* cj = ControlJuego::cj();
    if (!cj || cj->categoriaActual.empty()) return;
    if (activo || SinCapaMovible(cj->categoriaActual)) {
        quitarLibreCategoria(panelActivo);
        activo = false;
    } else {
        ponerLibreCategoria(cj->categoriaActual);
        activo = true;
    }
}

void PositionController::ponerLibreCategoria(const std::string& categoria) {
    GameObject* capa = Capa(categoria);
    if (!capa || !recuadro) return;
    if (myDragger) myDragger->SetMyObjectToMove(capa);
    engine::Transform* frame = recuadro->transform();
    // The frame joins the layer's own parent first, so that the layer's local position can be
    // copied as it is. Its scale is set to 1 rather than copied, which keeps a flipped layer's
    // negative x scale off the frame.
    frame->SetParent(capa->transform()->parent(), false);
    frame->localPosition = capa->transform()->localPosition;
    frame->localScale = {1, 1, 1};
    recuadro->SetActive(true);
    auto* capaRect = engine::ui::RectTransform::Of(capa);
    engine::ui::RectTransform::Of(recuadro.get())->SetSizeDelta(capaRect->size());
    panelActivo = categoria;
}

void PositionController::quitarLibreCategoria(const std::string& /*categoria*/) {
    panelActivo.clear();
    if (recuadro) recuadro->SetActive(false);
    activo = false;
}

void PositionController::girarPosicion() {
    ControlJuego* cj = ControlJuego::cj();
    if (!cj) return;
    GameObject* capa = Capa(cj->categoriaActual);
    if (!capa) return;
    dressup::PonerGiro(capa->transform(), !dressup::EstaGirado(capa->transform()));
}

// Only the position goes back; a flip stays. The frame takes the same local value because it
// shares the layer's parent once placed.
void PositionController::resetearPosicion() {
    ControlJuego* cj = ControlJuego::cj();
    if (!cj) return;
    GameObject* capa = Capa(cj->categoriaActual);
    if (!capa) return;
    engine::Vector3 inicial = cj->obtenerPosicionInicial(cj->categoriaActual);
    capa->transform()->localPosition = inicial;
    if (recuadro) recuadro->transform()->localPosition = inicial;
}

void PositionController::quitarRecuadro() {
    if (recuadro && recuadro->activeSelf()) quitarLibreCategoria(panelActivo);
}

void PositionController::cambiarCategoria() {
    ActivarBotonesEditor();
    quitarRecuadro();
}

void PositionController::ActivarBotonesEditor() {
    ControlJuego* cj = ControlJuego::cj();
    if (cj && cj->categoriaActual == "Personaje") {
        for (auto& boton : botones)
            if (boton) boton->SetActive(false);
        SeActivaronBotones = false;
        return;
    }
    // The flag saves repeating the loop on each category change; the Personaje branch clears it so
    // that the next category turns the buttons on again.
    if (SeActivaronBotones) return;
    for (auto& boton : botones)
        if (boton) boton->SetActive(true);
    SeActivaronBotones = true;
}
