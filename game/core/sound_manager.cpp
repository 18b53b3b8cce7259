/*
 * Routes clips to eight audio sources and speaks voice lines one after another. A requested line
 * joins a short queue. The queue is tried at once and again each update, and its head is played
 * when the line before it has run its length. That end time is shared by all instances, while each
 * instance has its own queue and its own table of lines, which is refilled when the language has
 * changed since the last fill. Clips are fetched from the store by name, so the field names double
 * as asset names.
 */
#include "game/core/sound_manager.h"

#include <cstdio>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_store.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/language.h"
#include "game/core/sound_levels.h"

SoundManager* SoundManager::instance = nullptr;

SoundManager::SoundManager() {
    instance = this;
}

SoundManager::~SoundManager() {
    // A newer manager may already have taken over `instance` when an older one dies, so the
    // pointer is cleared only by the one it still names.
    if (instance == this) instance = nullptr;
}

namespace {
// When the last voice line started ends, in unscaled seconds: shared by every scene's SoundManager, as the
// line sounds on through a scene change. A clock that went back means a new engine: nothing sounds.
float voiceEndsAt = 0.0f;
// Kept so that a clock reading earlier than the last start can be recognised.
float voiceStartedAt = 0.0f;

bool voiceSounding() {
    const float now = eng::Time::unscaledTime();
    if (now < voiceStartedAt) voiceEndsAt = voiceStartedAt = 0.0f;
    return now < voiceEndsAt;
}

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

// Channels count from 1, so channel 2 is sources[1]. The range test must stay ahead of the array
// lookup in the condition.
void SoundManager::PlayPress(int channel, eng::AudioClip* clip) {
    eng::AudioSource* sources[] = {effectSource, effectSource2, effectSource3};
    if (channel < 1 || channel > 3 || !sources[channel - 1] || !clip) return;
    sources[channel - 1]->playOneShotToEnd(clip, SoundLevels::effects());
}

void SoundManager::forVoiceOvers(int index) {
    if (index < 0 || index >= kVoiceOverCount) {
        std::fprintf(stderr, "rescue-squad: no voice-over %d\n", index);
        return;
    }
    // Compares with waiting lines only: the line now sounding has left the queue, so asking for it
    // again queues a repeat.
    for (int i = 0; i < waitingCount_; ++i) {
        if (waiting_[i] == index) return;  // already waiting: said once
    }
    if (waitingCount_ == kWaitingVoices) return;
    waiting_[waitingCount_++] = index;
    speakWaiting();
}

void SoundManager::resetVoiceForTests() {
    voiceEndsAt = voiceStartedAt = 0.0f;
}

void SoundManager::update() {
    if (waitingCount_ > 0) speakWaiting();
}

void SoundManager::speakWaiting() {
    // With no voice source the lines stay queued.
    if (waitingCount_ == 0 || voiceSounding() || !effectSource4) return;
    const int index = waiting_[0];
    // Takes the head out before its clip is looked up, so a line without a clip cannot block the
    // rest: {7, 12, 3} becomes {12, 3} even when 7 is silent.
    for (int i = 1; i < waitingCount_; ++i) waiting_[i - 1] = waiting_[i];
    --waitingCount_;
    if (voicesOf_ != Languages::changes()) loadVoiceLines();
    if (static_cast<size_t>(index) >= VoiceOvers.size()) return;
    eng::AudioClip* clip = VoiceOvers[static_cast<size_t>(index)];
    if (!clip) return;
    // To its end whatever happens to the scene; the voice channel's volume is the line's.
    effectSource4->playOneShotToEnd(clip, effectSource4->volume());
    voiceStartedAt = eng::Time::unscaledTime();
    // A 2.5 s line begun at 10.0 holds the next one back until 12.5. Unscaled time keeps this
    // right while the game is paused.
    voiceEndsAt = voiceStartedAt + clip->length();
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

// Must build the same names as loadClips and loadVoiceLines; a clip fetched there under another
// name would be missing from this list.
std::vector<std::string> SoundManager::clipNames() {
    std::vector<std::string> names;
#define RS_SM_NAME(name) names.emplace_back(#name);
    RS_SOUND_CLIPS(RS_SM_NAME)
#undef RS_SM_NAME
    for (int i = 0; i < kDinoSoundCount; ++i) names.push_back("dinoSounds_" + std::to_string(i));
    for (const LanguageInfo& l : Languages::all()) {
        for (int i = 0; i < kVoiceOverCount; ++i) names.push_back(l.clipPrefix + std::to_string(i));
    }
    return names;
}

// The count covers the named fields, not dinosaur sounds or voice lines. It is also 0 when there
// is no audio system.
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
    // A missing sound leaves no gap here, because forDinoSound picks at random from whatever was
    // found.
    for (int i = 0; i < kDinoSoundCount; ++i) {
        if (eng::AudioClip* c = store.get("dinoSounds_" + std::to_string(i))) dinoSounds.push_back(c);
    }
    loadVoiceLines();
    return missing;
}

void SoundManager::loadVoiceLines() {
    voicesOf_ = Languages::changes();
    // Indices matter: a missing line keeps its slot (silent) so the lines after it stay where they are.
    VoiceOvers.assign(kVoiceOverCount, nullptr);
    auto* audio = eng::Engine::current().system<eng::AudioSystem>();
    if (!audio) return;
    const std::string prefix = Languages::info(Languages::current()).clipPrefix;
    for (int i = 0; i < kVoiceOverCount; ++i) {
        VoiceOvers[static_cast<size_t>(i)] = audio->clips().get(prefix + std::to_string(i));
    }
}
