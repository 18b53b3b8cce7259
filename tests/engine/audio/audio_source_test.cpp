#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {
namespace {

constexpr int kRate = 44100;

// An engine with a loopback mix, one scene holding objects "A" and "B" with a source each.
class LoopbackFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_.reset();  // one engine at a time (cases re-run SetUp)
        events_.clear();
        BuildTable t;
        t.add(0, "one", [](Scene& s) {
            s.createObject("A").addComponent<AudioSource>();
            s.createObject("B").addComponent<AudioSource>();
        });
        t.add(1, "two", [](Scene& s) { s.createObject("C"); });
        engine_ = std::make_unique<Engine>(std::move(t));
        AudioSystemDef def;
        def.output = AudioOutput::Loopback;
        def.mixRate = kRate;
        def.voices = voices_;
        audio_ = &engine_->addSystem<AudioSystem>(def);
        ASSERT_TRUE(audio_->isOpen());
        audio_->setListener([this](const AudioEvent& e) {
            events_.push_back(kindName(e.kind) + " " + std::string(e.clip) + " " + std::string(e.object) +
                              " " + std::to_string(int(std::lround(e.volume * 100))));
        });
        engine_->scenes().loadScene(0);
        engine_->scenes().applyPending();
        engine_->frame(1.0f / 60);
        low_ = tone("low", 441.0f, 1.0f);
        high_ = tone("high", 882.0f, 1.0f);
    }
    void TearDown() override {
        Time::setTimeScale(1.0f);
        engine_.reset();
    }

    static std::string kindName(AudioEvent::Kind k) {
        switch (k) {
            case AudioEvent::Kind::Started:
                return "start";
            case AudioEvent::Kind::Stopped:
                return "stop";
            case AudioEvent::Kind::Ended:
                return "end";
        }
        return "?";
    }

    AudioClip* tone(const std::string& name, float hz, float seconds) {
        std::vector<int16_t> pcm(size_t(seconds * kRate));
        for (size_t i = 0; i < pcm.size(); ++i) {
            pcm[i] = int16_t(16000.0 * std::sin(2.0 * M_PI * hz * double(i) / kRate));
        }
        return audio_->clips().add(AudioClip::fromSamples(name, pcm.data(), int(pcm.size()), 1, kRate));
    }

    AudioSource& source(const char* name) {
        return *engine_->scenes().active().find(name)->getComponent<AudioSource>();
    }

    // Left channel of the next `frames` frames.
    std::vector<float> render(int frames) {
        std::vector<float> st(size_t(frames) * 2);
        EXPECT_TRUE(audio_->renderLoopback(st.data(), frames));
        std::vector<float> left(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) left[size_t(i)] = st[size_t(i) * 2];
        return left;
    }
    static float rms(const std::vector<float>& s) {
        double sum = 0;
        for (float x : s) sum += double(x) * x;
        return float(std::sqrt(sum / double(s.size())));
    }
    static float peak(const std::vector<float>& s) {
        float p = 0;
        for (float x : s) p = std::max(p, std::fabs(x));
        return p;
    }
    // Frequency from the upward zero crossings.
    static float frequency(const std::vector<float>& s) {
        int ups = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++ups;
        }
        return float(ups) * kRate / float(s.size());
    }

    int voices_ = 64;
    std::unique_ptr<Engine> engine_;
    AudioSystem* audio_ = nullptr;
    AudioClip* low_ = nullptr;
    AudioClip* high_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(LoopbackFixture, VolumeScalesTheAmplitude) {
    AudioSource& a = source("A");
    a.setClip(low_);
    a.setLoop(true);
    a.play();
    render(2048);  // past the start ramp
    const float full = rms(render(8820));
    ASSERT_GT(full, 0.1f);
    const float cases[] = {0.5f, 0.25f, 0.0f, 1.0f};
    for (float v : cases) {
        a.setVolume(v);
        render(2048);  // the gain change ramps in over a few samples
        EXPECT_NEAR(rms(render(8820)) / full, v, 0.02f) << "volume " << v;
    }
    a.setMute(true);
    render(2048);
    EXPECT_LT(peak(render(4410)), 1e-4f) << "muted";
    EXPECT_TRUE(a.isPlaying()) << "a muted source plays on";
}

TEST_F(LoopbackFixture, PitchScalesTheFrequency) {
    AudioSource& a = source("A");
    a.setClip(low_);
    a.setLoop(true);
    const float cases[] = {1.0f, 2.0f, 0.5f};
    for (float p : cases) {
        a.setPitch(p);
        a.play();
        render(1024);
        EXPECT_NEAR(frequency(render(kRate / 2)), 441.0f * p, 441.0f * p * 0.02f) << "pitch " << p;
    }
}

