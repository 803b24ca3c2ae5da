/*
 * Applies one of two preset scales and positions to the character's rect and updates the toggle
 * button to match. PersonajeCaraoCuerpo picks the view from esCuerpo, and each view method sets
 * that flag for the next tap. Start replaces the default body height with one suited to the
 * screen's proportions.
 */
#include "dressup/rig/ZoomPersonaje.h"

#include "dressup/editor/ReferenciasGraficasManager.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localisation/IdiomaController.h"

// The lookup by name lets a caller get the instance before its Awake has run; Awake then leaves an
// existing claim alone.
ZoomPersonaje* ZoomPersonaje::instance() {
    if (!Registration::Get())
        if (engine::GameObject* holder = engine::GameObject::Find("ControlCapas"))
            if (auto* zoom = holder->GetComponent<ZoomPersonaje>()) Registration::Claim(zoom);
    return Registration::Get();
}

void ZoomPersonaje::Awake() {
    if (!Registration::Get()) Registration::Claim(this);
}

// A 1080 by 1920 portrait screen has ratio 1.78 and gets 66; a 768 by 1024 one has 1.33 and gets
// 50.
float ZoomPersonaje::AlturaCuerpo(float ratio) {
    if (ratio < 1.7f) return 50;
    if (ratio <= 2.0f) return 66;
    return 75;
}

void ZoomPersonaje::Start() {
    float ratio =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    ScalaCuerpo = 0.7f;
    tamCuerpo = AlturaCuerpo(ratio);
    tamCara = -950;
}

// The argument says which view is being shown, so the text and sprite chosen are those of the
// opposite one.
void ZoomPersonaje::ponerCuerpo(bool cuerpo) {
    auto* refs = ReferenciasGraficasManager::Instance();
    IdiomaController* idioma = IdiomaController::instance();
    if (textoImg && idioma)
        textoImg->text = idioma->idiomaActual.DATOS_DE_LAYOUT_DRESSUP(cuerpo ? FACE : FULLBODY);
    if (imagen && refs) imagen->sprite = cuerpo ? refs->_btnCara : refs->_btnCuerpo;
}

void ZoomPersonaje::PersonajeCuerpo() {
    // The flag holds the view the next toggle will show: false leads to the face, true to the
    // body.
    esCuerpo = false;
    ponerCuerpo(true);
    if (!Personaje) return;
    Personaje->transform()->localScale = {ScalaCuerpo, ScalaCuerpo, ScalaCuerpo};
    Personaje->SetAnchoredPosition({0, tamCuerpo});
}

void ZoomPersonaje::PersonajeCara() {
    ponerCuerpo(false);
    esCuerpo = true;
    if (!Personaje) return;
    Personaje->transform()->localScale = {1.8f, 1.8f, 1.6f};
    Personaje->SetAnchoredPosition({0, tamCara});
}

void ZoomPersonaje::PersonajeCaraoCuerpo() {
    if (esCuerpo)
        PersonajeCuerpo();
    else
        PersonajeCara();
}
