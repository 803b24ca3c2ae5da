/*
 * Claims the scene registration, then has the slots built before looking one up by tag.
 */
#include "games/merge/EditSceneManager.h"

#include "games/merge/EspaciosManager.h"
#include "games/merge/MergeBoard.h"

void EditSceneManager::Awake() {
    Registration::Claim(this);
    if (espacioManager) espacioManager->colocarEspacios();
    GatoSeleccionado = engine::GameObject::FindWithTag(merge::kSlotTag);
}
