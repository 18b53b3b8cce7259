#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Mono 16-bit PCM WAV files, the only format the game's clips use.
class WavFile {
  public:
    // The rate a clip gets when nothing asks for another: bright effects need the band up to 11 kHz.
    static constexpr int kDefaultRate = 22050;
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 48000;

    // Reads a mono 16-bit PCM file into samples in [-1, 1]. Throws std::runtime_error naming the file and
    // the problem on anything else (another format, a truncated header, no data chunk).
    static std::vector<float> read(const std::string& path, int* sampleRate = nullptr);

    // Writes samples (clamped to [-1, 1], rounded to 16 bits) at sampleRate. Throws on I/O failure.
    static void write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};
