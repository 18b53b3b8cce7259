/*
 * Plays clips through a fixed pool of OpenAL sources and tells one listener about each start, stop
 * and natural end. The constructor opens a real device or a loopback one and fills the pool;
 * callers then take a voice index from acquireVoice, play on it with startVoice and hand it back
 * through releaseVoice. afterUpdate moves the Silent mix forward and finds the voices that have
 * run out. Events are built from the voice's own fields, so emit has to come before releaseVoice,
 * which wipes them.
 */
#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace eng {

namespace {
// Longest frame the Silent output renders at once (Engine clamps frames to 0.25 s).
constexpr float kMaxSilentStep = 0.25f;
}  // namespace

// Keeps the OpenAL types out of the header, so code that includes it does not depend on them.
struct AudioSystem::Impl {
    // One slot of the pool. Its index in `voices` is the handle callers hold, and `source` is the
    // one field that survives a release.
    struct Voice {
        ALuint source = 0;
        AudioSource* owner = nullptr;
        const AudioClip* clip = nullptr;
        // What the OpenAL source is set to: 0 while muted, otherwise the same as `volume`.
        float gain = 0.0f;
        // The volume the event reports (gain before mute).
        float volume = 0.0f;
        // Kept from the start of the sound, so that applyToVoice can work out the volume again
        // when only the owner's volume changes.
        float volumeScale = 1.0f;
        bool oneShot = false;
        // A one-shot heard to its end: its source going (hidden, destroyed, its scene left) lets it go
        // on alone, under the source's last name.
        bool toEnd = false;
        std::string orphanName{};
        bool inUse = false;
        // Started and not yet seen stopped: a natural end is reported once.
        bool sounding = false;
        uint64_t startSerial = 0;
    };

    AudioSystemDef def;
    AudioOutput output = AudioOutput::Device;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string deviceName;
    // Set by openLoopback alone, so it is null while a real device plays.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    // Filled in the constructor and not resized until the destructor, so indices and Voice
    // references stay valid while a listener runs.
    std::vector<Voice> voices;
    std::vector<float> scratch;
    // Frames of real time not rendered yet; the fraction left after a render carries over to the
    // next update.
    double silentDebt = 0.0;
    // Counts starts, so a lower startSerial means an older sound.
    uint64_t serial = 0;

    // Opens a device that mixes only when asked to. A false return can leave the device open, and
    // the constructor then cleans up with closeAll.
    bool openLoopback(int channels, ALCenum type) {
        auto openFn = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        // These entry points belong to an OpenAL Soft extension, and another OpenAL library may
        // lack them.
        if (!openFn || !supported || !renderSamples) return false;
        device = openFn(nullptr);
        if (!device) return false;
        const ALCenum chans = channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
        if (!supported(device, def.mixRate, chans, type)) return false;
        // Plain stereo: no HRTF and no limiter, so a test measures the gain a source really has.
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                chans,
                                ALC_FORMAT_TYPE_SOFT,
                                type,
                                ALC_FREQUENCY,
                                def.mixRate,
                                ALC_HRTF_SOFT,
                                ALC_FALSE,
                                ALC_OUTPUT_LIMITER_SOFT,
                                ALC_FALSE,
                                0};
        context = alcCreateContext(device, attrs);
        return context != nullptr;
    }

    // The context gets no attributes, so def.mixRate has no effect on a real device.
    bool openDevice() {
        device = alcOpenDevice(nullptr);
        if (!device) return false;
        context = alcCreateContext(device, nullptr);
        return context != nullptr;
    }

    // The order matters: a context must not be current when it is destroyed, and a device is
    // closed only after its context. Nulling both makes a second call harmless and turns isOpen()
    // false.
    void closeAll() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
            context = nullptr;
        }
        if (device) {
            alcCloseDevice(device);
            device = nullptr;
        }
    }
};

