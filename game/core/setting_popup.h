#pragma once

#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/core/language.h"

namespace eng {
class AudioClip;
class AudioSource;
class UiButton;
class UiSlider;
struct Sprite;
}  // namespace eng
class dinoControl;
class ParentalGate;

// The settings and pause panel every scene carries: starts the music and the channels' volumes,
// pauses while open (time scale 0, GameManager.ForPause), holds the sound, music and vibration
// switches and the two volume sliders, and the buttons that leave the scene from the panel. A grown-up
// changes the language there: its flag button asks the gate, and the gate passed shows the flags.
class SettingPopup : public eng::Behaviour {
  public:
    eng::AudioClip* Bg1 = nullptr;
    std::vector<eng::AudioClip*> gameplay;
    int buildIndex = 0;
    eng::GameObject* SettingPanelPopup = nullptr;
    dinoControl* cont = nullptr;
    eng::GameObject* set_btn_main = nullptr;
    eng::GameObject* next_btn = nullptr;
    eng::UiButton* MusicButton = nullptr;
    const eng::Sprite* MusicOn = nullptr;
    const eng::Sprite* MusicOff = nullptr;
    eng::UiButton* VolumeButton = nullptr;
    eng::UiSlider* ForVolume = nullptr;
    const eng::Sprite* VolumeOn = nullptr;
    const eng::Sprite* VolumeOff = nullptr;
    eng::UiButton* VibrationButton = nullptr;
    eng::UiSlider* ForBgs = nullptr;
    int soundV = 0;
    int musicV = 0;
    eng::GameObject* BGSound = nullptr;
    eng::GameObject* Rateus = nullptr;
    int i = 0;
    eng::UiButton* LanguageButton = nullptr;
    ParentalGate* LanguageGate = nullptr;
    eng::GameObject* LanguageRow = nullptr;
    eng::GameObject* LanguageRing = nullptr;
    std::array<eng::UiButton*, Languages::kCount> Flags{};
    std::array<const eng::Sprite*, Languages::kCount> FlagPictures{};

    void awake() override;
    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void settingPanelOpen();
    void settingPanelClose();
    void VolumeBtn();
    void MusicBtn();
    void Vibration_On();
    void OnSliderChangeVolume(float value);
    void OnSliderChangeMusic(float value);
    // A slider let go (or the panel closed, or a switch pressed): its position is stored, and with it
    // its switch (off at nothing, on above it).
    void SliderReleased();
    void HomeBtn();
    void final_home_btn();
    void re();
    void ModeSelection();
    void ForMode();
    void ForBack();
    void nextforload();
    void next();
    void SelectionScene();
    void waitingforSound();
    void waitingforSound2();
    void next_active();
    // The flag button: the gate asks, and its right answer shows the row of flags.
    void LanguageBtn();
    // A flag of the row: the language is used at once and stored, and the row closes.
    void ChooseLanguage(Language l);
    void CloseLanguages();

  private:
    eng::AudioSource* music() const;
    // The switches' pictures and the sliders' positions from the stored settings.
    void showSettings();
    // The flag button and the ring show the language in use.
    void showLanguage();
    bool soundMoved_ = false;
    bool musicMoved_ = false;
    // The flags every leaving button clears, and the kill of all tweens.
    void leaving(bool tutorialToo);
    // Adds one to the panel's advert counter; an interstitial on every second count.
    void countAdvert();
};
