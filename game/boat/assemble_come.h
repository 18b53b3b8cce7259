#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng
class trashDrags;

// Director of scene 13, the sorting, on the main camera: the rubbish from the sea waits in a sidebar
// of six slots (the assembly's sidebar) and the child drags each piece into the bin of its kind. When
// every piece is sorted the helicopter is unlocked, confetti plays and the wash opens.
class assembleCome : public eng::Behaviour {
  public:
    static constexpr int kSlots = 6;

    int current = 0;                          // the piece shown at start
    std::vector<eng::GameObject*> items;      // the pieces waiting, in sidebar order
    std::vector<eng::GameObject*> positions;  // the slots 0 to 5
    int counter = 0;                          // pieces sorted
    int target = 0;                           // pieces in the scene: items' length at start
    trashDrags* trash = nullptr;              // holds the scene's sorted count in collid
    std::vector<eng::ParticleSystem*> levelEnd;
    eng::GameObject* hand = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    // A piece has gone into its bin; `index` is its place in items.
    void placing(int index);
    void forBack();
    void OnCompletion();
    void LoadScene();
    void forLoadScene();

  private:
    void sorted();
};