AudioSystem::AudioSystem(AudioSystemDef def) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.def = def;
    m.def.mixRate = std::max(8000, def.mixRate);
    m.def.voices = std::max(1, def.voices);
    m.output = def.output;
    bool ok = false;
    switch (def.output) {
        case AudioOutput::Device:
            ok = m.openDevice();
            if (!ok) {
                // The device may have opened although its context failed, so it is closed before
                // openLoopback overwrites the pointer.
                m.closeAll();
                std::fprintf(stderr, "rescue-squad: no sound device could be opened; playing silently\n");
                m.output = AudioOutput::Silent;
                ok = m.openLoopback(1, ALC_SHORT_SOFT);
            }
            break;
        case AudioOutput::Silent:
            ok = m.openLoopback(1, ALC_SHORT_SOFT);
            break;
        case AudioOutput::Loopback:
            ok = m.openLoopback(2, ALC_FLOAT_SOFT);
            break;
    }
    // After this failure the context is null: acquireVoice then returns -1 and afterUpdate returns
    // at once.
    if (!ok || !alcMakeContextCurrent(m.context)) {
        m.closeAll();
        std::fprintf(stderr, "rescue-squad: the audio output could not be opened; no sound will play\n");
        return;
    }
    const ALCchar* name = alcGetString(m.device, ALC_ALL_DEVICES_SPECIFIER);
    if (!name) name = alcGetString(m.device, ALC_DEVICE_SPECIFIER);
    m.deviceName = name ? name : "";
    if (m.output == AudioOutput::Silent) m.deviceName = "silent";
    // A 2D game: every source sits on the listener, nothing fades with distance.
    alDistanceModel(AL_NONE);
    // Drops any older error, so that the first check in the loop is not tripped by it.
    alGetError();
    for (int i = 0; i < m.def.voices; ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        // Keeps the sources made so far: if 64 are asked for and the 33rd fails, the pool has 32
        // voices.
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
        Impl::Voice v;
        v.source = s;
        m.voices.push_back(v);
    }
    if (m.output == AudioOutput::Silent) {
        // At 44100 Hz this is 11025 + 16 = 11041 floats, room for 22082 mono 16-bit frames, while
        // one step adds at most 11025.
        m.scratch.resize(size_t(float(m.def.mixRate) * kMaxSilentStep) + 16);
    }
}

AudioSystem::~AudioSystem() {
    Impl& m = *impl_;
    for (auto& v : m.voices) {
        // An owner is told once for each voice it holds, before that voice's source is deleted.
        if (v.owner) v.owner->systemGone();
        if (m.context) {
            alSourceStop(v.source);
            // OpenAL will not delete a buffer that a source still uses, so the sources let go of
            // theirs before the clips are cleared. The context closes last.
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
        }
    }
    m.voices.clear();
    clips_.clear();
    m.closeAll();
}

bool AudioSystem::isOpen() const {
    return impl_->context != nullptr;
}
AudioOutput AudioSystem::output() const {
    return impl_->output;
}
const std::string& AudioSystem::deviceName() const {
    return impl_->deviceName;
}
int AudioSystem::mixRate() const {
    return impl_->def.mixRate;
}

bool AudioSystem::renderLoopback(float* out, int frames) {
    Impl& m = *impl_;
    // The other outputs are refused: Silent renders mono 16-bit in afterUpdate, and a real device
    // has no renderSamples.
    if (m.output != AudioOutput::Loopback || !m.context || !out || frames <= 0) return false;
    m.renderSamples(m.device, out, frames);
    return true;
}

void AudioSystem::afterUpdate(float /*dt*/, float unscaledDt) {
    Impl& m = *impl_;
    if (!m.context) return;
    if (m.output == AudioOutput::Silent) {
        // At 44100 Hz a frame of 0.01 s adds 441 frames. A longer step than kMaxSilentStep counts
        // as 0.25 s, so sounds then last longer in real time.
        m.silentDebt += double(std::min(unscaledDt, kMaxSilentStep)) * m.def.mixRate;
        // The Silent mix is mono 16-bit: the float scratch holds two frames per element.
        const int capacity = int(m.scratch.size() * sizeof(float) / sizeof(int16_t));
        int frames = std::min(int(m.silentDebt), capacity);
        if (frames > 0) {
            m.silentDebt -= frames;
            m.renderSamples(m.device, m.scratch.data(), frames);
        }
    }
    for (int i = 0; i < int(m.voices.size()); ++i) {
        Impl::Voice& v = m.voices[size_t(i)];
        if (!v.inUse || !v.sounding) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // A looping source stays in AL_PLAYING, so it does not reach the code below until it is
        // stopped.
        if (state == AL_PLAYING) continue;
        v.sounding = false;
        emit(AudioEvent::Kind::Ended, i);
        // Released only after the event, which still needs the clip and the owner's name. Other
        // voices stay with their owner for the next start.
        if (v.oneShot) releaseVoice(i);
    }
}

// Takes the first free voice, or else cuts the one-shot with the lowest startSerial. Voices that
// are not one-shots are not taken away, so the result is -1 when they fill the pool.
int AudioSystem::acquireVoice(AudioSource* owner, bool oneShot) {
    Impl& m = *impl_;
    if (!m.context) return -1;
    int oldest = -1;
    for (int i = 0; i < int(m.voices.size()); ++i) {
        Impl::Voice& v = m.voices[size_t(i)];
        if (!v.inUse) {
            // Resets every field but the source, so nothing of the last sound leaks into this one.
            v = Impl::Voice{v.source};
            v.inUse = true;
            v.owner = owner;
            v.oneShot = oneShot;
            return i;
        }
        if (v.oneShot && (oldest < 0 || v.startSerial < m.voices[size_t(oldest)].startSerial)) oldest = i;
    }
    if (oldest < 0) {
        std::fprintf(stderr, "rescue-squad: all %d audio voices are in use\n", int(m.voices.size()));
        return -1;
    }
    // Cut the oldest one-shot rather than lose the new sound.
    stopVoice(oldest);
    releaseVoice(oldest);
    // One slot is free now, so this second call returns from the loop.
    return acquireVoice(owner, oneShot);
}

