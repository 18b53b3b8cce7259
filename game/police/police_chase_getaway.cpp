// Scene 2's getaway: the bank and the jewellery shop on the flat start (the one of the mission shows),
// the wall that blows open, the thief's jump and the car he escapes in.
#include "engine/fx/animator.h"
#include "game/police/police_chase_pieces.h"
#include "game/scenes/scene_kit.h"

namespace policeScene {

namespace {

constexpr float kShopX = 1.5f;
constexpr eng::Vec2 kShopSize{10.0f, 8.0f};
constexpr float kHoleX = 6.2f;

}  // namespace

Getaway buildGetaway(eng::Scene& s) {
    Getaway g;
    const eng::Vec3 shopAt{kShopX, kStartGround + kShopSize.y * 0.5f - 0.05f, 0};
    g.bank = &hidden(s.createObject("bank"));
    g.bankFront = &hidden(s.createObject("bankscene", g.bank));
    kit::sizedSprite(s, g.bankFront, "front", "police_bank", shopAt, kShopSize, 1);
    g.jew = &hidden(s.createObject("jew"));
    g.shopFront = &kit::sizedSprite(s, g.jew, "front", "police_jewellery_shop", shopAt, kShopSize, 1);
    g.wall = &hidden(kit::sizedSprite(s, nullptr, "wall", "police_bank_wall",
                                      {kHoleX, kStartGround + 1.8f, 0}, {3.0f, 3.0f}, 2));
    // The blast grows and fades in under a second, throwing smoke; shown, it plays once.
    g.explosion = &wallBlast(s, nullptr, "explosion", {kHoleX + 0.4f, kStartGround + 2.2f, 0});
    g.smoke1 = &hidden(kit::sizedSprite(s, nullptr, "smoke1", "police_smoke",
                                        {kHoleX - 0.8f, kStartGround + 0.8f, 0}, {1.6f, 1.35f}, 31));
    g.smoke2 = &hidden(kit::sizedSprite(s, nullptr, "smoke2", "police_smoke",
                                        {kHoleX + 2.6f, kStartGround + 0.7f, 0}, {1.4f, 1.2f}, 31));
    for (eng::GameObject* smoke : {g.smoke1, g.smoke2}) {
        smoke->addComponent<eng::Animator>(kit::oneState("drift", {eng::AnimTrack::bob(0.3f, 1.4f)}));
    }
    g.dinoJump = &hidden(kit::sizedSprite(s, nullptr, "dinoJump", "police_thief_jump",
                                          {kHoleX + 1.8f, kStartGround + 1.6f, 0}, {1.75f, 2.0f}, 29));
    g.dinoJump->addComponent<eng::Animator>(kit::oneState("leap", {eng::AnimTrack::bob(1.0f, 1.0f)}));
    // The car he escapes in, parked by the hole; it drives off to the right, out of view.
    g.carCut = &kit::sizedSprite(s, nullptr, "carCut", "police_getaway_car",
                                 {kHoleX + 4.0f, kStartGround + 1.25f, 0}, {4.25f, 2.125f}, 7);
    g.wheel1 = &getawayWheel(s, *g.carCut, "wheel1", -1.0625f);
    g.wheel2 = &getawayWheel(s, *g.carCut, "wheel2", 1.0625f);
    g.dinoOn = &hidden(
        kit::sizedSprite(s, g.carCut, "dinoOn", "police_thief_seated", {0.3f, 0.75f, 0}, {1.5f, 1.75f}, 6));
    return g;
}

}  // namespace policeScene
