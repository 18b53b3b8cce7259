/*
 * Plays the accident as a chain in which each step schedules the next. The sail ends at 8.0
 * seconds and calls collide(), the fall starts at 8.2, the ponies are swapped at 8.67, the closing
 * picture appears at 11.67 and the next scene opens at 12.67. Changing one delay therefore shifts
 * everything after it.
 */
#include "game/boat/boat_move.h"

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/boat/camera_shake.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"

void boatMove::listRequired(eng::Wiring& w) const {
    w.need("boat", boat).need("pony", pony).need("pony2", pony2).need("hit", hit);
    w.need("particles", particles).need("back", back).need("emoji", emoji);
    // collide() uses this component without a null check, so it must sit on the director's own
    // object.
    w.need("cameraShake", gameObject().getComponent<cameraShake>() != nullptr);
    w.need("SoundManager", SoundManager::instance != nullptr);
}

void boatMove::start() {
    // 1.
    boatmove();
    sound().PlayLoop(sound().riverwater);
    invoke(&boatMove::forDelay, 2.0f);
}

void boatMove::forDelay() {
    sound().forVoiceOvers(18);
}

void boatMove::boatmove() {
    eng::Sequence::on(gameObject())
        // 2.
        .then(eng::Tween::localMoveX(*boat, kHitX, kSailSeconds))
        .call([this] { collide(); });
}

void boatMove::collide() {
    // 2.1
    hit->play();
    sound().PlayEffect(sound().boatHit);
    sound().forVoiceOvers(19);
    // 2.2
    for (eng::GameObject* splash : particles) show(*splash);
    // 2.3
    gameObject().getComponent<cameraShake>()->Shake(0.2f, 0.2f);
    // 2.4
    invoke(&boatMove::aferFall, 0.2f);
}

void boatMove::aferFall() {
    // 3.
    eng::Tween::localJump(*pony, {-2.563f, 0.61f, 0.0f}, 4.0f, 1, 0.5f).linkTo(gameObject());
    for (eng::ParticleSystem* e : emoji) e->play();
    // Slightly shorter than the jump's 0.5 seconds, so the swap comes just before the jump ends.
    invoke(&boatMove::forPony, 0.47f);
}

void boatMove::forPony() {
    // 4.
    hide(*pony);
    show(*pony2);
    sound().PlayEffect2(sound().catMew);
    // Both delays count from here, which leaves the closing picture up for one second before the
    // scene changes.
    invoke(&boatMove::backImage, 3.0f);
    invoke(&boatMove::forLoadScene, 4.0f);
}

void boatMove::backImage() {
    show(*back);
}

void boatMove::forLoadScene() {
    // 5. Directly, not through the loading scene.
    flow::openDirectly(scene::PonyRescue);
}
