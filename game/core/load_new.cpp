/*
 * Sets time running again and moves on to the chosen scene after a wait, with an advert on some
 * visits. start sets the timers, nextactive marks the wait as over, and update opens the scene
 * once no advert shows.
 */
#include "game/core/load_new.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/services/adverts.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"

void LoadNew::start() {
    GameManager& gm = GameManager::Instance();
    eng::Time::setTimeScale(1.0f);
    gm.ForPause = false;
    // The next scene's pictures come in while this one shows.
    eng::Engine::current().scenes().preload(gm.loading);
    invoke(&LoadNew::nextactive, 3.0f);
    // Tested before the count goes up: 0 and 1 bring no advert, 2 does, 3 does not, 4 does.
    if (gm.ads >= 1 && gm.ads % 2 == 0) invoke(&LoadNew::ads, 1.0f);
    gm.ads += 1;
}

void LoadNew::ads() {
    flow::interstitial();
}

void LoadNew::nextactive() {
    due_ = true;
    update();
}

void LoadNew::update() {
    if (!due_) return;
    const auto* adverts = eng::Engine::current().system<eng::Adverts>();
    if (adverts && adverts->showing()) return;
    due_ = false;
    eng::Tween::killAll();
    eng::Engine::current().scenes().loadScene(GameManager::Instance().loading);
}
