// Scene 2's thieves: the big one of the tap lesson, the fourteen roaming the road, the catch cards that
// count them, and the coins along the way.
#include <string>

#include "engine/fx/animator.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/police/dino_thief_run.h"
#include "game/police/police_chase_pieces.h"
#include "game/police/score_item.h"
#include "game/scenes/scene_kit.h"

namespace policeScene {

namespace {

using eng::Vec2;

// The small thieves' pictures: 1.5 x 1.75 units; a finger-sized tap area around each, twice the
// picture's width: a child's tap comes late on a thief running off in front of a rolling car.
constexpr Vec2 kThiefSize{1.5f, 1.75f};
constexpr Vec2 kThiefTapArea{3.0f, 2.4f};
constexpr float kFirstThiefX = 34.0f;
constexpr float kThiefSpacing = 26.0f;
// Each roams between three way points this far apart, at a child's walking pace.
constexpr float kRoamStep = 3.0f;
constexpr float kRoamSpeed = 1.6f;
// How far in front of the police car's centre a thief keeps; a press this near its tap area is a miss
// the child hears.
constexpr float kThiefAhead = 4.0f;
constexpr float kNearMiss = 1.5f;

eng::GameObject& tapArea(eng::GameObject& go, Vec2 size) {
    go.setLayer(kThiefLayer);
    go.addComponent<eng::BoxCollider2D>(size).setTrigger(true);
    return go;
}

std::shared_ptr<const eng::AnimatorDef> roaming() {
    auto def = std::make_shared<eng::AnimatorDef>();
    def->states.push_back(
        {"dinowalk",
         {eng::AnimTrack::frameSwap(
              {kit::sprite("police_roaming_thief"), kit::sprite("police_roaming_thief_still")}, 6.0f),
          eng::AnimTrack::bob(0.12f, 0.33f)},
         true,
         0.0f});
    def->states.push_back({"DinoStatic",
                           {eng::AnimTrack::frameSwap({kit::sprite("police_roaming_thief_still")}, 1.0f)},
                           true,
                           0.0f});
    return def;
}

DinoThiefRun& thief(eng::Scene& s, int i, const PoliceCar& car,
                    const std::shared_ptr<const eng::AnimatorDef>& walk) {
    const float x = kFirstThiefX + kThiefSpacing * static_cast<float>(i);
    eng::GameObject& root = s.createObject("Thief_" + std::to_string(i));
    root.transform().setPosition({x, groundAt(x) + kThiefSize.y * 0.5f, 0});
    auto& run = root.addComponent<DinoThiefRun>();
    for (int k = -1; k <= 1; ++k) {
        eng::GameObject& p = s.createObject("Point_" + std::to_string(k + 1), &root);
        p.transform().setLocalPosition({kRoamStep * static_cast<float>(k), 0, 0});
        run.pos.push_back(&p);
    }
    eng::GameObject& dino =
        kit::sizedSprite(s, &root, "dino", "police_roaming_thief", {0, 0, 0}, kThiefSize, 25);
    dino.addComponent<eng::Animator>(walk);
    tapArea(dino, kThiefTapArea);
    run.dino = &dino;
    run.dinoCatch =
        &kit::sizedSprite(s, &root, "dinoCatch", "police_thief_caught", {0, 0.3f, 0}, kThiefSize, 26);
    run.dinoCatch->transform().setLocalScale({0.3f, 0.3f, 1});
    run.dinoCatch->setActive(false);
    run.starParticles = &s.createObject("starParticles", &root);
    kit::fadingBurst(*run.starParticles, {"fire_star"}, 8, 3.0f, 0.4f, 27);
    run.starParticles->setActive(false);
    run.dinoMove = kRoamSpeed;
    // Just in front of the car's bumper (its half length 2.2 and a little): where the child looks, clear
    // of the car and of both pedals.
    run.ahead = kThiefAhead;
    run.groundAt = groundAt;
    run.nearMiss = kNearMiss;
    run.carBody = car.body;
    run.forCarDown = car.body;
    run.carParticles = car.carParticles;
    return run;
}

}  // namespace

std::vector<DinoThiefRun*> buildThieves(eng::Scene& s, const PoliceCar& car) {
    auto walk = roaming();
    std::vector<DinoThiefRun*> all;
    for (int i = 0; i < kThieves; ++i) all.push_back(&thief(s, i, car, walk));
    return all;
}

Lesson buildLesson(eng::Scene& s) {
    Lesson l;
    l.backimage = &kit::sizedSprite(s, nullptr, "backimage", "dim_backdrop", {0, -4, 0}, {60, 40}, 40);
    l.backimage->setActive(false);
    l.dino = &kit::sizedSprite(s, nullptr, "dino", "police_thief_big", {3.0f, kStartGround + 1.55f, 0},
                               {2.5f, 3.0f}, 45);
    l.dino->addComponent<eng::Animator>(kit::oneState("wave", {eng::AnimTrack::walk(6.0f, 0.08f, 0.8f)}));
    tapArea(*l.dino, {3.0f, 3.4f});
    l.dino->setActive(false);
    l.handAssistance = &kit::sizedSprite(s, nullptr, "handAssistance", "pointing_hand",
                                         {4.4f, kStartGround + 0.9f, 0}, {1.4f, 1.55f}, 46);
    l.handAssistance->addComponent<eng::Animator>(kit::oneState("point", {eng::AnimTrack::bob(-0.3f, 0.9f)}));
    l.handAssistance->setActive(false);
    return l;
}

// Above the view's top edge (as the window's shape at the scene's start puts it), in a row between the
// back and the settings buttons; each drops 3 units into view. Card 0 stands for the big thief of the lesson;
// cards 1 to 14 are marked catch by catch.
std::vector<eng::GameObject*> buildCatchCards(eng::Scene& s, eng::GameObject& camera) {
    std::vector<eng::GameObject*> cards;
    constexpr Vec2 kCard{0.75f, 0.9375f};
    constexpr float kStep = 0.85f;
    const float left = -kStep * static_cast<float>(kThieves) * 0.5f;
    // 1.1 above the top edge of the view as the window's shape makes it (7.6 at 16:9, size 6.5).
    const float above = camera.getComponent<eng::Camera>()->worldHalfExtents().y + 1.1f;
    for (int k = 0; k <= kThieves; ++k) {
        eng::GameObject& card =
            kit::sizedSprite(s, &camera, "dinoCards_" + std::to_string(k), "police_catch_card",
                             {left + kStep * static_cast<float>(k), above, 10}, kCard, 60);
        if (k == 0) {
            kit::sizedSprite(s, &card, "Boss", "police_thief_big", {0, 0, 0}, {0.6f, 0.72f}, 61);
        } else {
            kit::sizedSprite(s, &card, "Mark", "police_catch_card_mark", {0, 0, 0}, kCard, 61)
                .setActive(false);
        }
        card.setActive(false);  // until it drops in
        cards.push_back(&card);
    }
    return cards;
}

void buildCoins(eng::Scene& s) {
    eng::GameObject& coins = s.createObject("Coins");
    const auto spin = kit::oneState("spin", {eng::AnimTrack::bob(0.15f, 1.1f)});
    for (int k = 0; k < 24; ++k) {
        const float x = 22.0f + 16.0f * static_cast<float>(k);
        eng::GameObject& c = kit::sizedSprite(s, &coins, "Coin_" + std::to_string(k), "police_coin",
                                              {x, groundAt(x) + 1.3f, 0}, {0.75f, 0.75f}, 6);
        c.setLayer(kIgnoreRay);
        c.addComponent<eng::BoxCollider2D>(Vec2{0.8f, 0.8f}).setTrigger(true);
        c.addComponent<eng::Animator>(spin);
        c.addComponent<ScoreItem>();
    }
}

}  // namespace policeScene
