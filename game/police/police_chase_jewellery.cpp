// Scene 2's jewellery-shop raid, inside the shop: the thief hops at the glass case (a pane breaks at
// each landing), the dome over the crown cracks and falls, the crown jumps into his hands and he walks
// off with it. Like the bank's inside it fills the opening view in front of the street.
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/police/jewelary_robbery.h"
#include "game/police/police_chase_pieces.h"
#include "game/police/robbery_cut_scene_handler.h"
#include "game/scenes/scene_kit.h"

namespace policeScene {

using eng::AnimTrack;
using eng::GameObject;
using eng::Vec3;

namespace {

// The case, stand, crown and dome are all centred on this x, and the panes and effects are placed
// from it, so moving it moves the whole showcase except the fallen dome's landing place.
constexpr float kCaseX = 3.0f;
constexpr float kCushion = kRaidFloor + 3.2f;  // the top of the stand's cushion
// The height is half of the face picture's 4.8 units, so his feet stand on the raid floor.
constexpr eng::Vec2 kThief{-1.2f, kRaidFloor + 2.4f};

// Plain pointers to objects the scene holds. buildShopRaid keeps this only long enough to wire the
// two raid components.
struct Showcase {
    GameObject* stand = nullptr;
    GameObject* crown = nullptr;
    GameObject* dome = nullptr;
    GameObject* glass = nullptr;
    std::vector<GameObject*> panes;
    GameObject* cracks[3] = {};
    GameObject* halves[2] = {};
};

// The stand, the crown on its cushion under a glass dome, the case of five panes over both; a broken
// pane shows for each one the thief breaks (the nearest first).
Showcase buildShowcase(eng::Scene& s, GameObject& room) {
    // Draw orders climb from back to front: stand +2, crown +4, dome +5, cracks +6, case frame +7,
    // broken panes +8, shine +9. The crown must stay between stand and dome to look enclosed.
    Showcase c;
    c.stand = &kit::sizedSprite(s, &room, "stand", "police_display_stand", at(kCaseX, kRaidFloor + 1.9f),
                                {4.2f, 3.8f}, kRaidOrder + 2);
    kit::stoppedAnimator(*c.stand, kit::oneState("rattle", {AnimTrack::bob(0.04f, 0.12f, true)}));
    c.crown = &kit::sizedSprite(s, &room, "crown", "police_crown", at(kCaseX, kCushion + 0.55f),
                                {1.6f, 1.15f}, kRaidOrder + 4);
    c.dome = &kit::sizedSprite(s, &room, "pieceComplete", "police_glass_dome", at(kCaseX, kCushion + 0.9f),
                               {2.0f, 2.0f}, kRaidOrder + 5);
    const float crackAt[3][2] = {{-0.4f, 0.3f}, {0.45f, 0.0f}, {0.0f, -0.35f}};
    for (int k = 0; k < 3; ++k) {
        // The cracks are the dome's children, so they move with it when it is knocked off and
        // vanish when it is hidden.
        c.cracks[k] =
            &hidden(kit::sizedSprite(s, c.dome, "crack" + std::to_string(k + 1), "police_glass_crack",
                                     at(crackAt[k][0], crackAt[k][1]), {1.0f, 1.0f}, kRaidOrder + 6));
    }
    // The case's glass shows outside the broken panes' masks, so a broken pane takes its whole pane's
    // place; its shine (`Glass`) goes at the first crack.
    kit::sizedSprite(s, &room, "case", "police_glass_case_frame", at(kCaseX, kCushion + 1.3f), {4.4f, 3.0f},
                     kRaidOrder + 7)
        .getComponent<eng::SpriteRenderer>()
        ->setMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    // The shine has no mask interaction, so a broken pane cuts no hole in it; it has to be
    // switched off as a whole.
    c.glass = &kit::sizedSprite(s, &room, "Glass", "police_glass_shine", at(kCaseX, kCushion + 1.3f),
                                {4.4f, 3.0f}, kRaidOrder + 9);
    for (int k = 0; k < RobberyCutSceneHandler::kPanes; ++k) {
        // Pane 0 is the rightmost. With five panes the centres run from 4.76 down to 1.24, and
        // their outer edges at 5.2 and 0.8 match the 4.4-wide case. Another pane count needs
        // another width and first centre.
        const float x = kCaseX + 1.76f - 0.88f * static_cast<float>(k);
        GameObject& pane = kit::sizedSprite(s, &room, "pane" + std::to_string(k), "police_glass_pane_broken",
                                            at(x, kCushion + 1.3f), {0.88f, 3.0f}, kRaidOrder + 8);
        // The mask is on the pane itself and of the same size, so showing the pane also cuts
        // exactly its own strip out of the case frame.
        pane.addComponent<eng::SpriteMask>(eng::Vec2{0.88f, 3.0f});
        c.panes.push_back(&hidden(pane));
    }
    const char* half[2] = {"police_glass_dome_left", "police_glass_dome_right"};
    for (int k = 0; k < 2; ++k) {
        // The halves lie at x 6.4 and 7.0, either side of the 6.7 where buildShopRaid lets the
        // whole dome land, so they can take its place there. Half their height of 2.0 puts them on
        // the floor.
        c.halves[k] = &hidden(kit::sizedSprite(s, &room, "piecePart" + std::to_string(k + 1), half[k],
                                               at(6.4f + 0.6f * static_cast<float>(k), kRaidFloor + 1.0f),
                                               {1.0f, 2.0f}, kRaidOrder + 5));
    }
    return c;
}

// The thief is a chain, dino, legs, neck, face, with an animator on each link. Hop, step, wobble
// and breathing therefore add up instead of fighting over one transform.
struct ShopThief {
    GameObject* dino = nullptr;
    GameObject* legs = nullptr;
    GameObject* neck = nullptr;
    GameObject* face = nullptr;
    GameObject* stars = nullptr;
    GameObject* orgCrown = nullptr;
};

// He hops at the case five times (a pane at each landing), then walks off to the left.
std::shared_ptr<eng::AnimatorDef> shopThiefStates() {
    auto def = std::make_shared<eng::AnimatorDef>();
    eng::AnimState stand{"idle", {}};
    // The hops end at 3.0 s, and the state lasts 0.3 s longer, so the event of the last landing
    // falls inside it.
    eng::AnimState collapse{"dinoCollapse", {AnimTrack::walk(10.0f, 0.9f, 1.2f).at(0.0f, 3.0f)}, false, 3.3f};
    // One event per landing, every 0.6 s. buildShopRaid routes them to the cut scene handler, so
    // the name must match what that handler listens for.
    for (float t : {0.6f, 1.2f, 1.8f, 2.4f, 3.0f}) collapse.events.push_back({t, "ShakeScreen"});
    eng::AnimState walk{"jewelaryDinowalk", {AnimTrack::slide({-13.0f, 0.0f}, 3.5f)}, false};
    // The states are copied here, so the events must already be in `collapse`.
    def->states = {stand, collapse, walk};
    return def;
}

ShopThief buildShopThief(eng::Scene& s, GameObject& room) {
    ShopThief t;
    t.dino = &s.createObject("dino", &room);
    t.dino->transform().setPosition(at(kThief.x, kThief.y));
    t.dino->addComponent<eng::Animator>(shopThiefStates());
    t.legs = &s.createObject("legs", t.dino);
    t.legs->addComponent<eng::Animator>(kit::oneState("step", {AnimTrack::walk(6.0f, 0.12f, 0.45f)}));
    t.neck = &s.createObject("neck", t.legs);
    kit::stoppedAnimator(*t.neck, kit::oneState("wobble", {AnimTrack::walk(12.0f, 0.0f, 0.7f)}));
    t.face = &kit::sizedSprite(s, t.neck, "face", "police_thief_big", {}, {4.0f, 4.8f}, kRaidOrder + 10);
    t.face->addComponent<eng::Animator>(kit::oneState("breathe", {AnimTrack::squash({0.0f, 0.03f}, 1.4f)}));
    // The stars hang on dino, not on the face: they follow his hops and his walk but not the
    // wobble of his neck.
    t.stars = &hidden(kit::sizedSprite(s, t.dino, "hypnotise", "police_dizzy_stars", at(0.2f, 2.2f),
                                       {2.2f, 0.95f}, kRaidOrder + 12));
    t.stars->addComponent<eng::Animator>(kit::oneState("dizzy", {AnimTrack::walk(15.0f, 0.0f, 0.6f)}));
    // A second crown, on the face so that it moves with his head; the one on the cushion is a
    // separate object.
    t.orgCrown = &hidden(kit::sizedSprite(s, t.face, "orgCrown", "police_crown", at(1.1f, -0.2f),
                                          {1.2f, 0.86f}, kRaidOrder + 11));
    return t;
}

// Makes a particle burst that stays hidden until a raid component shows it. Its order, +13, draws
// it over the thief and the showcase.
GameObject& effect(eng::Scene& s, GameObject& room, const char* name, Vec3 where,
                   std::vector<std::string_view> pictures, int count, float size) {
    GameObject& go = s.createObject(name, &room);
    go.transform().setPosition(where);
    kit::fadingBurst(go, std::move(pictures), count, 3.0f, size, kRaidOrder + 13);
    return hidden(go);
}

// Must run after the showcase and the thief are built, since it copies their pointers into the
// handler.
void wireHandler(eng::Scene& s, RobberyCutSceneHandler& h, GameObject& room, const Showcase& c,
                 const ShopThief& t, GameObject& backdrop) {
    // Two fields differ only in case: `glass` is the list of broken panes, `Glass` the single
    // shine picture.
    h.glass = c.panes;
    h.Glass = c.glass;
    h.crown = c.crown;
    h.orgCrown = t.orgCrown;
    h.dino = t.dino;
    h.particle = &effect(s, room, "particle", at(kCaseX, kCushion + 1.3f), {"police_glass_shard"}, 16, 0.9f);
    h.shake = &backdrop;
    backdrop.addComponent<eng::TweenPreset>(
        [](GameObject& o) { return eng::Tween::localMoveX(o, 0.15f, 0.05f).loops(6, eng::LoopType::Yoyo); },
        false);
    GameObject& lamp = alarmLamp(s, room, "emergencyLight", -6.0f);
    kit::stoppedAnimator(lamp, kit::oneState("flash", {AnimTrack::squash({0.25f, 0.25f}, 0.4f)}));
    h.emergencyLight = &lamp;
}

}  // namespace

void buildShopRaid(eng::Scene& s, const Getaway& g, dinoControl& director) {
    // The room is a child of the shop object, which buildGetaway leaves hidden, so the raid stays
    // out of sight until that object is shown.
    GameObject& room = s.createObject("cutScene", g.jew);
    GameObject& backdrop = kit::sizedSprite(s, &room, "inside", "police_shop_inside",
                                            at(kRaidView.x, kRaidView.y), kRaidPictureSize, kRaidOrder);
    Showcase c = buildShowcase(s, room);
    ShopThief t = buildShopThief(s, room);
    // The handler sits on the same object as the animator that fires the landing events, while the
    // raid component sits on the shop object.
    auto& handler = t.dino->addComponent<RobberyCutSceneHandler>();
    wireHandler(s, handler, room, c, t, backdrop);
    eventsTo(*t.dino, handler);
    auto& raid = g.jew->addComponent<jewelaryRobbery>();
    raid.dino = t.dino;
    raid.stand = c.stand;
    raid.collapseParticles =
        &effect(s, room, "collapseParticles", at(kThief.x, kRaidFloor + 0.3f), {"police_smoke"}, 10, 0.9f);
    raid.hitParticles =
        &effect(s, room, "hitParticles", at(kCaseX, kCushion + 1.0f), {"fire_star"}, 12, 0.5f);
    raid.crack1 = c.cracks[0];
    raid.crack2 = c.cracks[1];
    raid.crack3 = c.cracks[2];
    raid.legs = t.legs;
    raid.crown = c.crown;
    raid.face = t.face;
    raid.neck = t.neck;
    raid.pieceComplete = c.dome;
    raid.piecePart1 = c.halves[0];
    raid.piecePart2 = c.halves[1];
    raid.hypnotise = t.stars;
    raid.bg = &raidVeil(s, room);
    raid.cutScene = &room;
    raid.director = &director;
    // The crown's target is in the room's space: x is -1.2 + 1.4 = 0.2, just right of the thief's
    // middle, and y is 0.25 below it. Move it along with kThief, or the crown misses his hands.
    raid.stage = {.pieceTo = at(6.7f, kRaidFloor + 1.0f), .crownTo = at(kThief.x + 1.4f, kThief.y - 0.25f)};
}

}  // namespace policeScene
