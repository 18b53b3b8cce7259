#pragma once

// The child's sound and music settings as the channels hear them: each a switch ("Volume", "Music")
// and a slider position, both stored. A switch that is off is a slider at nothing, so the two always
// agree; every volume the settings give a channel comes from here.
class SoundLevels {
  public:
    // 0..1: the slider's position when its switch is on, else 0.
    static float effects();
    static float music();
    // The slider's position to show (0..10, the panel's slider scale).
    static float effectsSlider() { return effects() * 10.0f; }
    static float musicSlider() { return music() * 10.0f; }
    // A slider moved to `slider` (0..10): above nothing it stores the position and turns the switch on;
    // at nothing it turns the switch off and keeps the last audible position for the switch's return.
    static void setEffectsSlider(float slider);
    static void setMusicSlider(float slider);
    // A switch pressed: on brings back the last audible position.
    static void setEffectsOn(bool on);
    static void setMusicOn(bool on);
    static bool effectsOn();
    static bool musicOn();

    static constexpr int kDefaultLevel = 50;
};
