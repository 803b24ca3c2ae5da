/*
 * Parses the owner's name on each call; without digits the level is -1.
 */
#include "games/merge/ItemsGato.h"

#include "games/merge/MergeBoard.h"

int ItemsGato::ObtenerNumeroGato() const {
    return merge::FirstNumberIn(gameObject()->name);
}
