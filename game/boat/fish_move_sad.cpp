/*
 * Chains delayed calls from start: one speaks the voice line at 2 s, another shows the picture and
 * only then books the scene change.
 */
#include "game/boat/fish_move_sad.h"

#include "engine/core/game_object.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"

void fishMoveSad::listRequired(eng::Wiring& w) const {
    w.need("cav", cav).need("SoundManager", SoundManager::instance != nullptr);
}

void fishMoveSad::start() {
    // This override replaces the base start, so the fish's crossings depend on this call.
    fishControl::start();
    invoke(&fishMoveSad::forTransition, 12.0f);
    sound().PlayLoop(sound().riverwater);
    invoke(&fishMoveSad::fordelaySound, 2.0f);
}

void fishMoveSad::fordelaySound() {
    sound().forVoiceOvers(14);
}

void fishMoveSad::forTransition() {
    show(*cav);
    // Counted from the picture, so the next scene opens about 13.2 s after start (12 + 1.2).
    invoke(&fishMoveSad::forLoadScene, 1.2f);
}

void fishMoveSad::forLoadScene() {
    flow::openDirectly(scene::OceanCleaning);
}
