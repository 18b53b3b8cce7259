/*
 * Drives the settings panel in small built scenes and checks its effect on sound, pause, stored
 * settings, advert count and scene changes. A test opens a scene, works the panel by taps, presses
 * or direct calls, then compares channel volumes, sprites, flags and the clips recorded in played_
 * with worked-out values. Stored settings and the advert count outlive a scene change, while the
 * panel and its channels belong to the scene, so a test writes settings before open() to see what
 * a start makes of them. Tests that loop over cases therefore set again whatever the last case
 * changed.
 */
#include "game/core/setting_popup.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/core/stored_keys.h"
#include "game/scenes/scene_basics.h"
#include "tests/game/spine/game_fixture.h"

namespace {

// Differs from the targets 0, 1, 11 and 18 in kLeaves, so arriving there shows as a new index;
// only retry leads back to 3.
constexpr int kHere = 3;
constexpr int kOther = 4;  // any plain scene but kHere

// Nineteen plain scenes, each with the panel and every leaving button; 18 bears "ModeSelection".
class SettingPopupTest : public gt::GameTest {
  protected:
    eng::BuildTable table() override {
        eng::BuildTable t;
        for (int i = 0; i <= 18; ++i) {
            t.add(i, i == 18 ? "ModeSelection" : "Scene" + std::to_string(i), [](eng::Scene& s) {
                addSceneBasics(s, PanelButtons{.home = true,
                                               .retry = true,
                                               .back = true,
                                               .next = true,
                                               .mode = true,
                                               .selection = true});
                // Has no part in the panel; it gives the leaving test an object whose tween must
                // be stopped.
                s.createObject("Mover");
            });
        }
        return t;
    }
    void SetUp() override {
        GameTest::SetUp();
        open(kHere);
    }
    // Searches the active scene on each call, so after a scene change it gives the new scene's
    // panel; a reference kept from before still means the old one. The result is dereferenced
    // unchecked, so the scene must hold a panel.
    SettingPopup& panel() { return *active().findObjectOfType<SettingPopup>(); }
    eng::AudioSource& musicSource() { return *obj("BgS").getComponent<eng::AudioSource>(); }
    // Calls the button's click() itself, so the test gives no pointer position and depends on no
    // layout.
    void press(const char* name) { obj(name).getComponent<eng::UiButton>()->click(); }

