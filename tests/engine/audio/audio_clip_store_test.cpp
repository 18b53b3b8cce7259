/*
 * Checks the clip store against files on disk. The fixture writes four files and a sealed manifest
 * into a temporary directory, loads the manifest and hands it to a loopback AudioSystem, whose
 * store the tests then ask for clips by name. Valid files must come back in the expected shape,
 * and as the same pointer when asked for again; an unlisted or undecodable one must give null and
 * a single line on stderr.
 */
#include "engine/audio/audio_clip_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/asset_manifest.h"
#include "engine/core/manifest_format.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A canonical PCM WAV file.
std::vector<char> wav(int channels, int rate, int bits, int frames) {
    const int block = channels * bits / 8;
    const int data = frames * block;
    std::vector<char> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(char(v & 0xff));
        out.push_back(char(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36, plus the samples.
    u32(uint32_t(36 + data));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    u32(uint32_t(rate * block));
    u16(uint16_t(block));
    u16(uint16_t(bits));
    tag("data");
    u32(uint32_t(data));
    for (int i = 0; i < data; ++i) out.push_back(char(i * 7));
    return out;
}

class ClipStoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("rs_clips_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        std::string lines;
        int count = 0;
        // Size and checksum come from the very bytes written, so the manifest entry is right even
        // for "broken"; what is wrong with that file is its content, 64 letters with no RIFF
        // header.
        auto put = [&](const char* kind, const char* name, const std::vector<char>& bytes) {
            std::ofstream(dir_ / (std::string(name) + ".wav"), std::ios::binary)
                .write(bytes.data(), bytes.size());
            lines +=
                ManifestFormat::line(kind, name, std::string(name) + ".wav", bytes.size(),
                                     ManifestFormat::checksum(std::string_view(bytes.data(), bytes.size())));
            ++count;
        };
        put("sound", "click", wav(1, 22050, 8, 2205));
        put("voice", "hello", wav(2, 44100, 16, 4410));
        put("music", "theme", wav(4, 22050, 16, 1000));
        put("sound", "broken", std::vector<char>(64, 'x'));
        // The temporary stream closes at the end of this statement, so the manifest is complete on
        // disk before load reads it.
        std::ofstream(dir_ / "manifest.txt") << ManifestFormat::seal(lines, count);
        std::string error;
        ASSERT_TRUE(manifest_.load(dir_.string(), &error)) << error;
        audio_ = std::make_unique<AudioSystem>(AudioSystemDef{AudioOutput::Loopback});
        // The store is given a pointer, so manifest_ has to stay alive while audio_ uses it;
        // TearDown resets audio_ first.
        audio_->clips().setManifest(&manifest_);
    }
    void TearDown() override {
        audio_.reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    AssetManifest manifest_;
    std::unique_ptr<AudioSystem> audio_;
};

TEST_F(ClipStoreFixture, LoadsEveryClipKindAsSixteenBitMonoOrStereo) {
    struct Case {
        const char* name;
        int channels, rate, frames;
    };
    // Only "theme" changes shape: its four channels become two, while its 1000 frames stay 1000.
    const Case cases[] = {{"click", 1, 22050, 2205}, {"hello", 2, 44100, 4410}, {"theme", 2, 22050, 1000}};
    for (const Case& c : cases) {
        AudioClip* clip = audio_->clips().get(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.name;
        EXPECT_EQ(clip->frames(), c.frames) << c.name;
        EXPECT_EQ(audio_->clips().get(c.name), clip) << "loaded once";
    }
}

TEST_F(ClipStoreFixture, MissingOrBrokenClipsGiveNullAndOneLine) {
    const char* names[] = {"nothing", "broken"};
    for (const char* name : names) {
        // One capture spans both calls, so the count of one newline below proves that the second
        // failure is not reported again.
        testing::internal::CaptureStderr();
        EXPECT_EQ(audio_->clips().get(name), nullptr);
        EXPECT_EQ(audio_->clips().get(name), nullptr);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    // The result counts failures among the manifest's clips: "nothing" is not listed there and so
    // does not count.
    EXPECT_EQ(audio_->clips().preloadAll(), 1) << "only the broken file fails";
}

}  // namespace
}  // namespace eng
