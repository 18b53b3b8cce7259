/*
 * Turns this trigger's contact with "Ground" colliders into the run manager's isDead flag:
 * entering sets it before calling StartDead(), leaving clears it, and with no manager found at
 * start both do nothing.
 */
#include "game/police/dead_trigger.h"

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/police/game_manager1.h"

void DeadTrigger::start() {
    manager = scene().findObjectOfType<GameManager1>();
}

void DeadTrigger::onTriggerEnter(eng::Collider& other) {
    if (!manager || !other.gameObject().compareTag("Ground")) return;
    manager->isDead = true;
    manager->StartDead();
    enter = true;
}

void DeadTrigger::onTriggerExit(eng::Collider& other) {
    if (!manager || !other.gameObject().compareTag("Ground")) return;
    manager->isDead = false;
    enter = false;
}
