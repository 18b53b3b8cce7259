// Scene 11: the polluted sea, a 12 s cut-scene. Oil and rubbish float on the water and sad fish swim
// across below; then the transition picture, and the picking (scene 12) opens directly.
#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/render/sky.h"
#include "game/boat/boat_pieces.h"
#include "game/boat/fish_control.h"
#include "game/boat/fish_move_sad.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace boatScene {

namespace {

// The view is still: 20 units wide around x 0, the fish cross from one edge to the other.
struct Swimmer {
    float y;
    bool toTheRight;
    float duration;
};
constexpr Swimmer kSwimmers[] = {
    {-2.6f, true, 7.0f}, {-3.6f, false, 9.0f}, {-4.5f, true, 8.0f}, {-3.1f, false, 6.0f}};

void dirtySea(eng::Scene& s) {
    buildWater(s, -20.0f, 20.0f, false);
    const float oil[] = {-7.0f, -1.5f, 5.5f};
    for (int k = 0; k < 3; ++k)
        kit::sizedSprite(s, nullptr, "oil_" + std::to_string(k), "boat_oil_patch",
                         {oil[k], kWaterY - 0.5f, 0}, {3.2f, 0.96f}, -35);
    // Rubbish bobbing where the picking will find it.
    const float xs[] = {-8.0f, -5.0f, -2.5f, 0.5f, 3.0f, 6.0f, 8.5f};
    for (int k = 0; k < 7; ++k) {
        const float y = kWaterY - 0.3f - 0.45f * static_cast<float>(k % 3);
        eng::GameObject& piece = floatingPiece(s, k, {xs[k], y, 0});
        piece.addComponent<eng::Animator>(
            kit::oneState("bob", {eng::AnimTrack::bob(0.2f, 2.0f + 0.3f * static_cast<float>(k % 3))}));
    }
}

}  // namespace

}  // namespace boatScene

void buildPollutedSea(eng::Scene& s) {
    using namespace boatScene;
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    addSceneBasics(s, PanelButtons{.home = true});
    dirtySea(s);

    eng::GameObject& ui = kit::canvas(s);
    eng::GameObject& cav = transitionCard(s, ui, "cav");

    // The first fish keeps the cut-scene's clock; the others only swim, on the same crossing.
    for (size_t k = 0; k < std::size(kSwimmers); ++k) {
        const Swimmer& w = kSwimmers[k];
        const float from = w.toTheRight ? fishControl::kLeftX : 10.0f;
        eng::GameObject& f = fish(s, "fish_" + std::to_string(k), true, {from, w.y, 0}, w.toTheRight);
        fishControl* swim = nullptr;
        if (k == 0) {
            auto& lead = f.addComponent<fishMoveSad>();
            lead.cav = &cav;
            swim = &lead;
        } else {
            swim = &f.addComponent<fishControl>();
            swim->rightX = 10.0f;
        }
        swim->isFish = w.toTheRight;
        swim->duration = w.duration;
    }
}
