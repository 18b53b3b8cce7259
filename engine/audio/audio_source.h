#pragma once

#include "engine/core/component.h"

namespace eng {

class AudioClip;
class AudioSystem;

// A sound emitter on an object: one main voice (clip, volume, pitch, loop) plus any number of
// overlapping one-shots. Needs an AudioSystem in the engine; without one it keeps its settings and
// stays silent. Hiding, disabling or destroying the object (or unloading its scene) stops it.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    AudioClip* clip() const { return clip_; }
    // Setting another clip stops the main voice (a playing voice cannot swap its sound); play()
    // then starts the new clip at once. Setting the same clip changes nothing.
    void setClip(AudioClip* clip);
    float volume() const { return volume_; }
    // 0..1; applies at once to the main voice and its one-shots.
    void setVolume(float v);
    float pitch() const { return pitch_; }
    // Playback rate (2 = an octave up); applies at once to the main voice and its one-shots.
    void setPitch(float p);
    bool loop() const { return loop_; }
    void setLoop(bool on);
    bool mute() const { return mute_; }
    // A muted source plays on at gain 0.
    void setMute(bool on);
    // Start playing the clip whenever the source becomes active (music objects).
    bool playOnAwake = false;

    // Plays the clip from its start on the main voice (restarting it if it plays); loops if loop().
    void play();
    // Plays `clip` once at volume() x volumeScale, overlapping the main voice and earlier one-shots.
    void playOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // A press's sound: plays `clip` once at `volume` (0..1) and goes on to its end at that volume
    // whatever later happens to the source (hidden, destroyed, unloaded, its volume, mute or pitch
    // changed); stop() still stops it.
    void playOneShotToEnd(AudioClip* clip, float volume);
    // Stops the main voice and every one-shot of this source.
    void stop();
    // The main voice or any of its one-shots is sounding.
    bool isPlaying() const;

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    // Stops what it plays; with letPressesEnd the one-shots meant to be heard to their end go on.
    void halt(bool letPressesEnd);
    friend class AudioSystem;
    AudioSystem* audio();
    void applySettings();
    void release();
    void systemGone() { system_ = nullptr, voice_ = -1; }

    AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    AudioSystem* system_ = nullptr;
    int voice_ = -1;
};

}  // namespace eng
