/*
 * Keeps a source's settings and passes them to the audio system, which does the playing through
 * numbered voices. The main voice is acquired on the first play and kept until release, while each
 * one-shot asks for a voice of its own. The system is looked up on the first attempt to play;
 * settings changed before then are only stored, and reach the voice when it starts.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace eng {

namespace {
// OpenAL needs a positive pitch; past these bounds the sound is meaningless anyway.
constexpr float kMinPitch = 1.0f / 64.0f;
constexpr float kMaxPitch = 16.0f;
}  // namespace

AudioSource::~AudioSource() {
    release();
}

AudioSystem* AudioSource::audio() {
    if (!system_ && Engine::exists()) system_ = Engine::current().system<AudioSystem>();
    // A closed system counts as none for playing, but the pointer stays, so playing works again if
    // it reopens.
    if (system_ && !system_->isOpen()) return nullptr;
    return system_;
}

void AudioSource::setClip(AudioClip* clip) {
    if (clip == clip_) return;
    // The voice is stopped but not given back, so the next play() reuses it.
    if (system_ && voice_ >= 0) system_->stopVoice(voice_);
    clip_ = clip;
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    applySettings();
}

void AudioSource::setPitch(float p) {
    // A pitch of 0 becomes 1/64 and one of 20 becomes 16.
    pitch_ = std::clamp(p, kMinPitch, kMaxPitch);
    applySettings();
}

void AudioSource::setLoop(bool on) {
    loop_ = on;
    // Takes effect on the next play(); a voice looping now keeps looping until stopped.
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    applySettings();
}

void AudioSource::applySettings() {
    if (!system_) return;
    if (voice_ >= 0) system_->applyToVoice(voice_, volume_, mute_, pitch_);
    system_->applyToOneShots(this, volume_, mute_, pitch_);
}

void AudioSource::play() {
    AudioSystem* a = audio();
    if (!a || !clip_) return;
    if (voice_ < 0) voice_ = a->acquireVoice(this, false);
    // No voice could be had, so this call stays silent; a later play() asks again.
    if (voice_ < 0) return;
    a->startVoice(voice_, *clip_, volume_, 1.0f, mute_, pitch_, loop_);
}

void AudioSource::playOneShot(AudioClip* clip, float volumeScale) {
    AudioSystem* a = audio();
    if (!a || !clip) return;
    int v = a->acquireVoice(this, true);
    if (v < 0) return;
    // The scale has a lower bound only, so 2 is passed on as it is. One-shots do not loop,
    // whatever loop_ says.
    a->startVoice(v, *clip, volume_, std::max(0.0f, volumeScale), mute_, pitch_, false);
}

void AudioSource::playOneShotToEnd(AudioClip* clip, float volume) {
    AudioSystem* a = audio();
    if (!a || !clip) return;
    int v = a->acquireVoice(this, true);
    if (v < 0) return;
    a->markToEnd(v);
    // The given volume takes the place of volume_, with a scale of 1, so the source's own volume
    // plays no part.
    a->startVoice(v, *clip, std::clamp(volume, 0.0f, 1.0f), 1.0f, mute_, pitch_, false);
}

void AudioSource::stop() {
    halt(false);
}

void AudioSource::halt(bool letPressesEnd) {
    if (!system_) return;
    if (voice_ >= 0) system_->stopVoice(voice_);
    system_->stopOwnedOneShots(this, letPressesEnd);
}

bool AudioSource::isPlaying() const {
    if (!system_) return false;
    return system_->voicePlaying(voice_) || system_->anyOneShotPlaying(this);
}

void AudioSource::onActivation(bool active) {
    if (active) {
        if (playOnAwake) play();
    } else {
        halt(true);
    }
}

void AudioSource::onDetach() {
    release();
}

void AudioSource::release() {
    if (!system_) return;
    // Voices must be stopped while system_ and voice_ are still set. Clearing both afterwards
    // makes a second call, such as the destructor's after onDetach, return at once.
    halt(true);
    if (voice_ >= 0) system_->releaseVoice(voice_);
    voice_ = -1;
    system_ = nullptr;
}

}  // namespace eng
