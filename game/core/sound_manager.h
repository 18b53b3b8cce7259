#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

// Every named clip, in declaration order (the lists dinoSounds and VoiceOvers sit between groups).
// clang-format off
#define RS_SOUND_CLIPS_1(X) \
    X(t1) \
    X(t2) \
    X(buttonClick) \
    X(next) \
    X(win) \
    X(placed) \
    X(swish) \
    X(policeCarSelect) \
    X(fireTruckSelect) \
    X(ropeSlide) \
    X(dinoJump) \
    X(lockrotate1) \
    X(lockrotate2) \
    X(lockOpen) \
    X(moneyExplode) \
    X(coinDrop) \
    X(dinojumpImpact) \
    X(tapDino)
#define RS_SOUND_CLIPS_3(X) \
    X(woodhit) \
    X(drumhit) \
    X(pothit) \
    X(policeSiren) \
    X(prison) \
    X(cardTurn) \
    X(badge) \
    X(carSkid) \
    X(moneyExplodes) \
    X(fire) \
    X(dinoSlide) \
    X(thiefjump) \
    X(diamondpick) \
    X(glassbreak) \
    X(bridge) \
    X(waterhit) \
    X(bridgehit) \
    X(dinoCarImp) \
    X(dinocarStart) \
    X(expWall) \
    X(bankAlarm) \
    X(buttonClicked) \
    X(carHit) \
    X(waterShower) \
    X(yay) \
    X(winLevel)
#define RS_SOUND_CLIPS_5(X) \
    X(bell) \
    X(riverwater) \
    X(boatHit) \
    X(catMew) \
    X(boatengine) \
    X(poolSound) \
    X(ponyTap) \
    X(ropePulling) \
    X(confetWin) \
    X(trashpick) \
    X(trashtap) \
    X(baskitSound) \
    X(heliWaterSplash) \
    X(heliLoop) \
    X(heliStart) \
    X(dinoFootSteps) \
    X(manHelp) \
    X(ladder) \
    X(carHeavy) \
    X(toggle) \
    X(carGoing) \
    X(carEngine) \
    X(brush) \
    X(Shower) \
    X(EngineIdle) \
    X(ladderUp) \
    X(fireOutofControl) \
    X(RescuePeople) \
    X(phone) \
    X(missionFail) \
    X(missWhoosh)
// clang-format on
#define RS_SOUND_CLIPS(X) RS_SOUND_CLIPS_1(X) RS_SOUND_CLIPS_3(X) RS_SOUND_CLIPS_5(X)

// The one place scripts play sounds through: four one-shot effect channels (the fourth carries the
// voice-overs) and four loop channels over the scene's audio sources. It picks the channel only; the
// settings panel sets the channels' volumes. The newest SoundManager created is `instance`.
// Voice lines are spoken in the language in use and one at a time: a line asked for while another still
// sounds waits for its end (a translation may run longer than the scene's timing gave the English one),
// and a line goes on to its end through a scene change, the next scene's first line waiting for it.
class SoundManager : public eng::Behaviour {
  public:
    SoundManager();
    ~SoundManager() override;

    eng::AudioSource* effectSource = nullptr;
    eng::AudioSource* effectSource2 = nullptr;
    eng::AudioSource* effectSource3 = nullptr;
    eng::AudioSource* effectSource4 = nullptr;  // voice-overs
    eng::AudioSource* loopSource = nullptr;
    eng::AudioSource* loopSource2 = nullptr;
    eng::AudioSource* loopSource3 = nullptr;
    eng::AudioSource* loopSource4 = nullptr;

#define RS_SM_CLIP(name) eng::AudioClip* name = nullptr;
    RS_SOUND_CLIPS_1(RS_SM_CLIP)
    std::vector<eng::AudioClip*> dinoSounds;
    RS_SOUND_CLIPS_3(RS_SM_CLIP)
    std::vector<eng::AudioClip*> VoiceOvers;
    RS_SOUND_CLIPS_5(RS_SM_CLIP)
#undef RS_SM_CLIP

    static SoundManager* instance;
    // What the built assets hold: dinoSounds_0.. and voice lines 0..
    static constexpr int kDinoSoundCount = 4;
    static constexpr int kVoiceOverCount = 53;
    // Lines asked for while another sounds, waiting their turn (more are dropped).
    static constexpr int kWaitingVoices = 4;

    void PlayEffect(eng::AudioClip* clip);
    void PlayEffect2(eng::AudioClip* clip);
    void PlayEffect3(eng::AudioClip* clip);
    // A button's click on effect channel 1, 2 or 3, at the child's sound setting (SoundLevels), heard to
    // its end at that volume even when the press leaves the scene, hides the button or pauses (the
    // panel silences the channels as its own click sounds).
    void PlayPress(int channel, eng::AudioClip* clip);
    // Speaks voice line `index` in the language in use, now or when the line sounding ends.
    void forVoiceOvers(int index);
    // A line still waits its turn.
    bool voiceWaiting() const {
        return waitingCount_ > 0;
    }
    // What was last said: the index of the last voice line that began to sound (-1: none yet) and how
    // many have since the process began, so a listener can tell a line said again from silence.
    static int lastVoice() {
        return lastVoice_;
    }
    static long voicesSaid() {
        return voicesSaid_;
    }
    void forDinoSound();
    void PlayLoop(eng::AudioClip* clip);
    void PlayLoop2(eng::AudioClip* clip);
    void PlayLoop3(eng::AudioClip* clip);
    void PlayLoop4(eng::AudioClip* clip);
    void StopLoop();
    void StopLoop2();
    void StopLoop3();
    void StopLoop4();

    // Fills every clip field, dinoSounds_<i> and the voice-overs 0.. (in the language in use) from the
    // clip store by name. Returns the number of clip fields that had no sound.
    int loadClips();
    // The voice-overs again from the store, in the language now in use (a change in the settings panel).
    void loadVoiceLines();
    // The name of every clip the game asks the store for, the voice lines of every language included:
    // the game's list of the sounds it needs (start-up refuses assets without one of them).
    static std::vector<std::string> clipNames();

    void update() override;
    // Nothing sounds on from an engine before (tests).
    static void resetVoiceForTests();

  private:
    void speakWaiting();
    int voicesOf_ = -1;  // Languages::changes() when VoiceOvers was filled
    int waiting_[kWaitingVoices] = {};
    int waitingCount_ = 0;
    static inline int lastVoice_ = -1;
    static inline long voicesSaid_ = 0;
};
