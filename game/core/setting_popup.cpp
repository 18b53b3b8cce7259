/*
 * Runs the settings panel, the scene's music and the buttons that leave a scene. Opening the panel
 * silences the sources, raises the pause flags in GameManager and stops time; closing it undoes
 * this from the levels in SoundLevels. Slider moves are heard at once but stored only by
 * SliderReleased, which closing, leaving and the two sound switches call first. The exits go
 * through leaving, which clears the shared state before a scene is loaded, at once or after a
 * short delay.
 */
#include "game/core/setting_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/adverts.h"
#include "engine/services/device_services.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "game/core/game_manager.h"
#include "game/core/parental_gate.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/sound_levels.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"

using eng::StoredSettings;

namespace {
void setVolume(eng::AudioSource* s, float v) {
    if (s) s->setVolume(v);
}

void showImage(eng::UiButton* button, const eng::Sprite* picture) {
    if (!button) return;
    if (auto* img = button->gameObject().getComponent<eng::UiImage>()) img->setSprite(picture);
}
}  // namespace

// Null when the scene has no music object or it carries no audio source; setVolume then does
// nothing.
eng::AudioSource* SettingPopup::music() const {
    return BGSound ? BGSound->getComponent<eng::AudioSource>() : nullptr;
}

void SettingPopup::awake() {
    BGSound = eng::Engine::current().scenes().find("BgS");
}

void SettingPopup::listRequired(eng::Wiring& w) const {
    w.need("SettingPanelPopup", SettingPanelPopup)
        .need("set_btn_main", set_btn_main)
        .need("next_btn", next_btn);
}

void SettingPopup::start() {
    i = scene().buildIndex();
    if (eng::AudioSource* m = music()) {
        eng::AudioClip* clip = Bg1;
        // Scene 0 plays Bg1; the others draw one of the gameplay clips. With an empty list the
        // clip is null and nothing is played.
        if (i != 0) {
            clip = gameplay.empty() ? nullptr : gameplay[eng::Random::index(gameplay.size())];
        }
        m->setClip(clip);
        m->setLoop(true);
        // Starts at the volume step 5 below gives it, so it is never heard louder for a frame.
        m->setVolume(SoundLevels::music());
        if (clip) m->play();
    }
    GameManager::Instance().ForUI = false;
    // Runs once per installation's stored settings: the flag written here keeps later starts from
    // putting the switches back to 1 over the player's choices.
    if (StoredSettings::getInt(keys::IsFirstTime) != 1) {
        StoredSettings::setInt(keys::IsFirstTime, 1);
        StoredSettings::setInt(keys::Music, 1);
        StoredSettings::setInt(keys::Volume, 1);
        StoredSettings::setInt(keys::vibration, 1);
        soundV = 5;
        musicV = 5;
    }
    // The child's remembered settings, heard and shown: a switch and its slider always agree.
    SoundManager& sm = sound();
    const float fx = SoundLevels::effects();
    setVolume(sm.effectSource2, fx);
    setVolume(sm.effectSource, fx);
    setVolume(sm.loopSource, fx);
    setVolume(music(), SoundLevels::music());
    showSettings();
}

void SettingPopup::showSettings() {
    showImage(VolumeButton, SoundLevels::effectsOn() ? VolumeOn : VolumeOff);
    showImage(MusicButton, SoundLevels::musicOn() ? MusicOn : MusicOff);
    // Set without notifying, so showing a value does not run the slider handlers, which would mark
    // the slider as moved and have it stored.
    if (ForVolume) ForVolume->setValueWithoutNotify(SoundLevels::effectsSlider());
    if (ForBgs) ForBgs->setValueWithoutNotify(SoundLevels::musicSlider());
    showLanguage();
}

void SettingPopup::showLanguage() {
    const LanguageInfo& in = Languages::info(Languages::current());
    // Both arrays are indexed by the language's enum value, so pictures and flag buttons must be
    // filled in that order.
    showImage(LanguageButton, FlagPictures[static_cast<size_t>(in.language)]);
    const eng::UiButton* flag = Flags[static_cast<size_t>(in.language)];
    if (LanguageRing && flag) {
        // Copies a local position, so the ring lands on the flag only if both sit under the same
        // parent.
        LanguageRing->transform().setLocalPosition(flag->gameObject().transform().localPosition());
    }
}

void SettingPopup::LanguageBtn() {
    if (!LanguageGate) return;
    // The action runs only after the right answer. It plays the click itself because the gate
    // stays silent on the last key.
    LanguageGate->ask([this] {
        sound().PlayPress(2, sound().buttonClick);
        showLanguage();
        show(*LanguageRow);
    });
}

