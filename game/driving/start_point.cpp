/*
 * Activates the car body at the chosen index; an out-of-range index or null entry shows nothing.
 */
#include "game/driving/start_point.h"

#include "game/core/game_manager.h"

void StartPoint::start() {
    const int chosen = GameManager::Instance().CarChoosed;
    if (chosen >= 0 && chosen < static_cast<int>(cars.size()) && cars[static_cast<size_t>(chosen)]) {
        cars[static_cast<size_t>(chosen)]->setActive(true);
    }
}
