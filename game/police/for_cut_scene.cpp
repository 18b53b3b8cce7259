/*
 * Shows the raid chosen in GameManager, with forBank winning if both flags are set; only the bank
 * schedules bankRobbery(), which plays voice-over `x` after kVoiceAt seconds.
 */
#include "game/police/for_cut_scene.h"

#include "engine/core/wiring.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"

void forCutScene::listRequired(eng::Wiring& w) const {
    w.need("bank", bank).need("jew", jew).need("glass", glass);
}

void forCutScene::start() {
    const GameManager& gm = GameManager::Instance();
    if (gm.forBank) {
        show(*bank);
        invoke(&forCutScene::bankRobbery, kVoiceAt);
    } else if (gm.forJew) {
        show(*jew);
        show(*glass);
    }
}

void forCutScene::bankRobbery() {
    sound().forVoiceOvers(x);
}
