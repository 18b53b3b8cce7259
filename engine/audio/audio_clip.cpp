/*
 * Turns WAV files, Ogg Vorbis files or raw samples into 16-bit mono or stereo sounds held in
 * OpenAL buffers. load picks a decoder by the path's ending; both decoders gather the whole sound
 * in memory as interleaved samples and hand it to fromSamples, which uploads it and makes the clip
 * object. An OpenAL context must be current first. Failures come back as nullptr, and the file
 * loaders also fill in the caller's error text when given somewhere to put it.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>
#include <vorbis/vorbisfile.h>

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
    // Clears an error left by an earlier OpenAL call, which the check after alGenBuffers would
    // otherwise take for its own.
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    // The size is in bytes: 1,000 stereo frames make 1000 * 2 * 2 = 4,000.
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
    // The 1 has SDL close the stream even when loading fails, so no path here closes rw.
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &data, &len)) return fail(SDL_GetError());
    std::unique_ptr<Uint8, void (*)(Uint8*)> wav(data, SDL_FreeWAV);

    const int outChannels = wavFormat.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    // The source rate is given on both sides, so nothing is resampled; only the sample format and
    // channel count change.
    int built = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                                  Uint8(outChannels), wavFormat.freq);
    if (built < 0) return fail(SDL_GetError());
    std::vector<Uint8> pcm;
    if (built == 0) {
        pcm.assign(data, data + len);
    } else {
        // SDL converts in place, so the buffer needs room for the largest intermediate size. For
        // 1,000 bytes of 8-bit mono len_mult is 2: the buffer takes 2,000 bytes, len_cvt ends at
        // 2,000, and that is 1,000 frames.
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

namespace {

// vorbisfile reads through these, so a packaged build reads the same way as for WAV files.
size_t rwRead(void* into, size_t size, size_t count, void* rw) {
    return SDL_RWread(static_cast<SDL_RWops*>(rw), into, size, count);
}
// vorbisfile expects fseek's result, 0 for success, while SDL returns the new position: a seek to
// byte 500 must give 0, not 500.
int rwSeek(void* rw, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, whence) < 0 ? -1 : 0;
}
int rwClose(void* rw) {
    return SDL_RWclose(static_cast<SDL_RWops*>(rw));
}
long rwTell(void* rw) {
    return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw)));
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::loadVorbis(std::string name, const std::string& path,
                                                 std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<AudioClip> {
        if (error) *error = path + ": " + why;
        return nullptr;
    };
    if (!alcGetCurrentContext()) return fail("no audio device is open");
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return fail(SDL_GetError());
    OggVorbis_File vf;
    // On success vorbisfile owns the stream and closes it in ov_clear.
    if (ov_open_callbacks(rw, &vf, nullptr, 0, {rwRead, rwSeek, rwClose, rwTell}) != 0) {
        SDL_RWclose(rw);
        return fail("not an Ogg Vorbis file");
    }
    // From here on ov_clear runs on every return and closes rw through rwClose. Declared after vf,
    // the guard is destroyed before it.
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> file(&vf, ov_clear);
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        return fail("holds other than one or two channels");
    }
    const int channels = info->channels;
    const long rate = info->rate;
    std::vector<int16_t> pcm;
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The total is negative when vorbisfile can't tell it. It only sizes the reservation; the loop
    // below decides how much is decoded.
    if (total > 0) pcm.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));
    int16_t chunk[4096];
    int section = 0;
    while (true) {
        // Asks for signed 16-bit samples in the machine's byte order. The result counts bytes and
        // may be less than the chunk: 4,096 bytes are 2,048 values, or 1,024 stereo frames.
        const long got = ov_read(&vf, reinterpret_cast<char*>(chunk), sizeof chunk,
                                 SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) return fail("damaged Ogg Vorbis data");
        // Every chunk of one file has the first section's layout: the encoder writes one.
        pcm.insert(pcm.end(), chunk, chunk + got / 2);
    }
    const int frames = static_cast<int>(pcm.size() / static_cast<size_t>(channels));
    if (frames <= 0) return fail("holds no samples");
    auto clip = fromSamples(std::move(name), pcm.data(), frames, channels, static_cast<int>(rate));
    if (!clip) return fail("the audio device refused the samples");
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::load(std::string name, const std::string& path, std::string* error) {
    // The size test keeps size() - 4 from wrapping on short paths. The match is case-sensitive, so
    // a path ending in ".OGG" goes to loadWav.
    const bool vorbis = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    return vorbis ? loadVorbis(std::move(name), path, error) : loadWav(std::move(name), path, error);
}

}  // namespace eng
