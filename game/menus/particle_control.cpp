/*
 * Starts analytics, stores the scene that follows loading and slides the play button in after half
 * a second; a press clicks and leaves through the loading scene.
 */
#include "game/menus/particle_control.h"

#include "engine/core/engine.h"
#include "engine/input/collider_button.h"
#include "engine/services/analytics.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "game/core/sound_manager.h"

void particleControl::start() {
    if (auto* a = eng::Engine::current().system<eng::Analytics>()) a->initialize();
    // forLevel names only the loading scene, so the destination beyond it has to be stored
    // beforehand.
    GameManager::Instance().loading = scene::ModeSelection;
    invoke(&particleControl::playButton, 0.5f);
}

void particleControl::playButton() {
    eng::Tween::moveY(play->gameObject(), -3.5f, 1.0f).ease(eng::Ease::InOutBack);
    SoundManager::instance->PlayEffect(SoundManager::instance->policeSiren);
    SoundManager::instance->PlayEffect(SoundManager::instance->carSkid);
}

void particleControl::forLevel() {
    SoundManager::instance->PlayPress(3, SoundManager::instance->buttonClicked);
    eng::Engine::current().scenes().loadScene(scene::Loading);
    // Stops the button's slide if it is still running, along with the other tweens.
    eng::Tween::killAll();
}

void particleControl::forParticles() {
    moneyParticles->setActive(true);
}
