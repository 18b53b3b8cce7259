#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class UiSlider;
class UiText;
}  // namespace eng
class CarInput;

// The police chase's run manager: how far the police car has come along x (shown, never going back),
// coin awards at distance bands, and the end of the road at x 412, where the car is braked, the thief
// jumps out of his car and the catch results follow. Off until the chase director hands the car over.
class GameManager1 : public eng::Behaviour {
  public:
    static constexpr float kEndOfRoad = 412.0f;
    static constexpr float kPushesEnd = 406.0f;
    // Catches needed at the end of the road for the chase to count as won.
    static constexpr int kCatchesToWin = 10;
    // Too few caught: the catch results follow the fail panel (at 4 s) when its spoken line (4.2 s) is
    // over, not at 5.5 s, which cut it off.
    static constexpr float kFailLeavesAt = 8.6f;

    eng::UiText* DistanceTXT = nullptr;
    eng::UiText* RecordTXT = nullptr;
    eng::UiText* CoinTXT = nullptr;
    eng::UiText* FuelTXT = nullptr;
    eng::UiText* LastRecord = nullptr;
    eng::UiSlider* FuelSlider = nullptr;
    eng::UiSlider* DitanceSlider = nullptr;
    float TotalFuel = 100.0f;
    float FuelTime = 0.17f;
    eng::AudioSource* coinSound = nullptr;  // optional
    eng::GameObject* coinAwardedBox = nullptr;
    eng::UiText* awardedText = nullptr;
    eng::Animator* awardAnimator = nullptr;
    eng::GameObject* youWinMenu = nullptr;
    eng::GameObject* youLostMenu = nullptr;
    float levelLength = 0.0f;
    int winnerAwardedCoins = 30000;
    int count = -1;
    eng::GameObject* throttle = nullptr;
    eng::GameObject* brake = nullptr;
    eng::GameObject* dino = nullptr;
    eng::GameObject* dinoInCar = nullptr;  // the seated thief; its second child holds two masked pictures
    eng::ParticleSystem* hit = nullptr;
    CarInput* controller = nullptr;
    eng::GameObject* failPanel = nullptr;
    eng::GameObject* watchAdPanel = nullptr;
    eng::GameObject* winPar = nullptr;
    bool isDead = false;  // set by DeadTrigger
    bool fuelFinished = false;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;

    void AddCoin(int value);
    void AddFuel(int value);
    void StartDead();
    void StartFuelFinish();
    void forFailPanel();
    void forLoadScene();
    void forOffFailPanel();
    void forLoadSceneDelay();
    // A button of the lost menu: this scene again (2) or the hub (5).
    void forLostMenu(int target);

    // Read-only views for tests.
    bool started() const { return Started; }
    bool ended() const { return level; }
    int coins() const { return Coins; }
    float furthest() const { return DistanceTemp; }

  private:
    eng::Routine startUp();
    eng::Routine coinPulse();
    eng::Routine banner();
    eng::Routine lostAfter(bool GameManager1::*flag);
    void bands(float x);
    void endOfRoad();
    void thiefJumpsOut();

    eng::GameObject* player = nullptr;
    bool Started = false;
    float FuelVal = 0.3f;
    int Coins = 0;
    bool level = false;
    float DistanceTemp = 0.0f;
    bool reached[8] = {};  // c500 .. c4000
    bool isCheck = false;
};
