/*
 * Turns two stored integers per channel, a switch and a level in hundredths, into a volume from 0
 * to 1, and turns slider moves and switch presses back into them.
 */
#include "game/core/sound_levels.h"

#include <algorithm>
#include <cmath>

#include "engine/services/stored_settings.h"
#include "game/core/stored_keys.h"

using eng::StoredSettings;

namespace {
int level(const char* key) {
    // An absent key reads 0, which lies outside 1..100 and so gives the default level, as does any
    // other value out of range.
    const int stored = StoredSettings::getInt(key);
    return stored >= 1 && stored <= 100 ? stored : SoundLevels::kDefaultLevel;
}

float heard(const char* switchKey, const char* levelKey) {
    return StoredSettings::getInt(switchKey) == 1 ? static_cast<float>(level(levelKey)) / 100.0f : 0.0f;
}

void setSlider(const char* switchKey, const char* levelKey, float slider) {
    // A slider at 7.3 becomes 73; one at 0.04 rounds to 0, which switches the channel off and
    // leaves the stored level alone.
    const int hundredths = static_cast<int>(std::lround(std::clamp(slider, 0.0f, 10.0f) * 10.0f));
    if (hundredths > 0) StoredSettings::setInt(levelKey, hundredths);
    StoredSettings::setInt(switchKey, hundredths > 0 ? 1 : 0);
}
}  // namespace

float SoundLevels::effects() {
    return heard(keys::Volume, keys::SoundLevel);
}
float SoundLevels::music() {
    return heard(keys::Music, keys::MusicLevel);
}
void SoundLevels::setEffectsSlider(float slider) {
    setSlider(keys::Volume, keys::SoundLevel, slider);
}
void SoundLevels::setMusicSlider(float slider) {
    setSlider(keys::Music, keys::MusicLevel, slider);
}
void SoundLevels::setEffectsOn(bool on) {
    StoredSettings::setInt(keys::Volume, on ? 1 : 0);
}
void SoundLevels::setMusicOn(bool on) {
    StoredSettings::setInt(keys::Music, on ? 1 : 0);
}
bool SoundLevels::effectsOn() {
    return StoredSettings::getInt(keys::Volume) == 1;
}
bool SoundLevels::musicOn() {
    return StoredSettings::getInt(keys::Music) == 1;
}
