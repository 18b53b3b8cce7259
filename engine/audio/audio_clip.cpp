#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>

#include <vector>

#include "engine/core/game_file.h"

namespace eng {

AudioClip::AudioClip(std::string name, unsigned buffer, int channels, int rate, int frames)
    : name_(std::move(name)), buffer_(buffer), channels_(channels), rate_(rate), frames_(frames) {}

AudioClip::~AudioClip() {
    // A buffer can only be deleted while its context is current and no source holds it; the audio
    // system detaches every source before it drops its clips.
    if (buffer_ && alcGetCurrentContext()) {
        ALuint b = buffer_;
        alDeleteBuffers(1, &b);
    }
}

std::unique_ptr<AudioClip> AudioClip::fromSamples(std::string name, const int16_t* samples, int frames,
                                                  int channels, int sampleRate) {
    if (!alcGetCurrentContext() || !samples || frames <= 0 || (channels != 1 && channels != 2) ||
        sampleRate <= 0) {
        return nullptr;
    }
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    alBufferData(b, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                 ALsizei(frames * channels * int(sizeof(int16_t))), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return nullptr;
    }
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), b, channels, sampleRate, frames));
}

std::unique_ptr<AudioClip> AudioClip::loadWav(std::string name, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<AudioClip> {
        if (error) *error = path + ": " + why;
        return nullptr;
    };
    if (!alcGetCurrentContext()) return fail("no audio device is open");
    std::string why;
    SDL_RWops* rw = GameFile::openRW(path, &why);
    if (!rw) {
        if (error) *error = why;
        return nullptr;
    }
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &data, &len)) return fail(SDL_GetError());
    std::unique_ptr<Uint8, void (*)(Uint8*)> wav(data, SDL_FreeWAV);

    const int outChannels = wavFormat.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                                  Uint8(outChannels), wavFormat.freq);
    if (built < 0) return fail(SDL_GetError());
    std::vector<Uint8> pcm;
    if (built == 0) {
        pcm.assign(data, data + len);
    } else {
        pcm.resize(size_t(len) * size_t(cvt.len_mult));
        std::copy(data, data + len, pcm.begin());
        cvt.buf = pcm.data();
        cvt.len = int(len);
        if (SDL_ConvertAudio(&cvt) < 0) return fail(SDL_GetError());
        pcm.resize(size_t(cvt.len_cvt));
    }
    const int frames = int(pcm.size() / (sizeof(int16_t) * size_t(outChannels)));
    if (frames <= 0) return fail("holds no samples");
    auto clip = fromSamples(std::move(name), reinterpret_cast<const int16_t*>(pcm.data()), frames,
                            outChannels, wavFormat.freq);
    if (!clip) return fail("the audio device refused the samples");
    return clip;
}

}  // namespace eng
