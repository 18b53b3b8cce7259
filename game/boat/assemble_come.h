#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/tween/sequence.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng
class trashDrags;

// Director of scene 13, the sorting, on the main camera: the rubbish from the sea waits in a sidebar
// of six slots (the assembly's sidebar) and the child drags each piece into the bin of its kind. The
// sixteenth piece sorted (or the last, when there are fewer) unlocks the helicopter; when every piece
// is sorted, confetti plays and the wash opens. A hand shows the gesture: from the top slot's piece to
// its bin.
class assembleCome : public eng::Behaviour {
  public:
    static constexpr int kSlots = 6;
    // The sorted piece that unlocks the helicopter (the last, when the scene holds fewer).
    static constexpr int kUnlockAt = 16;
    // The hand's way from the piece to its bin, and its rests at either end.
    static constexpr float kHandGlide = 1.4f;
    static constexpr float kHandRest = 0.5f;
    // The hand's centre from what its finger is on (it points down at it).
    static constexpr eng::Vec2 kHandAbove{0.15f, 0.85f};
    // "Drag each piece into the bin of the same colour!", a second after the start and again when the
    // child hesitates.
    static constexpr int kVoice = 47;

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

    // The piece the hand shows the way for: the top slot's.
    eng::GameObject* handPiece() const { return items.empty() ? nullptr : items.front(); }

  private:
    void unlock();
    void sorted();
    void showTheWay();
    void speak();
    static eng::Vec3 fingerOn(const eng::GameObject& target);

    eng::Sequence handStory_;
};
