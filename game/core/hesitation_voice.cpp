/*
 * Adds up idle time frame by frame and plays one voice-over when it reaches the delay; from then
 * on update returns at once until onEnable clears the state.
 */
#include "game/core/hesitation_voice.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

void HesitationVoice::onEnable() {
    idle_ = 0.0f;
    spoken_ = false;
    pressedHere_ = false;
}

void HesitationVoice::update() {
    if (spoken_ || GameManager::Instance().ForPause) return;
    if (eng::Input::pointerPressedThisFrame()) pressedHere_ = true;
    // A tap that begins and ends within one frame clears the flag here, so the test below asks for
    // the press again.
    if (!eng::Input::pointerHeld()) pressedHere_ = false;
    // A finger held since before the screen showed (on a pedal the screen hid) answers nothing.
    if (eng::Input::pointerPressedThisFrame() || pressedHere_ || (applies && !applies())) {
        idle_ = 0.0f;
        return;
    }
    idle_ += realTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    if (idle_ < delay) return;
    spoken_ = true;
    if (SoundManager* sm = SoundManager::instance) sm->forVoiceOvers(voice);
}
