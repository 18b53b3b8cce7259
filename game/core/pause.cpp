/*
 * Stops and restarts the game through the engine's time scale, with an optional menu object shown
 * while it stands still.
 */
#include "game/core/pause.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_text.h"

void Pause::Pausing() {
    eng::Time::setTimeScale(0.0f);
    if (PauseMen) PauseMen->setActive(true);
}

void Pause::Resume() {
    eng::Time::setTimeScale(1.0f);
    if (PauseMen) PauseMen->setActive(false);
}

void Pause::Retry() {
    // The time scale is not tied to the scene, so it is set back before the load or the scene
    // would open frozen.
    eng::Time::setTimeScale(1.0f);
    auto& scenes = eng::Engine::current().scenes();
    scenes.loadScene(scenes.active().name());
}

void Pause::Exit() {
    if (loadingText) GameText::show(*loadingText, Text::PleaseWait);
    eng::Time::setTimeScale(1.0f);
    eng::Engine::current().scenes().loadScene(menuLevelName);
}
