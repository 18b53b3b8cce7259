#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace eng
class boatController;

// Director of scene 10, the pony rescue, on the boat (whose trigger meets the pony's marker
// "Forboat"): the child sails to the pony, taps it so that it climbs into the rope's end, and holds
// the pull button until the rope's end is at the boat; then the pony hops aboard, the ocean cleaning
// opens and the boat sails off to the wash.
class box : public eng::Behaviour {
  public:
    // The rope's end (local to the rope, which hangs from the boat): thrown to the pony, pulled in
    // until its x is at most kPulledX, then stowed.
    static constexpr float kThrownX = 8.26f;
    static constexpr float kThrownY = -3.29f;
    static constexpr float kPulledX = 3.4f;
    // Where the pony climbs into the rope's end, in the world.
    static constexpr float kPonyX = 53.7f;
    static constexpr float kPonyY = -0.82f;

    eng::GameObject* popUp = nullptr;
    eng::GameObject* rope = nullptr;
    eng::GameObject* pony = nullptr;  // its collider's bounds are the tap area
    eng::GameObject* end = nullptr;
    eng::GameObject* dino = nullptr;
    eng::GameObject* ponyInside = nullptr;
    bool start_ = false;  // the tap on the pony is awaited ("start")
    float moveSpeed = 0.6f;
    bool pull = false;
    bool reach = false;
    eng::GameObject* left = nullptr;
    eng::GameObject* right = nullptr;
    eng::GameObject* boat = nullptr;
    eng::GameObject* pullButton = nullptr;  // its first child hides while the button is held
    eng::GameObject* ponyhandInd = nullptr;
    std::vector<eng::ParticleSystem*> levelEnd;
    std::vector<eng::ParticleSystem*> emojis;
    bool forCheck = false;
    int count = 0;
    // The arrows this scene hides on arrival: released then, since a hidden button never sends its
    // release and the boat would keep leaning.
    boatController* controls = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

    void Down();
    void up();
    void fordelayVoice();

  private:
    void tapPony();
    void ponyClimbsIn();
    void ponyAboard();
    void levelComplete();
};
