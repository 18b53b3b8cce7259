/*
 * Pointer presses and releases become one spray state: a press inside the target area starts the
 * water, and later frames advance a clock, swing the jet and decide when it ends. Release and
 * clock both finish through endSpray, so particles and loop stop together. While the game is
 * paused update returns first, so the burst clock stands still too.
 */
#include "game/fire/for_particle.h"

#include <cmath>

#include "engine/core/angles.h"
#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

void ForParticle::update() {
    if (GameManager::Instance().ForPause) return;
    SoundManager* sm = SoundManager::instance;
    if (eng::Input::pointerPressedThisFrame()) {
        held_ = true;
        if (handlevel1) handlevel1->setActive(false);
        if (sm) sm->PlayLoop2(sm->waterShower);
        eng::Camera* cam = eng::Camera::main();
        eng::BoxCollider2D* area = cannon ? cannon->getComponent<eng::BoxCollider2D>() : nullptr;
        if (cam && area) {
            const eng::Vec2 at = cam->screenToWorld(eng::Input::pointerPosition());
            // A disabled collider has empty bounds: no water between floors.
            if (area->bounds().contains(at)) {
                if (water) water->play();
                const eng::Vec3 p = transform().position();
                aim_ = std::atan2(at.y - p.y, at.x - p.x) * eng::kRadToDeg;
                transform().setRotation(aim_);
                spraying_ = true;
                sprayTime_ = 0.0f;
                return;
            }
        }
    }
    if (eng::Input::pointerReleasedThisFrame()) {
        held_ = false;
        // A press that missed the area has no burst, so its loop stops at the release. A tap let
        // go after 0.3 s only clears held_; the last line of update ends it once the clock reaches
        // 1.4 s.
        if (!spraying_ || sprayTime_ >= kBurstSeconds) endSpray();
    }
    if (!spraying_) return;
    // The director stops the water when a floor is done.
    if (water && !water->isPlaying()) {
        spraying_ = false;
        return;
    }
    sprayTime_ += eng::Time::deltaTime();
    // The sine starts at zero, so the jet leaves exactly along the aim; a quarter period later, at
    // 0.35 s, it stands 9 degrees to one side.
    transform().setRotation(aim_ + kSweepDegrees * std::sin(sprayTime_ * 2.0f * eng::kPi / kSweepPeriod));
    if (!held_ && sprayTime_ >= kBurstSeconds) endSpray();
}

void ForParticle::endSpray() {
    spraying_ = false;
    if (water) water->stop();
    if (SoundManager* sm = SoundManager::instance) sm->StopLoop2();
}
