#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"
#include "engine/render/sky.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng
class boatController;

// Director of scene 12, the picking: rubbish bobs on the sea; a tap on a piece sends the boat to it
// and the boat's arm lifts it into the net. When every piece is in the net the boat sails off, the
// happy picture replaces the sad one, and the sorting (scene 13) opens through the loading scene.
class garbagePicker : public eng::Behaviour {
  public:
    // The boat stops this far short of a piece: its arm reaches it there.
    static constexpr float kReach = 4.2f;
    // Past this x the boat leaves at once; short of it, it first sails on to kShoreX.
    static constexpr float kLeaveAtOnceX = 66.0f;
    static constexpr float kShoreX = 68.0f;
    static constexpr float kGoneX = 90.0f;
    // Pieces left and none of them in view this long: a hand shows the arrow towards the nearest one,
    // and the child hears "Where is the rubbish? Follow the hand!", then the arrows' line again.
    static constexpr float kLostSeconds = 1.0f;
    static constexpr int kLostVoice = 46;
    static constexpr int kArrowsVoice = 17;
    static constexpr float kArrowsVoiceAfter = 3.2f;
    // The two lines are said again at a later loss only after this long.
    static constexpr float kSpeakAgainSeconds = 12.0f;

    eng::GameObject* backImage = nullptr;  // the hint picture, hidden at the first pick
    eng::GameObject* forward = nullptr;
    eng::GameObject* back = nullptr;
    eng::GameObject* cutHand = nullptr;
    // Each piece has a collider (its tap area) and a first child hidden when it is picked.
    std::vector<eng::GameObject*> items;
    eng::GameObject* boat = nullptr;
    eng::GameObject* net2 = nullptr;
    int count = 0;
    bool greater = false;
    bool small = false;
    bool isMove = false;
    std::vector<eng::ParticleSystem*> lov;
    eng::GameObject* happy = nullptr;
    eng::GameObject* sad = nullptr;
    eng::GameObject* arm = nullptr;
    std::vector<eng::SkyMaterial> skybox;
    int temp = 0;
    // The arrows, released when the boat leaves: a press on one stops the boat's moves.
    boatController* controls = nullptr;
    // The hands at the forward and the back arrow that show the way to the nearest piece out of view.
    eng::GameObject* wayForward = nullptr;
    eng::GameObject* wayBack = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;

    void fordelaySound();
    void forDelay3();
    void forLoadScene();
    void moveBoat();

    // A piece is on its way into the net (from the tap until the arm is back).
    bool picking() const { return pickStory_.active(); }
    // The piece tapped during a pick, picked when that pick ends (-1: none).
    int queued() const { return queued_; }
    // +1 when the nearest piece left lies ahead of the view, -1 behind it, 0 when one is in view or none
    // is left.
    int wayToNearest() const;

  private:
    void pick(int index);
    void pickQueued();
    void guide();
    void arrowsLine();
    void counted();
    void cleanSea();
    eng::Vec3 netSpot(int picked) const;
    eng::Tween alongside(float x);

    eng::Sequence pickStory_;
    int queued_ = -1;
    float lost_ = 0.0f;  // seconds with pieces left and none in view
    bool guiding_ = false;
    float spokenAt_ = -1e9f;
};
