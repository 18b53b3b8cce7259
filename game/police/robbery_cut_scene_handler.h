#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
struct AnimEvent;
}

// The sounds, smoke, fades and breaking glass of a raid, called at their moments by the animation
// events of the raid's figures (`onEvent`). Its own object is the figure that, once every pane of the
// glass is broken, runs for the crown and takes it. Fields a raid does not use may stay unset, except
// those its events need (listRequired checks the ones the scene's raid calls for).
class RobberyCutSceneHandler : public eng::Behaviour {
  public:
    static constexpr int kPanes = 5;
    static constexpr float kCrownRunX = 10.0f;

    std::vector<eng::GameObject*> smokeBomb;
    std::vector<eng::GameObject*> glass;  // the broken panes, shown last to first
    eng::GameObject* FadeForSmoke = nullptr;
    eng::GameObject* fadeAfterThief = nullptr;
    eng::GameObject* LastFade = nullptr;
    eng::GameObject* shake = nullptr;  // carries a TweenPreset: the shake of the glass case
    eng::GameObject* Glass = nullptr;  // the whole glass, hidden at the first break
    eng::GameObject* crown = nullptr;
    eng::GameObject* particle = nullptr;  // the shards of a break
    eng::GameObject* orgCrown = nullptr;
    eng::GameObject* emergencyLight = nullptr;
    eng::GameObject* dino = nullptr;
    eng::GameObject* receptionast = nullptr;
    // The rope the thief comes down, where the raid has one: its slide is heard only then.
    eng::GameObject* rope = nullptr;

    // The next pane to break; every raid starts with all of them whole.
    static int i;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void onEnable() override;

    // Calls the operation the event names; false for a name it does not know.
    bool onEvent(const eng::AnimEvent& e);

    void ropeSliding();
    void StartStory();
    void SetDinoOff();
    void SpreadSmoke();
    void BringActualTheif();
    void forLock1();
    void forStopLock();
    void forLockOpen();
    void forCoinMoney();
    void fordinoJumpImpact();
    void forStopJump();
    void LastFadeA();
    void ShakeScreen();
    void ShatterGlass();
    void forGaib();
    void LoadNextLevel(std::string_view name);

  private:
    void takeCrown();
    void crownTaken();
};
