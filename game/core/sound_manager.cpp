#include "game/core/sound_manager.h"

#include <cstdio>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_store.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/core/sound_levels.h"

SoundManager* SoundManager::instance = nullptr;

SoundManager::SoundManager() {
    instance = this;
}

SoundManager::~SoundManager() {
    if (instance == this) instance = nullptr;
}

namespace {
void oneShot(eng::AudioSource* source, eng::AudioClip* clip) {
    if (source && clip) source->playOneShot(clip);
}

void loop(eng::AudioSource* source, eng::AudioClip* clip) {
    if (!source) return;
    source->setClip(clip);  // stops what played: the new clip starts at once
    source->setLoop(true);
    if (clip) source->play();
}

void stopLoop(eng::AudioSource* source) {
    if (!source) return;
    source->stop();
    source->setClip(nullptr);
}
}  // namespace

void SoundManager::PlayEffect(eng::AudioClip* clip) {
    oneShot(effectSource, clip);
}
void SoundManager::PlayEffect2(eng::AudioClip* clip) {
    oneShot(effectSource2, clip);
}
void SoundManager::PlayEffect3(eng::AudioClip* clip) {
    oneShot(effectSource3, clip);
}

void SoundManager::PlayPress(int channel, eng::AudioClip* clip) {
    eng::AudioSource* sources[] = {effectSource, effectSource2, effectSource3};
    if (channel < 1 || channel > 3 || !sources[channel - 1] || !clip) return;
    sources[channel - 1]->playOneShotToEnd(clip, SoundLevels::effects());
}

void SoundManager::forVoiceOvers(int index) {
    if (index < 0 || index >= static_cast<int>(VoiceOvers.size())) {
        std::fprintf(stderr, "rescue-squad: no voice-over %d\n", index);
        return;
    }
    lastVoice_ = index;
    ++voicesSaid_;
    oneShot(effectSource4, VoiceOvers[static_cast<size_t>(index)]);
}

void SoundManager::forDinoSound() {
    if (dinoSounds.empty()) return;
    oneShot(effectSource2, dinoSounds[eng::Random::index(dinoSounds.size())]);
}

void SoundManager::PlayLoop(eng::AudioClip* clip) {
    loop(loopSource, clip);
}
void SoundManager::PlayLoop2(eng::AudioClip* clip) {
    loop(loopSource2, clip);
}
void SoundManager::PlayLoop3(eng::AudioClip* clip) {
    loop(loopSource3, clip);
}
void SoundManager::PlayLoop4(eng::AudioClip* clip) {
    loop(loopSource4, clip);
}
void SoundManager::StopLoop() {
    stopLoop(loopSource);
}
void SoundManager::StopLoop2() {
    stopLoop(loopSource2);
}
void SoundManager::StopLoop3() {
    stopLoop(loopSource3);
}
void SoundManager::StopLoop4() {
    stopLoop(loopSource4);
}

std::vector<std::string> SoundManager::clipNames() {
    std::vector<std::string> names;
#define RS_SM_NAME(name) names.emplace_back(#name);
    RS_SOUND_CLIPS(RS_SM_NAME)
#undef RS_SM_NAME
    for (int i = 0; i < kDinoSoundCount; ++i) names.push_back("dinoSounds_" + std::to_string(i));
    for (int i = 0; i < kVoiceOverCount; ++i) names.push_back(std::to_string(i));
    return names;
}

int SoundManager::loadClips() {
    auto* audio = eng::Engine::current().system<eng::AudioSystem>();
    if (!audio) return 0;
    eng::AudioClipStore& store = audio->clips();
    int missing = 0;
#define RS_SM_LOAD(name)     \
    name = store.get(#name); \
    if (!name) ++missing;
    RS_SOUND_CLIPS(RS_SM_LOAD)
#undef RS_SM_LOAD
    dinoSounds.clear();
    for (int i = 0; i < kDinoSoundCount; ++i) {
        if (eng::AudioClip* c = store.get("dinoSounds_" + std::to_string(i))) dinoSounds.push_back(c);
    }
    // Indices matter: a missing line keeps its slot (silent) so the lines after it stay where they are.
    VoiceOvers.assign(kVoiceOverCount, nullptr);
    for (int i = 0; i < kVoiceOverCount; ++i)
        VoiceOvers[static_cast<size_t>(i)] = store.get(std::to_string(i));
    return missing;
}
