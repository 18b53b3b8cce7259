/*
 * Plays the wood knock straight on the effect source, and nothing if the manager or source is
 * missing.
 */
#include "game/fire/to_interact.h"

#include "engine/audio/audio_source.h"
#include "game/core/sound_manager.h"

void ToInteract::playHitSound() {
    SoundManager* sm = SoundManager::instance;
    if (sm && sm->effectSource) sm->effectSource->playOneShot(sm->woodhit);
}
