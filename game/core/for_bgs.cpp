/*
 * One call shows the background, counts the set-up, perhaps adds rain, then lets game() choose a
 * look.
 */
#include "game/core/for_bgs.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/core/game_manager.h"

void ForBgs::ForBackgrounds() {
    GameManager& gm = GameManager::Instance();
    eng::GameObject* bg = nullptr;
    // An index outside Bgs leaves bg null, and game() then does nothing.
    if (gm.BG >= 0 && gm.BG < static_cast<int>(Bgs.size())) bg = Bgs[static_cast<size_t>(gm.BG)];
    if (bg) bg->setActive(true);
    gm.ForRain += 1;
    // Counted before the test, so from 0 the third call is the first with rain.
    if (gm.ForRain % 3 == 0 && Rain) Rain->setActive(true);
    game(bg);
}

void ForBgs::game(eng::GameObject* obj) {
    if (!obj) return;
    const int pick = eng::Random::range(0, 2);
    if (pick < obj->transform().childCount()) obj->transform().child(pick).gameObject().setActive(true);
}