TEST_F(LoopbackFixture, ReplacingALoopPlaysTheNewClipAtOnce) {
    AudioSource& a = source("A");
    a.setClip(low_);
    a.setLoop(true);
    a.play();
    render(4410);
    a.setClip(high_);
    a.play();
    // The very first 50 ms after the swap already carry the new clip only.
    EXPECT_NEAR(frequency(render(2205)), 882.0f, 882.0f * 0.05f);
    EXPECT_TRUE(a.isPlaying());
    std::vector<std::string> want = {"start low A 100", "stop low A 100", "start high A 100"};
    EXPECT_EQ(events_, want);
}

TEST_F(LoopbackFixture, StopLeavesSilence) {
    AudioSource& a = source("A");
    a.setClip(low_);
    a.setLoop(true);
    a.play();
    a.playOneShot(high_);
    render(4410);
    a.stop();
    render(256);
    EXPECT_LT(peak(render(4410)), 1e-4f);
    EXPECT_FALSE(a.isPlaying());
    // Setting the clip of a stopped source does not start it.
    a.setClip(high_);
    EXPECT_LT(peak(render(4410)), 1e-4f);
}

TEST_F(LoopbackFixture, OneShotsOverlapOnOneSourceAndEnd) {
    AudioClip* shortTone = tone("blip", 441.0f, 0.2f);
    AudioSource& a = source("A");
    a.setVolume(0.5f);
    a.playOneShot(shortTone);
    render(1000);
    const float one = rms(render(1000));
    // The second starts 2000 frames (20 periods of the tone) after the first: in phase, so while both
    // sound the mix has twice the amplitude of one alone.
    a.playOneShot(shortTone);
    render(200);
    EXPECT_NEAR(rms(render(1000)) / one, 2.0f, 0.05f);
    EXPECT_TRUE(a.isPlaying());
    // Volume reaches the playing one-shots at once.
    a.setVolume(0.0f);
    render(512);
    EXPECT_LT(peak(render(1024)), 1e-4f);
    a.setVolume(0.5f);
    render(kRate / 5);
    engine_->frame(1.0f / 60);
    EXPECT_FALSE(a.isPlaying());
    std::vector<std::string> want = {"start blip A 50", "start blip A 50", "end blip A 50", "end blip A 50"};
    EXPECT_EQ(events_, want);
}

// Three voices: the loop of "A" takes one, which leaves two for one-shots.
class FewVoicesFixture : public LoopbackFixture {
  protected:
    FewVoicesFixture() { voices_ = 3; }
};

// A new sound is never lost when every voice sounds: the one-shot that has sounded longest gives way,
// whichever source played it, and the newer one-shots and the source's own loop play on.
TEST_F(FewVoicesFixture, WithEveryVoiceBusyTheOldestOneShotGivesWay) {
    AudioSource& a = source("A");
    AudioSource& b = source("B");
    a.setClip(low_);
    a.setLoop(true);
    a.play();
    b.playOneShot(tone("first", 441.0f, 1.0f));
    a.playOneShot(tone("second", 441.0f, 1.0f));
    a.playOneShot(tone("third", 441.0f, 1.0f));
    b.playOneShot(tone("fourth", 441.0f, 1.0f));
    std::vector<std::string> want = {"start low A 100",   "start first B 100", "start second A 100",
                                     "stop first B 100",  "start third A 100", "stop second A 100",
                                     "start fourth B 100"};
    EXPECT_EQ(events_, want);
    engine_->frame(1.0f / 60);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying()) << "the fourth";
}

TEST_F(LoopbackFixture, OneShotScaleAndMainVoiceAreIndependent) {
    AudioSource& a = source("A");
    a.setClip(low_);
    a.setLoop(true);
    a.play();
    a.playOneShot(high_, 0.5f);
    a.setClip(nullptr);  // stops the main voice only
    render(1024);
    EXPECT_NEAR(frequency(render(4410)), 882.0f, 882.0f * 0.05f);
    EXPECT_TRUE(a.isPlaying());
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[1], "start high A 50");
}

// What can happen to the source "A" while it sounds: it is hidden, destroyed, its scene left.
struct Going {
    const char* what;
    std::function<void(Engine&)> act;
};
const Going kGoings[] = {
    {"hidden", [](Engine& e) { e.scenes().active().find("A")->setActive(false); }},
    {"destroyed", [](Engine& e) { e.scenes().active().find("A")->destroy(); }},
    {"scene unloaded", [](Engine& e) { e.scenes().loadScene(1); }},
};

