/*
 * Switches between the items panel and two others by name, checking the name against the known
 * ones first, so that an unknown one plays the click but hides nothing.
 */
#include "dressup/shops/StoreControl.h"

#include "engine/scene/GameObject.h"
#include "services/audio/AudioManager.h"

void StoreControl::cambiarPantalla(const std::string& nombre) {
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoClick();
    bool esItems = nombre == "items";
    bool conocido = esItems;
    for (const auto& otro : otros) conocido |= otro && otro->name == nombre;
    if (!conocido) return;
    if (items) items->SetActive(esItems);
    if (botonesItems) botonesItems->SetActive(esItems);
    for (const auto& otro : otros)
        if (otro) otro->SetActive(!esItems && otro->name == nombre);
}
