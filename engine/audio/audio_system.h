#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_store.h"
#include "engine/audio/audio_event.h"
#include "engine/core/engine_system.h"

namespace eng {

class AudioSource;

enum class AudioOutput {
    // The sound device. When there is none, falls back to Silent with one warning on stderr.
    Device,
    // No sound is heard: the mix is rendered into nothing at the pace of the frames' real time, so
    // sounds end when they would have ended (headless runs, repeatable).
    Silent,
    // The mix is rendered only when renderLoopback() is called (tests measure it).
    Loopback,
};

struct AudioSystemDef {
    AudioOutput output = AudioOutput::Device;
    // Rate of the Silent and Loopback mixes; Loopback renders interleaved stereo floats.
    int mixRate = 44100;
    // Device voices shared by every AudioSource: each source holds one while it lives, one-shots
    // borrow one while they sound (the oldest one-shot is cut when none is free).
    int voices = 64;
};

// The audio device and the voices of every AudioSource. Sounds play on while the game is paused:
// nothing here looks at the time scale.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(AudioSystemDef def = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // False when no output at all could be opened (sources then stay silent and never play).
    bool isOpen() const;
    AudioOutput output() const;
    // The device's name ("No Output" for OpenAL Soft's null backend).
    const std::string& deviceName() const;
    AudioClipStore& clips() { return clips_; }

    // Loopback output only: mixes the next `frames` frames of interleaved stereo into `out`
    // (2 * frames floats, full scale 1.0).
    bool renderLoopback(float* out, int frames);
    int mixRate() const;

    // Every start, stop and natural end of a voice, on the main thread.
    void setListener(std::function<void(const AudioEvent&)> listener) { listener_ = std::move(listener); }

    void afterUpdate(float dt, float unscaledDt) override;

  private:
    friend class AudioSource;
    struct Impl;

    // Voice services for AudioSource; -1 when no voice could be had.
    int acquireVoice(AudioSource* owner, bool oneShot);
    void releaseVoice(int voice);
    // `volume` is the source's volume, `scale` the one-shot's scale; muted voices play at gain 0.
    void startVoice(int voice, const AudioClip& clip, float volume, float scale, bool mute, float pitch,
                    bool loop);
    void stopVoice(int voice);
    // Stops the owner's one-shots; with keepToEnd those started to be heard to their end go on alone.
    void stopOwnedOneShots(AudioSource* owner, bool keepToEnd = false);
    void markToEnd(int voice);
    // Applies the source's volume, mute and pitch to a voice now (all its one-shots when voice < 0).
    void applyToVoice(int voice, float volume, bool mute, float pitch);
    // Every one-shot of the owner but those to be heard to their end.
    void applyToOneShots(AudioSource* owner, float volume, bool mute, float pitch);
    bool voicePlaying(int voice) const;
    bool anyOneShotPlaying(const AudioSource* owner) const;
    void emit(AudioEvent::Kind kind, int voice);

    std::unique_ptr<Impl> impl_;
    AudioClipStore clips_;
    std::function<void(const AudioEvent&)> listener_;
};

}  // namespace eng
