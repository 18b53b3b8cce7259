/*
 * Stores the police chase as the next scene and records a car only when pulse accepts it.
 */
#include "game/menus/selection_new.h"

#include "game/core/game_manager.h"
#include "game/core/scene_index.h"

void SelectionNew::start() {
    GameManager::Instance().loading = scene::PoliceChase;
}

void SelectionNew::Selected(int x) {
    if (pulse(x, 1.3f, 1.2f)) GameManager::Instance().CarChoosed = x;
}
