/*
 * Activates finishMenu on contact with "Player"; an unset menu is ignored.
 */
#include "game/police/finish_trigger.h"

void FinishTrigger::onTriggerEnter3D(eng::GameObject& other) {
    if (finishMenu && other.compareTag("Player")) finishMenu->setActive(true);
}
