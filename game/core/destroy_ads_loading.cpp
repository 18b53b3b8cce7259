/*
 * Enabling starts a routine that waits in real time, then deactivates its own object.
 */
#include "game/core/destroy_ads_loading.h"

#include "engine/core/game_object.h"

void DestroyAdsLoading::onEnable() {
    startRoutine(hideLater());
}

eng::Routine DestroyAdsLoading::hideLater() {
    co_await eng::WaitRealSeconds{2.0f};
    gameObject().setActive(false);
}