// Sends no event: a caller that wants Stopped reported calls stopVoice first.
void AudioSystem::releaseVoice(int voice) {
    Impl& m = *impl_;
    if (voice < 0 || voice >= int(m.voices.size())) return;
    Impl::Voice& v = m.voices[size_t(voice)];
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v = Impl::Voice{v.source};
}

void AudioSystem::startVoice(int voice, const AudioClip& clip, float volume, float scale, bool mute,
                             float pitch, bool loop) {
    Impl& m = *impl_;
    Impl::Voice& v = m.voices[size_t(voice)];
    // Done before the clip is replaced, so the Stopped event names the old sound.
    if (v.sounding) stopVoice(voice);
    v.clip = &clip;
    v.volumeScale = scale;
    v.volume = volume * scale;
    v.gain = mute ? 0.0f : v.volume;
    // A buffer cannot change on a playing source: stop it first, then swap.
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, ALint(clip.buffer()));
    alSourcef(v.source, AL_GAIN, v.gain);
    alSourcef(v.source, AL_PITCH, pitch);
    alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(v.source);
    v.sounding = true;
    v.startSerial = ++m.serial;
    emit(AudioEvent::Kind::Started, voice);
}

void AudioSystem::stopVoice(int voice) {
    Impl& m = *impl_;
    if (voice < 0 || voice >= int(m.voices.size())) return;
    Impl::Voice& v = m.voices[size_t(voice)];
    alSourceStop(v.source);
    // The flag makes sure one start gives one end event, even if stopVoice is called again or the
    // sound has already ended.
    if (v.sounding) {
        v.sounding = false;
        emit(AudioEvent::Kind::Stopped, voice);
    }
}

void AudioSystem::stopOwnedOneShots(AudioSource* owner, bool keepToEnd) {
    Impl& m = *impl_;
    for (int i = 0; i < int(m.voices.size()); ++i) {
        Impl::Voice& v = m.voices[size_t(i)];
        if (!v.inUse || !v.oneShot || v.owner != owner) continue;
        if (keepToEnd && v.toEnd) {
            // The name is copied while the owner still exists, as emit needs it for the later
            // Ended event. With the owner null, the owner-based calls no longer find this voice,
            // and afterUpdate releases it when it ends.
            v.orphanName = owner->gameObject().name();
            v.owner = nullptr;
            continue;
        }
        stopVoice(i);
        releaseVoice(i);
    }
}

void AudioSystem::markToEnd(int voice) {
    impl_->voices[size_t(voice)].toEnd = true;
}

void AudioSystem::applyToVoice(int voice, float volume, bool mute, float pitch) {
    Impl& m = *impl_;
    if (voice < 0 || voice >= int(m.voices.size())) return;
    Impl::Voice& v = m.voices[size_t(voice)];
    v.volume = volume * v.volumeScale;
    v.gain = mute ? 0.0f : v.volume;
    alSourcef(v.source, AL_GAIN, v.gain);
    alSourcef(v.source, AL_PITCH, pitch);
}

void AudioSystem::applyToOneShots(AudioSource* owner, float volume, bool mute, float pitch) {
    Impl& m = *impl_;
    for (int i = 0; i < int(m.voices.size()); ++i) {
        const Impl::Voice& v = m.voices[size_t(i)];
        // A press keeps the volume it started at (the pause silences its channel as the press sounds).
        if (v.inUse && v.oneShot && v.owner == owner && !v.toEnd) applyToVoice(i, volume, mute, pitch);
    }
}

// Asks OpenAL as well as the flag, because a sound can run out before afterUpdate has cleared
// `sounding`.
bool AudioSystem::voicePlaying(int voice) const {
    const Impl& m = *impl_;
    if (voice < 0 || voice >= int(m.voices.size()) || !m.voices[size_t(voice)].sounding) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(m.voices[size_t(voice)].source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool AudioSystem::anyOneShotPlaying(const AudioSource* owner) const {
    const Impl& m = *impl_;
    for (int i = 0; i < int(m.voices.size()); ++i) {
        const Impl::Voice& v = m.voices[size_t(i)];
        if (v.inUse && v.oneShot && v.owner == owner && voicePlaying(i)) return true;
    }
    return false;
}

// Reports `volume` rather than `gain`, so the listener sees how loud a muted sound would be.
void AudioSystem::emit(AudioEvent::Kind kind, int voice) {
    if (!listener_) return;
    const Impl::Voice& v = impl_->voices[size_t(voice)];
    AudioEvent e;
    e.kind = kind;
    if (v.clip) e.clip = v.clip->name();
    e.volume = v.volume;
    if (v.owner) {
        e.object = v.owner->gameObject().name();
    } else {
        e.object = v.orphanName;
    }
    e.oneShot = v.oneShot;
    listener_(e);
}

}  // namespace eng
