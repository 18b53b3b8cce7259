/*
 * Plays the drum's hit sound and its particle burst, skipping whichever is missing.
 */
#include "game/fire/drum_interact.h"

#include "engine/fx/particle_system.h"
#include "game/core/sound_manager.h"

void drumInteract::playHitSound() {
    if (SoundManager* sm = SoundManager::instance) sm->PlayEffect(sm->drumhit);
    if (explosion) explosion->play();
}
