/*
 * Takes the first gameplay choice and drops later presses through isSelect; the build index goes
 * into GameManager before flow::toLoading(), and only 17 and 1 touch forFifa.
 */
#include "game/menus/gameplay_selection.h"

#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/sound_manager.h"

void GameplaySelection::selection(int x) {
    if (isSelect) return;
    isSelect = true;
    SoundManager::instance->PlayPress(1, SoundManager::instance->buttonClick);
    GameManager& gm = GameManager::Instance();
    gm.loading = x;
    if (x == 17) {
        gm.forFifa = true;
        gm.CarChoosed = 0;
        gm.vehicleControl = false;
    } else if (x == 1) {
        gm.forFifa = false;
    }
    flow::toLoading();
}