void SettingPopup::ChooseLanguage(Language l) {
    sound().PlayPress(2, sound().buttonClick);
    // Picking the language already in use only closes the row: nothing is stored and no voice
    // lines are read again.
    if (l != Languages::current()) {
        Languages::choose(l);
        // The new language's lines are read now, while the panel pauses, not when the next one speaks.
        sound().loadVoiceLines();
    }
    showLanguage();
    CloseLanguages();
}

void SettingPopup::CloseLanguages() {
    if (LanguageRow) hide(*LanguageRow);
}

void SettingPopup::countAdvert() {
    GameManager& gm = GameManager::Instance();
    gm.manageAds += 1;
    // Every second count asks for an advert: 1 does not, 2 does, 3 does not, 4 does. Opening the
    // panel, going home and restarting share this one count.
    if (gm.manageAds > 0 && gm.manageAds % 2 == 0) {
        if (auto* ads = eng::Engine::current().system<eng::Adverts>()) ads->showInterstitial();
    }
}

void SettingPopup::settingPanelOpen() {
    GameManager& gm = GameManager::Instance();
    // ForUI is true while the panel is open, so a second press neither counts towards an advert
    // nor repeats the steps below.
    if (gm.ForUI) return;
    SoundManager& sm = sound();
    sm.PlayPress(2, sm.buttonClick);
    show(*SettingPanelPopup);
    gm.ForUI = gm.ForPause = gm.ForEscape = true;
    for (eng::AudioSource* s : {sm.loopSource, sm.loopSource2, sm.loopSource3, sm.loopSource4,
                                sm.effectSource, sm.effectSource2, sm.effectSource3}) {
        setVolume(s, 0.0f);
    }
    setVolume(music(), 0.0f);
    countAdvert();
    eng::Time::setTimeScale(0.0f);
}

void SettingPopup::settingPanelClose() {
    GameManager& gm = GameManager::Instance();
    SoundManager& sm = sound();
    sm.PlayPress(2, sm.buttonClick);
    gm.ForPause = false;
    // Stores a slider still being dragged before the levels are read back, so the sources return
    // at the value last shown.
    SliderReleased();
    const float v = SoundLevels::effects();
    for (eng::AudioSource* s : {sm.loopSource, sm.loopSource2, sm.loopSource3, sm.loopSource4,
                                sm.effectSource, sm.effectSource2, sm.effectSource3}) {
        setVolume(s, v);
    }
    // The music follows its own switch and slider, as they show.
    setVolume(music(), SoundLevels::music());
    gm.ForUI = gm.ForEscape = false;
    // A gate left open is cancelled, which also drops the action it held; otherwise its question
    // would outlive the panel.
    if (LanguageGate && LanguageGate->asking()) LanguageGate->Cancel();
    CloseLanguages();
    hide(*SettingPanelPopup);
    eng::Time::setTimeScale(1.0f);
}

// The switches click after they have switched, so turning sound on is heard and turning it off is not.
void SettingPopup::VolumeBtn() {
    SoundManager& sm = sound();
    // Any pending slider move is stored before the switch changes. Left for later, it would be
    // written after the switch and could override it.
    SliderReleased();
    if (SoundLevels::effectsOn()) {
        SoundLevels::setEffectsOn(false);
        setVolume(sm.effectSource, 0.0f);
        setVolume(sm.effectSource2, 0.0f);
        setVolume(sm.loopSource, 0.0f);
    } else {
        SoundLevels::setEffectsOn(true);
        setVolume(sm.effectSource, SoundLevels::effects());
        setVolume(sm.effectSource2, SoundLevels::effects());
    }
    showSettings();
    sm.PlayPress(1, sm.buttonClick);
}

void SettingPopup::MusicBtn() {
    SliderReleased();
    SoundLevels::setMusicOn(!SoundLevels::musicOn());
    setVolume(music(), SoundLevels::music());
    showSettings();
    sound().PlayPress(1, sound().buttonClick);
}

void SettingPopup::Vibration_On() {
    sound().PlayPress(1, sound().buttonClick);
    // Any stored value other than 1 counts as off. Only turning it on vibrates, so the player
    // feels what was chosen.
    if (StoredSettings::getInt(keys::vibration) == 1) {
        StoredSettings::setInt(keys::vibration, 0);
    } else {
        StoredSettings::setInt(keys::vibration, 1);
        if (auto* device = eng::Engine::current().system<eng::DeviceServices>()) device->vibrate();
    }
}