    // Volumes of effect 1, 2, 3, voice-over, loops 1 to 4, music.
    std::vector<float> volumes() {
        // The order is fixed because the expected lists are compared place by place: index 3 is
        // the voice-over, which stays at 1.0, and index 8 the music.
        SoundManager& s = sound();
        return {s.effectSource->volume(),  s.effectSource2->volume(), s.effectSource3->volume(),
                s.effectSource4->volume(), s.loopSource->volume(),    s.loopSource2->volume(),
                s.loopSource3->volume(),   s.loopSource4->volume(),   musicSource().volume()};
    }
};

TEST_F(SettingPopupTest, FirstRunStoresTheSwitchesOnceAndEveryStartSetsTheStartingVolumes) {
    for (const char* key : {keys::IsFirstTime, keys::Music, keys::Volume, keys::vibration}) {
        EXPECT_EQ(settings().get(key), 1) << key;
    }
    // Sliders run on a scale ten times the volume: 5 here goes with the 0.5 expected of effects 1
    // and 2 and the music below.
    EXPECT_EQ(panel().soundV, 5);
    EXPECT_EQ(panel().musicV, 5);
    EXPECT_EQ(panel().i, kHere);
    EXPECT_TRUE(musicSource().isPlaying());
    // Effect 3, the voice-over and loops 2-4 keep what the scene gave them.
    EXPECT_EQ(volumes(), (std::vector<float>{0.5f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));

    // A later start keeps the child's choices, as heard as they are shown.
    settings().set(keys::Volume, 0);
    settings().set(keys::Music, 0);
    settings().set(keys::vibration, 0);
    open(kOther);
    EXPECT_EQ(settings().get(keys::Volume), 0);
    EXPECT_EQ(settings().get(keys::Music), 0);
    EXPECT_EQ(settings().get(keys::vibration), 0);
    // A switch that is off shows its slider at 0, although the stored level is untouched by the
    // switch.
    EXPECT_EQ(panel().soundV, 0);
    EXPECT_FLOAT_EQ(sound().effectSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sound().effectSource2->volume(), 0.0f);
    EXPECT_FLOAT_EQ(musicSource().volume(), 0.0f);
    EXPECT_FLOAT_EQ(panel().ForVolume->value(), 0.0f);
    EXPECT_FLOAT_EQ(panel().ForBgs->value(), 0.0f);
}

TEST_F(SettingPopupTest, OpeningPausesAndSilencesEverythingButTheVoiceOver) {
    tap("settingPanelOpen");
    EXPECT_TRUE(isActive("SettingPanelPopup"));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(gm().ForPause);
    EXPECT_TRUE(gm().ForUI);
    EXPECT_TRUE(gm().ForEscape);
    EXPECT_EQ(volumes(), (std::vector<float>{0, 0, 0, 1.0f, 0, 0, 0, 0, 0}));
    EXPECT_EQ(playedOn("effectSource2", "buttonClick"), 1);
    EXPECT_EQ(gm().manageAds, 1);
    // A voice line still plays at its own volume.
    played_.clear();
    sound().forVoiceOvers(2);
    ASSERT_EQ(played_.size(), 1u);
    EXPECT_FLOAT_EQ(played_[0].volume, 1.0f);

    // A second request while open is ignored: no click, no count.
    panel().settingPanelOpen();
    // Holds only because played_ was cleared after the first opening; otherwise that opening's
    // click would be counted here.
    EXPECT_EQ(playedOn("effectSource2", "buttonClick"), 0);
    EXPECT_EQ(gm().manageAds, 1);
    // Time stands still while open.
    float t = eng::Time::time();
    run(1.0f);
    EXPECT_FLOAT_EQ(eng::Time::time(), t);
}

TEST_F(SettingPopupTest, ClosingRestoresEveryChannelFromTheStoredVolume) {
    struct Case {
        int volume;
        int music;
        // No slider is moved in this test, so the level stays at the first run's 50: a switch that
        // is on gives 0.5, one that is off gives 0.
        float expected;
        float expectedMusic;
    };
    // The music follows its own switch, as the panel shows it.
    for (Case c :
         {Case{1, 1, 0.5f, 0.5f}, Case{0, 1, 0.0f, 0.5f}, Case{1, 0, 0.5f, 0.0f}, Case{0, 0, 0.0f, 0.0f}}) {
        SCOPED_TRACE("Volume " + std::to_string(c.volume) + " Music " + std::to_string(c.music));
        // Written straight to the store while the panel is closed. No switch is pressed, so the
        // volumes after closing can only follow from the stored values.
        settings().set(keys::Volume, c.volume);
        settings().set(keys::Music, c.music);
        tap("settingPanelOpen");
        tap("settingPanelClose");
        EXPECT_FALSE(isActive("SettingPanelPopup"));
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FALSE(gm().ForPause);
        EXPECT_FALSE(gm().ForUI);
        EXPECT_FALSE(gm().ForEscape);
        float v = c.expected;
        EXPECT_EQ(volumes(), (std::vector<float>{v, v, v, 1.0f, v, v, v, v, c.expectedMusic}));
    }
}

TEST_F(SettingPopupTest, SoundSwitchLeavesLoop1SilentUntilThePanelCloses) {
    tap("settingPanelOpen");
    played_.clear();
    press("VolumeBtn");
    EXPECT_EQ(settings().get(keys::Volume), 0);
    EXPECT_EQ(panel().VolumeButton->gameObject().getComponent<eng::UiImage>()->sprite(), panel().VolumeOff);
    press("VolumeBtn");
    EXPECT_EQ(settings().get(keys::Volume), 1);
    EXPECT_EQ(panel().VolumeButton->gameObject().getComponent<eng::UiImage>()->sprite(), panel().VolumeOn);
    // The two switch presses click on effect channel 1, unlike the panel's opening and closing
    // clicks, which use channel 2.
    EXPECT_EQ(playedOn("effectSource", "buttonClick"), 2);
    EXPECT_FLOAT_EQ(sound().effectSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(sound().effectSource2->volume(), 0.5f);
    // Switching back on inside the panel brings effects 1 and 2 to 0.5 at once, but loop 1 and
    // effect 3 stay at 0 as the opening left them; closing is what restores them.
    EXPECT_FLOAT_EQ(sound().loopSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sound().effectSource3->volume(), 0.0f);
    press("settingPanelClose");
    EXPECT_FLOAT_EQ(sound().loopSource->volume(), 0.5f);

    // Outside the panel: off silences effects 1 and 2 and loop 1 only.
    press("VolumeBtn");
    EXPECT_EQ(volumes(), (std::vector<float>{0, 0, 0.5f, 1.0f, 0, 0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(SettingPopupTest, MusicAndVibrationSwitches) {
    press("MusicBtn");
    EXPECT_EQ(settings().get(keys::Music), 0);
    EXPECT_FLOAT_EQ(musicSource().volume(), 0.0f);
    EXPECT_EQ(panel().MusicButton->gameObject().getComponent<eng::UiImage>()->sprite(), panel().MusicOff);
    press("MusicBtn");
    EXPECT_EQ(settings().get(keys::Music), 1);
    EXPECT_FLOAT_EQ(musicSource().volume(), 0.5f);
    EXPECT_EQ(panel().MusicButton->gameObject().getComponent<eng::UiImage>()->sprite(), panel().MusicOn);

    press("Vibration_On");
    EXPECT_EQ(settings().get(keys::vibration), 0);
    // Only switching vibration on shakes the device, as a sample for the child: still 0 calls
    // after off, 1 after on.
    EXPECT_EQ(deviceCalls("vibrate"), 0);
    press("Vibration_On");
    EXPECT_EQ(settings().get(keys::vibration), 1);
    EXPECT_EQ(deviceCalls("vibrate"), 1);
    // Two music presses and two vibration presses, one click each.
    EXPECT_EQ(playedOn("effectSource", "buttonClick"), 4);
}

TEST_F(SettingPopupTest, SlidersSetTheirChannelsToATenth) {
    panel().ForVolume->setValue(3.0f);
    EXPECT_FLOAT_EQ(sound().effectSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(sound().effectSource2->volume(), 0.3f);
    EXPECT_FLOAT_EQ(sound().loopSource->volume(), 0.3f);
    // The sound slider reaches effects 1 and 2 and loop 1 only; effect 3 keeps its starting 0.5.
    EXPECT_FLOAT_EQ(sound().effectSource3->volume(), 0.5f);
    EXPECT_EQ(panel().soundV, 3);
    panel().OnSliderChangeMusic(7.5f);
    EXPECT_FLOAT_EQ(musicSource().volume(), 0.75f);
    // The whole-number field drops the fraction: 7.5 is kept as 7, while the channel gets the full
    // 0.75.
    EXPECT_EQ(panel().musicV, 7);
    EXPECT_FLOAT_EQ(sound().effectSource->volume(), 0.3f);
}

// Sound and music each have a switch and a slider; however the child turns one, the other shows the
// same, the channel hears it, and both are stored.
TEST_F(SettingPopupTest, ASwitchAndItsSliderAlwaysAgree) {
    // Names one setting's keys and panel fields through pointers to members, so the same steps run
    // unchanged on sound and on music.
    struct Setting {
        const char* name;
        const char* switchName;
        const char* switchKey;
        const char* levelKey;
        eng::UiSlider* SettingPopup::*slider;
        eng::UiButton* SettingPopup::*button;
        const eng::Sprite* SettingPopup::*on;
        const eng::Sprite* SettingPopup::*off;
    };
    const Setting kSettings[] = {
        {"sound", "VolumeBtn", keys::Volume, keys::SoundLevel, &SettingPopup::ForVolume,
         &SettingPopup::VolumeButton, &SettingPopup::VolumeOn, &SettingPopup::VolumeOff},
        {"music", "MusicBtn", keys::Music, keys::MusicLevel, &SettingPopup::ForBgs,
         &SettingPopup::MusicButton, &SettingPopup::MusicOn, &SettingPopup::MusicOff},
    };
    for (const Setting& c : kSettings) {
        SCOPED_TRACE(c.name);
        open(kHere);
        SettingPopup& p = panel();
        eng::UiSlider& slider = *(p.*c.slider);
        // Checks the three places that must agree: the button's sprite, the slider's position and
        // the stored switch.
        auto shows = [&](bool on, float value) {
            EXPECT_EQ((p.*c.button)->gameObject().getComponent<eng::UiImage>()->sprite(),
                      on ? p.*c.on : p.*c.off);
            EXPECT_FLOAT_EQ(slider.value(), value);
            EXPECT_EQ(settings().get(c.switchKey), on ? 1 : 0);
        };
        // Fetches the channel on each call and picks it by the row's name; a third setting would
        // need a branch of its own, since anything but "sound" reads the music.
        auto heard = [&] {
            return std::string(c.name) == "sound" ? sound().effectSource->volume() : musicSource().volume();
        };
        tap("settingPanelOpen");
        slider.setValue(7.0f);
        // onRelease() returns the slider's handler and the second pair of brackets runs it, as
        // when the finger lifts. The level is stored as ten times the slider: 7.0 becomes 70.
        slider.onRelease()();
        EXPECT_EQ(settings().get(c.levelKey), 70);
        press(c.switchName);  // mute
        shows(false, 0.0f);
        press(c.switchName);  // unmute: the slider comes back where it was
        shows(true, 7.0f);
        slider.setValue(0.0f);  // dragged to nothing: the switch goes off, the last level is kept
        slider.onRelease()();
        shows(false, 0.0f);
        // Storing 0 here would leave unmuting nothing to return to; because 70 stays, the later
        // press brings the slider back to 7.
        EXPECT_EQ(settings().get(c.levelKey), 70);
        press("settingPanelClose");
        EXPECT_FLOAT_EQ(heard(), 0.0f);
        tap("settingPanelOpen");
        press(c.switchName);
        shows(true, 7.0f);
        slider.setValue(2.0f);  // a drag the panel's closing stores
        press("settingPanelClose");
        // No release was sent after the drag to 2.0, so the 20 must have been written by the
        // closing.
        EXPECT_EQ(settings().get(c.levelKey), 20);
        EXPECT_FLOAT_EQ(heard(), 0.2f);
    }
}

// What the panel shows and plays at a start comes from the stored settings the previous run left.
TEST_F(SettingPopupTest, SliderPositionsAreStoredAndComeBackAtTheNextStart) {
    tap("settingPanelOpen");
    panel().ForVolume->setValue(3.0f);
    panel().ForVolume->onRelease()();
    panel().ForBgs->setValue(8.0f);
    panel().ForBgs->onRelease()();
    press("HomeBtn");
    EXPECT_TRUE(runUntilScene(scene::MainMenu, 0.5f));
    EXPECT_EQ(settings().get(keys::SoundLevel), 30);
    EXPECT_EQ(settings().get(keys::MusicLevel), 80);
    // From here panel() and sound() belong to the main menu's scene, so these values were read
    // back from the store by a new panel.
    EXPECT_FLOAT_EQ(panel().ForVolume->value(), 3.0f);
    EXPECT_FLOAT_EQ(panel().ForBgs->value(), 8.0f);
    EXPECT_FLOAT_EQ(sound().effectSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(sound().effectSource2->volume(), 0.3f);
    EXPECT_FLOAT_EQ(musicSource().volume(), 0.8f);
    // A stored level out of range (a damaged file) is the first run's.
    settings().set(keys::MusicLevel, 900);
    open(kOther);
    // Not clamped to the top of the range, which would show 10: an invalid 900 is replaced by the
    // starting level 50, shown as 5.
    EXPECT_FLOAT_EQ(panel().ForBgs->value(), 5.0f);
}

// The panel's own clicks sound at the child's sound setting: opening silences the channels as its
// click plays, closing restores them just after its click has started.
TEST_F(SettingPopupTest, OpeningAndClosingClicksAreHeardAtTheSoundSetting) {
    struct Case {
        int level;
        int on;
        float heard;
    };
    for (Case c : {Case{50, 1, 0.5f}, Case{30, 1, 0.3f}, Case{30, 0, 0.0f}, Case{100, 1, 1.0f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " on " + std::to_string(c.on));
        settings().set(keys::SoundLevel, c.level);
        settings().set(keys::Volume, c.on);
        // The level and switch are read at a scene's start, so the scene is opened again after
        // they are written.
        open(kHere);
        played_.clear();
        stopped_.clear();
        tap("settingPanelOpen");
        tap("settingPanelClose");
        ASSERT_EQ(playedOn("effectSource2", "buttonClick"), 2);
        for (const auto& p : played_) EXPECT_FLOAT_EQ(p.volume, c.heard) << p.clip;
        // A click cut short by the silencing or the closing would be listed here.
        EXPECT_TRUE(stopped_.empty());
    }
}

// Opening, home and retry each add one to manageAds and an even count shows an advert; closing
// adds nothing. The count runs on across scenes, so 2, 4 and 6 give three adverts.
TEST_F(SettingPopupTest, OpenHomeAndRetryShareOneAdvertCounter) {
    tap("settingPanelOpen");  // 1st: none
    EXPECT_EQ(interstitials(), 0);
    tap("settingPanelClose");
    tap("settingPanelOpen");  // 2nd: one
    EXPECT_EQ(interstitials(), 1);
    press("HomeBtn");  // 3rd: none
    EXPECT_EQ(interstitials(), 1);
    EXPECT_TRUE(runUntilScene(scene::MainMenu, 0.1f));
    tap("settingPanelOpen");  // 4th: one
    press("re");              // 5th: none
    EXPECT_EQ(gm().manageAds, 5);
    EXPECT_EQ(interstitials(), 2);
    // Lets the scene that retry asked for load before its panel is tapped.
    frames(1);
    tap("settingPanelOpen");  // 6th: one
    EXPECT_EQ(interstitials(), 3);
}

// The complement of the test before, where retry fell on the odd count 5: two openings and home
// make 3, so retry brings the count to 4.
TEST_F(SettingPopupTest, RetryAsTheFourthCountShowsAnAdvert) {
    for (int k = 0; k < 2; ++k) {
        tap("settingPanelOpen");
        tap("settingPanelClose");
    }
    press("HomeBtn");
    frames(1);
    EXPECT_EQ(interstitials(), 1);
    press("re");
    EXPECT_EQ(gm().manageAds, 4);
    EXPECT_EQ(interstitials(), 2);
}

// Every leaving button, pressed with the panel open (time scale 0).
struct Leave {
    const char* name;  // a panel button, or the method for those no panel here shows
    // Null means the button called name is pressed; otherwise this method is called directly and
    // name only labels the trace.
    void (SettingPopup::*method)();
    // For retry this equals the starting scene, so the index alone can't prove that it left; the
    // load count does.
    int target;
    float delay;    // seconds of game time before the scene changes
    int loading;    // GameManager.loading afterwards (11 = untouched)
    bool tutorial;  // clears ForTutorial too
    int clicks1;    // buttonClick on effect channel 1 up to the change
    int clicks2;    // ... and on effect channel 2
};

const Leave kLeaves[] = {
    {"HomeBtn", nullptr, 0, 0.0f, 0, true, 0, 1},
    {"SelectionScene", nullptr, 1, 0.25f, 2, true, 1, 0},
    {"ModeSelection", nullptr, 18, 0.0f, 0, true, 0, 1},
    {"ForMode", &SettingPopup::ForMode, 18, 0.0f, 11, false, 0, 0},
    {"ForBack", nullptr, 1, 0.15f, 1, false, 0, 1},
    {"nextforload", nullptr, 11, 0.15f, 11, false, 0, 0},
    {"next", &SettingPopup::next, 1, 0.0f, 11, false, 2, 0},
    {"re", nullptr, kHere, 0.0f, 11, false, 0, 0},
};

TEST_F(SettingPopupTest, EveryLeavingButtonClearsThePauseRunsTimeAndLeaves) {
    for (const Leave& c : kLeaves) {
        SCOPED_TRACE(c.name);
        open(kHere);
        // A value that differs from what the buttons write (0, 1 or 2), so a row expecting 11
        // shows that loading was left alone. It is also where nextforload goes.
        gm().loading = scene::PollutedSea;
        gm().ForTutorial = true;
        eng::GameObject& mover = obj("Mover");
        // Ten seconds is far longer than the longest delay of 0.25 s, so the tween would still be
        // moving the object if leaving did not end it.
        eng::Tween::moveX(mover, 50.0f, 10.0f).ease(eng::Ease::Linear);
        tap("settingPanelOpen");
        float x = mover.transform().position().x;
        // Cleared after the panel was opened, so the opening's own click on channel 2 is not added
        // to clicks2.
        played_.clear();
        int loads = engine().scenes().loadCount();
        if (c.method) {
            (panel().*c.method)();
        } else {
            press(c.name);
        }
        EXPECT_FALSE(gm().ForPause);
        EXPECT_FALSE(gm().ForUI);
        EXPECT_FALSE(gm().ForEscape);
        EXPECT_EQ(gm().ForTutorial, !c.tutorial);
        // Must be back to 1 at once: the delays count game time, which stands still at scale 0, so
        // a delayed change would not come.
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_EQ(engine().system<eng::TweenSystem>()->liveCount(), 0);
        // Checked before any more frames run, while panel() is still the one whose method was
        // called.
        if (c.method == &SettingPopup::next) {
            EXPECT_FALSE(panel().set_btn_main->activeSelf());
        }
        if (c.delay > 0) {
            // Stops 0.05 s short of the change and the run below goes 0.05 s past it: for 0.25 s,
            // nothing may load by 0.20 and the new scene must be there by 0.30.
            run(c.delay - 0.05f);
            EXPECT_EQ(sceneIndex(), kHere);
            EXPECT_EQ(engine().scenes().loadCount(), loads);
            EXPECT_FLOAT_EQ(mover.transform().position().x, x);
        }
        run(0.1f);
        EXPECT_EQ(sceneIndex(), c.target);
        // Exactly one load: a second request would fail here even if it led to the same scene.
        EXPECT_EQ(engine().scenes().loadCount(), loads + 1);
        EXPECT_EQ(gm().loading, c.loading);
        EXPECT_EQ(playedOn("effectSource", "buttonClick"), c.clicks1);
        EXPECT_EQ(playedOn("effectSource2", "buttonClick"), c.clicks2);
        // The scene reached is not frozen.
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    }
}

TEST_F(SettingPopupTest, NextActiveSwapsTheOpenButtonForTheNextButton) {
    EXPECT_TRUE(isActive("settingPanelOpen"));
    EXPECT_FALSE(isActive("next_btn"));
    panel().next_active();
    EXPECT_FALSE(isActive("settingPanelOpen"));
    EXPECT_TRUE(isActive("next_btn"));
    // next_btn goes to the scene held in loading, so this is set before the tap.
    gm().loading = scene::FireTruckMission;
    tap("next_btn");
    run(0.2f);
    EXPECT_EQ(sceneIndex(), scene::FireTruckMission);
}

}  // namespace
