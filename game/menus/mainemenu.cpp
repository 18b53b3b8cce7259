/*
 * Sets up the device when the menu starts; a play press disables the button, clicks and loads the
 * mode selection 0.1 seconds later.
 */
#include "game/menus/mainemenu.h"

#include "engine/core/engine.h"
#include "engine/services/device_services.h"
#include "engine/services/stored_settings.h"
#include "engine/ui/ui_button.h"
#include "game/core/scene_index.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"

void mainemenu::start() {
    if (auto* device = eng::Engine::current().system<eng::DeviceServices>()) {
        device->setMultiTouch(false);
        device->keepScreenAwake();
    }
    eng::StoredSettings::setInt(keys::A1, 1);
}

void mainemenu::OnPlay() {
    // A second tap during the 0.1 second delay could ask for the scene again, so the button goes
    // dead first.
    if (auto* b = playbtn->getComponent<eng::UiButton>()) b->setInteractable(false);
    SoundManager::instance->PlayPress(2, SoundManager::instance->buttonClick);
    invoke(&mainemenu::Toload, 0.1f);
}

void mainemenu::Toload() {
    eng::Engine::current().scenes().loadScene(scene::ModeSelection);
}
