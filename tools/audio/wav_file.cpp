/*
 * Reading loads the whole file, then walks its chunks until it has passed a fmt chunk and reached
 * the data. Writing builds the header and samples in one string and sends it out in a single
 * write. Numbers are put together and taken apart byte by byte, so the little-endian layout does
 * not depend on the machine.
 */
#include "tools/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

uint32_t readLe32(const unsigned char* p) {
    // Each byte is widened before its shift, since shifting a promoted int by 24 could reach the
    // sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t readLe16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

void putLe32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void putLe16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

}  // namespace

std::vector<float> WavFile::read(const std::string& path, int* sampleRate) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path + ": not a RIFF/WAVE file");
    }
    bool haveFormat = false;
    size_t pos = 12;
    // Needs a full 8-byte chunk header; a shorter scrap at the end is ignored.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        uint32_t size = readLe32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > bytes.size()) throw std::runtime_error(path + ": short fmt chunk");
            uint16_t format = readLe16(bytes.data() + body);
            uint16_t channels = readLe16(bytes.data() + body + 2);
            uint32_t rate = readLe32(bytes.data() + body + 4);
            uint16_t bits = readLe16(bytes.data() + body + 14);
            if (format != 1 || channels != 1 || bits != 16) {
                throw std::runtime_error(path + ": only mono 16-bit PCM is supported (format " +
                                         std::to_string(format) + ", " + std::to_string(channels) +
                                         " channels, " + std::to_string(bits) + " bits)");
            }
            // Stored as soon as the format is accepted, so the caller's value can change even if
            // the read later throws.
            if (sampleRate) *sampleRate = int(rate);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) throw std::runtime_error(path + ": data chunk before fmt chunk");
            // Streaming writers leave a placeholder size; the data then runs to the end of the file.
            size_t available = bytes.size() - body;
            // Halving drops an odd last byte. A size of 0xFFFFFFFF with 1000 bytes left gives 500
            // samples.
            size_t n = std::min<size_t>(size, available) / 2;
            std::vector<float> samples(n);
            for (size_t i = 0; i < n; ++i) {
                // The int16_t cast restores the sign: 0x8000 becomes -32768 and then exactly -1,
                // while 32767 ends just below 1.
                samples[i] = float(int16_t(readLe16(bytes.data() + body + 2 * i))) / 32768.0f;
            }
            return samples;
        }
        // Chunks are padded to an even length, so a 5-byte body moves the position on by 6. Chunks
        // of other kinds are skipped this way.
        pos = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no data chunk");
}

void WavFile::write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    // Checked before the file is opened, so a bad rate leaves an existing file untouched.
    if (sampleRate < kMinRate || sampleRate > kMaxRate) {
        throw std::runtime_error(path + ": sample rate " + std::to_string(sampleRate) +
                                 " Hz is out of range");
    }
    std::string out;
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes, hence 36 of the 44 header bytes. Three samples
    // give 6 data bytes, a size of 42 and a 50-byte file.
    putLe32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    // The fmt body is 16 bytes: PCM, one channel, the rate, bytes per second, bytes per sample
    // frame and bits per sample.
    putLe32(out, 16);
    putLe16(out, 1);
    putLe16(out, 1);
    putLe32(out, uint32_t(sampleRate));
    putLe32(out, uint32_t(sampleRate) * 2);
    putLe16(out, 2);
    putLe16(out, 16);
    out += "data";
    putLe32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps +1 within int16_t, where 32768 would not fit.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        putLe16(out, uint16_t(int16_t(v)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error(path + ": cannot write");
    file.write(out.data(), std::streamsize(out.size()));
    if (!file) throw std::runtime_error(path + ": write failed");
}
