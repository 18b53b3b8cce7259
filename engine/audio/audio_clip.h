#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// A sound held by the audio device: 16-bit PCM, mono or stereo. Clips are owned by the AudioClipStore
// (or whoever made them) and must outlive every AudioSource that plays them; they can only be made
// while an AudioSystem is open.
class AudioClip {
  public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Loads a WAV file through SDL_RWops (any PCM layout SDL reads), converted to 16-bit, mono or
    // stereo (more channels are mixed down to stereo). nullptr and `error` set on failure.
    static std::unique_ptr<AudioClip> loadWav(std::string name, const std::string& path, std::string* error);
    // Decodes a whole Ogg Vorbis file (mono or stereo) through SDL_RWops.
    static std::unique_ptr<AudioClip> loadVorbis(std::string name, const std::string& path,
                                                 std::string* error);
    // loadVorbis for a path ending in ".ogg", loadWav for any other.
    static std::unique_ptr<AudioClip> load(std::string name, const std::string& path, std::string* error);
    // Interleaved samples, `frames` per channel (tests synthesise tones with it).
    static std::unique_ptr<AudioClip> fromSamples(std::string name, const int16_t* samples, int frames,
                                                  int channels, int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return rate_; }
    int frames() const { return frames_; }
    float length() const { return rate_ > 0 ? float(frames_) / float(rate_) : 0.0f; }
    // The device's buffer handle (used by the audio system only).
    unsigned buffer() const { return buffer_; }

  private:
    AudioClip(std::string name, unsigned buffer, int channels, int rate, int frames);

    std::string name_;
    unsigned buffer_ = 0;
    int channels_ = 0;
    int rate_ = 0;
    int frames_ = 0;
};

}  // namespace eng