void SettingPopup::OnSliderChangeVolume(float value) {
    SoundManager& sm = sound();
    // The slider's value is ten times the volume: 7.5 plays at 0.75, while soundV keeps the whole
    // part, 7. Nothing is stored here; the flag below leaves that to SliderReleased.
    setVolume(sm.effectSource, value / 10.0f);
    setVolume(sm.effectSource2, value / 10.0f);
    setVolume(sm.loopSource, value / 10.0f);
    soundV = static_cast<int>(value);
    showImage(VolumeButton, value > 0.0f ? VolumeOn : VolumeOff);
    soundMoved_ = true;
}

void SettingPopup::OnSliderChangeMusic(float value) {
    setVolume(music(), value / 10.0f);
    musicV = static_cast<int>(value);
    showImage(MusicButton, value > 0.0f ? MusicOn : MusicOff);
    musicMoved_ = true;
}

void SettingPopup::SliderReleased() {
    // Only a slider that has moved is stored, so opening and closing the panel leaves the settings
    // as they were. Clearing the flags makes a second call do nothing.
    if (soundMoved_ && ForVolume) SoundLevels::setEffectsSlider(ForVolume->value());
    if (musicMoved_ && ForBgs) SoundLevels::setMusicSlider(ForBgs->value());
    soundMoved_ = musicMoved_ = false;
}

// The common first step of every exit. It comes before any invoke or load, and tutorialToo decides
// whether the tutorial flag is cleared as well or carried into the next scene.
void SettingPopup::leaving(bool tutorialToo) {
    SliderReleased();
    GameManager& gm = GameManager::Instance();
    gm.ForPause = gm.ForUI = gm.ForEscape = false;
    if (tutorialToo) gm.ForTutorial = false;
    eng::Tween::killAll();
    // The panel holds the time scale at 0 while it is open; a scene left from it must not open frozen,
    // and the delayed leaves below count scaled time, so time runs again from the press.
    eng::Time::setTimeScale(1.0f);
}

void SettingPopup::HomeBtn() {
    leaving(true);
    sound().PlayPress(2, sound().buttonClick);
    // The main menu is loaded directly; the target is written too, so GameManager does not keep an
    // older one.
    GameManager::Instance().loading = scene::MainMenu;
    countAdvert();
    eng::Engine::current().scenes().loadScene(scene::MainMenu);
}

void SettingPopup::final_home_btn() {
    HomeBtn();
}

void SettingPopup::SelectionScene() {
    leaving(true);
    GameManager::Instance().loading = scene::PoliceChase;
    // The delayed step opens the vehicle selection whatever the target says; PoliceChase just
    // stays in GameManager.loading.
    invoke(&SettingPopup::waitingforSound, 0.25f);
}

void SettingPopup::ModeSelection() {
    leaving(true);
    sound().PlayPress(2, sound().buttonClick);
    GameManager::Instance().loading = scene::MainMenu;
    eng::Engine::current().scenes().loadScene(scene::ModeSelection);
}

void SettingPopup::ForMode() {
    leaving(false);
    eng::Engine::current().scenes().loadScene(scene::ModeSelection);
}

void SettingPopup::ForBack() {
    leaving(false);
    sound().PlayPress(2, sound().buttonClick);
    GameManager::Instance().loading = scene::VehicleSelection;
    // waitingforSound2 reads the target when the delay ends, not now, so a write to
    // GameManager.loading in between would change where this leads.
    invoke(&SettingPopup::waitingforSound2, 0.15f);
}

void SettingPopup::nextforload() {
    leaving(false);
    // Sets no target of its own: it opens whatever GameManager.loading already holds.
    invoke(&SettingPopup::waitingforSound2, 0.15f);
}

void SettingPopup::next() {
    leaving(false);
    sound().PlayPress(1, sound().buttonClick);
    hide(*set_btn_main);
    // Called directly, not through invoke, so the scene is requested on this same press.
    waitingforSound();
}

void SettingPopup::re() {
    leaving(false);
    eng::Engine::current().scenes().reloadActive();
    countAdvert();
}

void SettingPopup::waitingforSound() {
    sound().PlayPress(1, sound().buttonClick);
    eng::Engine::current().scenes().loadScene(scene::VehicleSelection);
}

void SettingPopup::waitingforSound2() {
    eng::Engine::current().scenes().loadScene(GameManager::Instance().loading);
}

// Swaps the settings button for the next button; next hides the settings button again, which
// changes nothing if this ran first.
void SettingPopup::next_active() {
    hide(*set_btn_main);
    show(*next_btn);
}
