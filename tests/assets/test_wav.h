/*
 * Reads a whole sound file into memory as doubles and returns it by value along with its format.
 * load() picks the decoder from the file name: it walks the RIFF chunks itself or hands over to
 * loadVorbis(). Neither throws on a bad file; they leave ok false and put the reason in error, so
 * a caller checks ok before it uses the samples.
 */
#pragma once

// A deliberately separate WAV reader for the asset tests, so a fault in the tools' own reader cannot hide
// a fault in the files they wrote; shipped Ogg Vorbis files are decoded whole with libvorbisfile.

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct TestWav {
    bool ok = false;
    std::string error;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    // Channels are interleaved, so a stereo clip holds two entries per frame.
    std::vector<double> samples;  // full scale = 1

    // A path ending in ".ogg" is decoded to 16-bit samples.
    static TestWav load(const std::string& path) {
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0) return loadVorbis(path);
        TestWav w;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            w.error = "cannot open " + path;
            return w;
        }
        std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Neither reader checks bounds, so the caller must first know that the bytes exist.
        auto le16 = [&](size_t p) { return int(b[p] | b[p + 1] << 8); };
        auto le32 = [&](size_t p) {
            return uint32_t(b[p]) | uint32_t(b[p + 1]) << 8 | uint32_t(b[p + 2]) << 16 |
                   uint32_t(b[p + 3]) << 24;
        };
        if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
            std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
            w.error = path + " is not a WAV file";
            return w;
        }
        for (size_t p = 12; p + 8 <= b.size();) {
            uint32_t size = le32(p + 4);
            // The 24 bytes are the 8-byte chunk header plus the 16-byte basic format body.
            if (std::memcmp(b.data() + p, "fmt ", 4) == 0 && p + 24 <= b.size()) {
                w.channels = le16(p + 10);
                w.rate = int(le32(p + 12));
                w.bits = le16(p + 22);
            } else if (std::memcmp(b.data() + p, "data", 4) == 0) {
                if (p + 8 + size > b.size()) {
                    w.error = path + ": data chunk runs past the end of the file";
                    return w;
                }
                for (size_t i = 0; i + 1 < size; i += 2) {
                    // The cast restores the sign: bytes 00 80 give 32768, then -32768, stored as
                    // -1.0.
                    w.samples.push_back(int16_t(le16(p + 8 + i)) / 32768.0);
                }
                w.ok = w.channels > 0;
                if (!w.ok) w.error = path + ": no fmt chunk before the data";
                return w;
            }
            // Chunks are padded to even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
            p += 8 + size + (size & 1);
        }
        w.error = path + ": no data chunk";
        return w;
    }

    static TestWav loadVorbis(const std::string& path) {
        TestWav w;
        OggVorbis_File vf;
        if (ov_fopen(path.c_str(), &vf) != 0) {
            w.error = path + " is not an Ogg Vorbis file";
            return w;
        }
        const vorbis_info* info = ov_info(&vf, -1);
        w.channels = info ? info->channels : 0;
        w.rate = info ? int(info->rate) : 0;
        w.bits = 16;
        int16_t chunk[4096];
        int section = 0;
        long got = 0;
        // Asks for little-endian, 2-byte, signed samples. The result counts bytes, hence got / 2
        // below; zero means the end and a negative value an error.
        while ((got = ov_read(&vf, reinterpret_cast<char*>(chunk), sizeof chunk, 0, 2, 1, &section)) > 0) {
            for (long i = 0; i < got / 2; ++i) w.samples.push_back(chunk[i] / 32768.0);
        }
        ov_clear(&vf);
        w.ok = got == 0 && w.channels > 0;
        if (!w.ok) w.error = path + ": damaged Ogg Vorbis data";
        return w;
    }
};
