#include <set>

#include "engine/audio/audio_clip.h"
#include "game/core/language.h"
#include "game/scenes/scene_basics.h"
#include "tests/game/spine/game_fixture.h"

namespace {

// One scene with nothing but what every scene carries.
class SoundManagerTest : public gt::GameTest {
  protected:
    // The second scene carries a manager of its own, which the last test needs to see the instance
    // change hands.
    eng::BuildTable table() override {
        eng::BuildTable t;
        t.add(0, "Plain", [](eng::Scene& s) { addSceneBasics(s); });
        t.add(1, "Other", [](eng::Scene& s) { addSceneBasics(s); });
        return t;
    }
    void SetUp() override {
        GameTest::SetUp();
        open(0);
    }
};

TEST_F(SoundManagerTest, EveryClipFieldAndVoiceLineHasASound) {
    EXPECT_EQ(sound().loadClips(), 0);
    EXPECT_EQ(sound().dinoSounds.size(), static_cast<size_t>(SoundManager::kDinoSoundCount));
    ASSERT_EQ(sound().VoiceOvers.size(), static_cast<size_t>(SoundManager::kVoiceOverCount));
    for (size_t i = 0; i < sound().VoiceOvers.size(); ++i) EXPECT_NE(sound().VoiceOvers[i], nullptr) << i;
}

TEST_F(SoundManagerTest, PlayLoop2ReplacesAtOnceAndStopLoop2LeavesNoClip) {
    eng::AudioSource& ch = *sound().loopSource2;
    sound().PlayLoop2(sound().fire);
    EXPECT_EQ(ch.clip(), sound().fire);
    EXPECT_TRUE(ch.isPlaying());
    EXPECT_TRUE(ch.loop());
    // No stop comes between the two loops: the second must take the channel over and be playing in
    // the same frame.
    sound().PlayLoop2(sound().heliLoop);
    EXPECT_EQ(ch.clip(), sound().heliLoop);
    EXPECT_TRUE(ch.isPlaying());
    EXPECT_EQ(playedOn("loopSource2", "heliLoop"), 1);
    sound().StopLoop2();
    EXPECT_EQ(ch.clip(), nullptr);
    EXPECT_FALSE(ch.isPlaying());
    // Two more frames show that nothing starts the emptied channel again.
    frames(2);
    EXPECT_FALSE(ch.isPlaying());
}

TEST_F(SoundManagerTest, EachPlayMethodUsesItsOwnChannel) {
    struct Case {
        void (*play)(SoundManager&);
        const char* channel;
        const char* clip;
    };
    const Case cases[] = {
        {[](SoundManager& s) { s.PlayEffect(s.yay); }, "effectSource", "yay"},
        {[](SoundManager& s) { s.PlayEffect2(s.yay); }, "effectSource2", "yay"},
        {[](SoundManager& s) { s.PlayEffect3(s.yay); }, "effectSource3", "yay"},
        {[](SoundManager& s) { s.forVoiceOvers(5); }, "effectSource4", "5"},
        {[](SoundManager& s) { s.PlayLoop(s.fire); }, "loopSource", "fire"},
        {[](SoundManager& s) { s.PlayLoop3(s.fire); }, "loopSource3", "fire"},
        {[](SoundManager& s) { s.PlayLoop4(s.fire); }, "loopSource4", "fire"},
    };
    for (const Case& c : cases) {
        played_.clear();
        c.play(sound());
        // Exactly one entry means that no second channel played too, and it makes reading
        // played_[0] valid.
        ASSERT_EQ(played_.size(), 1u) << c.channel;
        EXPECT_EQ(played_[0].channel, c.channel);
        EXPECT_EQ(played_[0].clip, c.clip);
    }
    // A line the list does not hold plays nothing and does not crash.
    played_.clear();
    // The count is one past the last index and -1 is one before the first, so both ends of the
    // range are tried.
    sound().forVoiceOvers(SoundManager::kVoiceOverCount);
    sound().forVoiceOvers(-1);
    EXPECT_TRUE(played_.empty());
}

// Voice lines never talk over each other: one asked for while another sounds starts when that one ends
// (a translation may run past the time the scene's timing gave the English line), once however often it
// is asked for meanwhile.
TEST_F(SoundManagerTest, ALineAskedForWhileAnotherSoundsStartsWhenThatOneEnds) {
    const float first = sound().VoiceOvers[5]->length();
    sound().forVoiceOvers(5);
    sound().forVoiceOvers(6);
    sound().forVoiceOvers(6);
    EXPECT_EQ(playedOn("effectSource4"), 1);
    EXPECT_TRUE(sound().voiceWaiting());
    run(first - 0.1f);
    EXPECT_EQ(playedOn("effectSource4", "6"), 0) << "over the line before";
    run(0.15f);
    EXPECT_EQ(playedOn("effectSource4", "6"), 1) << "not right after the line before";
    run(sound().VoiceOvers[6]->length() + 0.2f);
    EXPECT_EQ(playedOn("effectSource4"), 2);
    EXPECT_FALSE(sound().voiceWaiting());
    // Nothing sounding: a line starts at once.
    sound().forVoiceOvers(7);
    EXPECT_EQ(playedOn("effectSource4", "7"), 1);
}

// The language in use speaks the next line, one waiting included; every language has every line.
TEST_F(SoundManagerTest, TheNextLineIsSpokenInTheLanguageInUse) {
    for (const LanguageInfo& l : Languages::all()) {
        SCOPED_TRACE(l.code);
        Languages::use(l.language, "test");
        played_.clear();
        SoundManager::resetVoiceForTests();
        sound().forVoiceOvers(SoundManager::kVoiceOverCount - 1);
        ASSERT_EQ(played_.size(), 1u);
        EXPECT_EQ(played_[0].clip, std::string(l.clipPrefix) + "52");
        for (eng::AudioClip* c : sound().VoiceOvers) {
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->name().rfind(l.clipPrefix, 0), 0u) << c->name();
        }
    }
    // Changed while a line waits: the waiting line is spoken in the new language.
    Languages::use(Language::German, "test");
    SoundManager::resetVoiceForTests();
    played_.clear();
    sound().forVoiceOvers(3);
    sound().forVoiceOvers(4);
    Languages::use(Language::Italian, "test");
    run(sound().VoiceOvers[3]->length() + 0.2f);
    ASSERT_EQ(played_.size(), 2u);
    EXPECT_EQ(played_[0].clip, "de_3");
    EXPECT_EQ(played_[1].clip, "it_4");
}

