#pragma once

#include <string_view>

#include "engine/services/analytics.h"

// The game's ways out of a scene and its analytics calls, in one place.
namespace flow {

// The usual exit: the loading scene (7) opens `target` three seconds later. Kills all tweens first.
void throughLoading(int target);
// A back or retry button: its click on effect channel 2, then throughLoading(target).
void backThroughLoading(int target);
// Opens `target` at once, without the loading scene, leaving what that scene would reset: tweens
// killed, time running (scale 1), not paused.
void openDirectly(int target);
// Opens the scene in GameManager.loading through the loading scene (the target was written earlier).
void toLoading();
// Sends a progression event when the game has an analytics service.
void progression(eng::ProgressionStatus status, std::string_view name1, std::string_view name2 = {},
                 std::string_view name3 = {});
// Requests an interstitial advert when the game has an advert service.
void interstitial();

}  // namespace flow
