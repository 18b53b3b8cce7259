#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

// Director of scene 9, the accident, on the main camera: the boat sails down the river, hits a log,
// the camera shakes and the pony falls into the water; then the rescue (scene 10) opens directly.
// A cut-scene: it takes no input.
class boatMove : public eng::Behaviour {
  public:
    eng::GameObject* boat = nullptr;   // moved along its local x
    eng::GameObject* pony = nullptr;   // the pony on board
    eng::GameObject* pony2 = nullptr;  // the pony in the water
    eng::ParticleSystem* hit = nullptr;
    std::vector<eng::GameObject*> particles;  // splashes shown at the collision
    eng::GameObject* back = nullptr;          // the closing picture, shown 3 s after the fall
    std::vector<eng::ParticleSystem*> emoji;

    // Where the boat stops (local x) and how long it sails.
    static constexpr float kHitX = 3.7f;
    static constexpr float kSailSeconds = 8.0f;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void boatmove();
    void aferFall();
    void forPony();
    void backImage();
    void forLoadScene();
    void forDelay();

  private:
    void collide();
};