// A scene change does not cut a line: it sounds to its end, and the next scene's first line waits.
TEST_F(SoundManagerTest, ALineSoundsOnThroughASceneChangeAndTheNextScenesLineWaitsForIt) {
    const float line = sound().VoiceOvers[9]->length();
    sound().forVoiceOvers(9);
    run(0.5f);
    open(1);
    sound().forVoiceOvers(10);
    EXPECT_EQ(playedOn("effectSource4", "10"), 0);
    for (const gt::Played& p : stopped_) EXPECT_NE(p.clip, "9") << "cut by the scene change";
    run(line - 0.5f + 0.1f);
    EXPECT_EQ(playedOn("effectSource4", "10"), 1);
    for (const gt::Played& p : stopped_) EXPECT_NE(p.clip, "9") << "cut by the scene change";
}

TEST_F(SoundManagerTest, ForDinoSoundStaysInTheListOnChannel2AndCoversIt) {
    std::set<std::string> names;
    for (eng::AudioClip* c : sound().dinoSounds) names.insert(c->name());
    std::set<std::string> heard;
    // Each call must play one clip from the list, and the names heard over 200 calls must add up
    // to the whole list. A clip that does not turn up in that many calls fails the test.
    for (int k = 0; k < 200; ++k) {
        played_.clear();
        sound().forDinoSound();
        ASSERT_EQ(played_.size(), 1u);
        EXPECT_EQ(played_[0].channel, "effectSource2");
        EXPECT_TRUE(names.count(played_[0].clip)) << played_[0].clip;
        heard.insert(played_[0].clip);
    }
    EXPECT_EQ(heard, names);
}

TEST_F(SoundManagerTest, TheNewestSoundManagerIsTheInstance) {
    // SetUp has already opened scene 0 with its own manager, so the instance must now move to the
    // one in scene 1.
    open(1);
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_EQ(SoundManager::instance, active().findObjectOfType<SoundManager>());
}

}  // namespace
