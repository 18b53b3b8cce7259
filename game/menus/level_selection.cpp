/*
 * Shows the level set and button of the chosen car; an index past either list shows nothing from
 * it.
 */
#include "game/menus/level_selection.h"

#include "game/core/game_manager.h"

void LevelSelection::start() {
    auto c = static_cast<size_t>(GameManager::Instance().CarChoosed);
    if (c < Levels.size()) Levels[c]->setActive(true);
    if (c < buttons.size()) buttons[c]->setActive(true);
}

void LevelSelection::Selected(int x) {
    if (pulse(x, 1.2f, 1.1f)) GameManager::Instance().LevelChoosed = x;
}
