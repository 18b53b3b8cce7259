/*
 * Gathers the steps for leaving a scene: note the target, kill the tweens, load. The loading scene
 * reads its target from GameManager, while openDirectly takes it as an argument and does the
 * resets itself. Advert and analytics calls do nothing when the engine has no such service.
 */
#include "game/core/scene_flow.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/services/adverts.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"

namespace flow {

void throughLoading(int target) {
    // Written before the load, because the loading scene's script starts preloading this target as
    // soon as it starts.
    GameManager::Instance().loading = target;
    toLoading();
}

void backThroughLoading(int target) {
    sound().PlayPress(2, sound().buttonClicked);
    throughLoading(target);
}

void openDirectly(int target) {
    eng::Tween::killAll();
    eng::Time::setTimeScale(1.0f);
    GameManager::Instance().ForPause = false;
    eng::Engine::current().scenes().loadScene(target);
}

void toLoading() {
    eng::Tween::killAll();
    eng::Engine::current().scenes().loadScene(scene::Loading);
}

void progression(eng::ProgressionStatus status, std::string_view name1, std::string_view name2,
                 std::string_view name3) {
    if (auto* a = eng::Engine::current().system<eng::Analytics>())
        a->progression(status, name1, name2, name3);
}

void interstitial() {
    if (auto* ads = eng::Engine::current().system<eng::Adverts>()) ads->showInterstitial();
}

}  // namespace flow
