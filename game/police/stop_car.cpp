/*
 * Raises a shared flag on entry; leaving the area does not lower it here.
 */
#include "game/police/stop_car.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"

void stopCar::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().compareTag("stop")) GameManager::Instance().stopCar = true;
}