TEST_F(LoopbackFixture, HiddenDestroyedAndUnloadedSourcesStop) {
    for (const Going& c : kGoings) {
        SetUp();
        AudioSource& a = source("A");
        a.setClip(low_);
        a.setLoop(true);
        a.play();
        a.playOneShot(high_);
        render(2048);
        ASSERT_GT(peak(render(1024)), 0.1f);
        c.act(*engine_);
        engine_->frame(1.0f / 60);
        render(256);
        EXPECT_LT(peak(render(4410)), 1e-4f) << c.what;
        EXPECT_EQ(std::count_if(events_.begin(), events_.end(),
                                [](const std::string& s) { return s.rfind("stop", 0) == 0; }),
                  2)
            << c.what;
    }
}

// A press that leaves the scene (or hides its button, or silences its channel) is heard to its end; the
// loop beside it and a plain one-shot stop with the source, and stop() still stops everything.
TEST_F(LoopbackFixture, APressHeardToItsEndOutlivesItsSourceButNotStop) {
    struct Case {
        Going going;
        bool heard;
    };
    std::vector<Case> cases;
    for (const Going& g : kGoings) cases.push_back({g, true});
    cases.push_back(
        {{"silenced",
          [](Engine& e) { e.scenes().active().find("A")->getComponent<AudioSource>()->setVolume(0); }},
         true});
    cases.push_back(
        {{"stopped", [](Engine& e) { e.scenes().active().find("A")->getComponent<AudioSource>()->stop(); }},
         false});
    for (const Case& k : cases) {
        const Going& c = k.going;
        SetUp();
        AudioSource& a = source("A");
        a.setClip(low_);
        a.setLoop(true);
        a.play();
        a.playOneShotToEnd(high_, 1.0f);
        render(2048);
        c.act(*engine_);
        engine_->frame(1.0f / 60);
        render(256);
        const std::vector<float> after = render(4410);
        if (k.heard) {
            EXPECT_NEAR(frequency(after), 882.0f, 882.0f * 0.05f) << c.what << ": the press alone goes on";
            render(44100);
            engine_->frame(1.0f / 60);
            EXPECT_EQ(events_.back(), "end high A 100")
                << c.what << ": ended and reported under its source's name";
        } else {
            EXPECT_LT(peak(after), 1e-4f) << c.what;
        }
    }
}

TEST(AudioSilentOutput, SoundsKeepTheFramesRealTimeAndIgnoreThePause) {
    BuildTable t;
    t.add(0, "one", [](Scene& s) { s.createObject("Music").addComponent<AudioSource>().playOnAwake = true; });
    Engine e(std::move(t));
    AudioSystemDef def;
    def.output = AudioOutput::Silent;
    AudioSystem& audio = e.addSystem<AudioSystem>(def);
    ASSERT_TRUE(audio.isOpen());
    std::vector<int16_t> pcm(size_t(audio.mixRate() / 2), 1000);  // half a second
    AudioClip* clip =
        audio.clips().add(AudioClip::fromSamples("hum", pcm.data(), int(pcm.size()), 1, audio.mixRate()));
    int ended = 0;
    audio.setListener([&](const AudioEvent& ev) { ended += ev.kind == AudioEvent::Kind::Ended; });
    e.scenes().loadScene(0);
    e.scenes().applyPending();
    AudioSource& music = *e.scenes().active().find("Music")->getComponent<AudioSource>();
    music.setClip(clip);
    music.play();
    Time::setTimeScale(0.0f);
    for (int i = 0; i < 24; ++i) e.frame(1.0f / 60);  // 0.4 s
    EXPECT_TRUE(music.isPlaying());
    for (int i = 0; i < 12; ++i) e.frame(1.0f / 60);  // 0.6 s
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(ended, 1);
    Time::setTimeScale(1.0f);

    // Slow frames (the longest the engine lets through) render their whole time too.
    music.play();
    for (int i = 0; i < 3; ++i) e.frame(0.25f);  // 0.75 s
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(ended, 2);
}

TEST(AudioDevice, OpensTheNullBackendOrFallsBackSilently) {
    // Tests run with ALSOFT_DRIVERS=null: the device is OpenAL Soft's null backend. Without it and
    // without sound hardware the system still opens, silently.
    AudioSystem audio;
    EXPECT_TRUE(audio.isOpen());
    EXPECT_FALSE(audio.deviceName().empty());
}

TEST(AudioSourceWithoutSystem, KeepsItsSettingsAndStaysSilent) {
    BuildTable t;
    t.add(0, "one", [](Scene& s) { s.createObject("A").addComponent<AudioSource>(); });
    Engine e(std::move(t));
    e.scenes().loadScene(0);
    e.scenes().applyPending();
    AudioSource& a = *e.scenes().active().find("A")->getComponent<AudioSource>();
    a.setVolume(2.0f);
    a.setPitch(-1.0f);
    a.play();
    a.playOneShot(nullptr);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.volume(), 1.0f);
    EXPECT_GT(a.pitch(), 0.0f);
}

}  // namespace
}  // namespace eng
