/*
 * Supplies the pot's sound to the shared knock-away, silent without a sound manager.
 */
#include "game/fire/pot_interact.h"

#include "game/core/sound_manager.h"

void potInteract::playHitSound() {
    if (SoundManager* sm = SoundManager::instance) sm->PlayEffect2(sm->pothit);
}
