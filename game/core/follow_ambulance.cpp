/*
 * Each late update hands the camera on its own object to followTarget, with a velocity kept
 * between frames; a missing or inactive target leaves the camera where it is.
 */
#include "game/core/follow_ambulance.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/follow_rule.h"
#include "game/core/game_manager.h"

void followAmbulance::lateUpdate() {
    if (GameManager::Instance().ForPause || !target || !target->gameObject().activeInHierarchy()) return;
    auto* cam = gameObject().getComponent<eng::Camera>();
    if (!cam) return;
    followTarget(*cam, target->position(), position, velocity, eng::Time::deltaTime());
}
