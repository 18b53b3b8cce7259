#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec2.h"
#include "engine/render/sky.h"

namespace eng {
class ParticleSystem;
class UiText;
}  // namespace eng
class DinoThiefRun;

// Director of the police chase (scene 2), on the main camera. The getaway at the bank or the
// jewellery shop, the start panel and the police car rolling in; then the car is handed to the child
// (pedals, run manager, camera follow), a one-tap lesson on the big thief, and for the rest of the
// drive the getaway car is kept ahead by fixed pushes when the police car comes near. Roaming thieves
// (DinoThiefRun) report their catches here.
class dinoControl : public eng::Behaviour {
  public:
    // How close the police car must come (distance between the two cars' positions) for each push.
    static constexpr float kFirstStopReach = 6.0f;
    static constexpr float kRunOffNear = 12.0f;
    static constexpr float kRunOffReach = 20.0f;
    static constexpr float kSecondRunReach = 22.0f;
    static constexpr float kRamReach = 10.0f;
    static constexpr float kLastRamReach = 6.0f;
    // Between its first stop and the last ram the getaway car slows after each push to a speed the
    // police car beats at full gas (about 9.5 units a second on the road), so it can be caught up with.
    static constexpr float kGetawayCruise = 6.0f;
    static constexpr float kGetawaySlowing = 2.0f;  // units a second, each second

    eng::GameObject* canv = nullptr;     // carries CarInput
    eng::GameObject* gameObj = nullptr;  // carries GameManager1
    eng::GameObject* dinoParent = nullptr;
    eng::GameObject* forCarDown = nullptr;  // police-car body; its animator bounces ("policeCar")
    eng::GameObject* brake = nullptr;
    eng::GameObject* race = nullptr;
    eng::GameObject* raceAssist = nullptr;  // optional: the hint hand at the gas pedal
    eng::GameObject* car = nullptr;         // the police car rolling in
    eng::GameObject* dino = nullptr;        // the big thief of the lesson
    eng::GameObject* backimage = nullptr;
    eng::GameObject* handAssistance = nullptr;
    eng::GameObject* carParticles = nullptr;
    std::vector<eng::GameObject*> dinos;
    std::vector<eng::GameObject*> DinoCount;
    std::vector<eng::GameObject*> dinoCards;  // one more than there are thieves; card k marks catch k
    eng::GameObject* bank = nullptr;
    eng::GameObject* jew = nullptr;
    eng::GameObject* speedoMeter = nullptr;
    eng::GameObject* tyre1 = nullptr;
    eng::GameObject* tyre2 = nullptr;
    eng::GameObject* autoCar = nullptr;  // the getaway car, a 2D body
    eng::GameObject* policeCar = nullptr;
    eng::GameObject* autocarWheel = nullptr;
    eng::GameObject* frontwheel = nullptr;
    eng::GameObject* carMove = nullptr;
    eng::GameObject* Collider = nullptr;
    eng::GameObject* desti1 = nullptr;
    eng::GameObject* desti = nullptr;  // where the getaway car waits
    eng::GameObject* moneyParticles = nullptr;
    eng::GameObject* showStartPanel = nullptr;
    std::vector<eng::SkyMaterial> skybox;
    eng::UiText* catched = nullptr;
    eng::UiText* remain = nullptr;
    int total = 14;
    int result = 0;
    bool check = false;
    bool stop = false;
    bool Run = false;
    bool End = false;
    float diff = 0.0f;
    eng::ParticleSystem* hitEffect = nullptr;
    eng::GameObject* explosion = nullptr;
    eng::GameObject* carCut = nullptr;
    eng::GameObject* dinoJump = nullptr;
    eng::GameObject* dinoOn = nullptr;
    eng::GameObject* smoke1 = nullptr;
    eng::GameObject* smoke2 = nullptr;
    eng::GameObject* wall = nullptr;
    eng::GameObject* wheel1 = nullptr;
    eng::GameObject* wheel2 = nullptr;
    // Shown when the drive is handed over (the road bar, distance, coins): over a raid they mean nothing.
    std::vector<eng::GameObject*> driveInterface;
    // The roaming thieves: a press near one that catches nothing is heard (a soft whoosh).
    std::vector<DinoThiefRun*> roaming;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    // The getaway intro's timed steps, in the order they come.
    void forCutScene();
    void dinoMove();
    void forCarDinoOn();
    void forDinoInCarSound();
    void forCarMove();
    void forOffStartPanel();
    void forCarScene();
    void forCatchDinoVoice();
    void forDinoCardsOn();
    // After the lesson.
    void forRaceOn();
    void forFirstAdd();
    void forStopCarVelocity();
    void moneyParticlesStop();

    void forDinoCount();
    void forBack();
    void forPanelDinoCount();
    void forRundino();
    void forSecondStop();
    void forStopCar();

    // Read-only views for tests.
    bool lastPushDone() const { return End2; }
    bool secondPushDone() const { return start_; }
    int nextCard() const { return m; }

    // The police car is in: the child gets the car, the camera follows it, the tap lesson begins. The
    // bank's street calls it when its own police car has arrived.
    void carRolledIn();

  private:
    void lessonTapped();
    void lessonLanded();
    void chase();
    void push(float v, float particleDelay = 2.0f, bool ramming = false);
    void slowGetaway();

    bool End2 = false;
    eng::Vec2 position{};
    int m = 0;
    bool isOn = false;
    bool start_ = false;  // "start" in the chase's words: the second push is done
    bool lessonRunning_ = false;
    bool caughtThisFrame_ = false;
    bool gotAway_ = false;  // after the first run-off the getaway car was out of reach once
};
