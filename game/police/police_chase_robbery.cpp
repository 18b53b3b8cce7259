// Scene 2's raids: inside the bank (the safe, the banknotes) and its street (the wall blast, the thief
// running off, the police car arriving); inside the jewellery shop (five panes, the dome, the crown).
// The insides sit in front of the street, filling the opening view at every screen shape; each goes
// dark and hides to show the street behind it.
#include <memory>
#include <string>
#include <utility>

#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_preset.h"
#include "game/police/coins_generator.h"
#include "game/police/dino_control.h"
#include "game/police/for_cut_scene.h"
#include "game/police/for_dino_move.h"
#include "game/police/for_dino_robbery.h"
#include "game/police/jewelary_robbery.h"
#include "game/police/move_coins.h"
#include "game/police/police_chase_pieces.h"
#include "game/police/robbery_cut_scene_handler.h"
#include "game/scenes/scene_kit.h"

namespace policeScene {

using eng::AnimTrack;
using eng::GameObject;
using eng::Vec3;

namespace {

// The bank's right wing, where its wall blows out.
constexpr eng::Vec2 kBankHole{4.82f, -8.3f};

// Plain handles that buildBankRoom hands to wireBankRaid. `locker` is the hinge the door hangs
// from, not the door picture, and the two lights are the glows, not the lamps.
struct BankRoom {
    GameObject* room = nullptr;  // "RoberryManager": the raid's handler is on it
    GameObject* locker = nullptr;
    GameObject* smoke = nullptr;
    GameObject* bundle = nullptr;
    GameObject* light1 = nullptr;
    GameObject* light2 = nullptr;
    GameObject* rope = nullptr;
};

// Builds the lamp and its glow at the same place but returns only the glow, since that is the part
// that flashes. The glow is drawn at order 42 and the lamp at 43, so the lamp stays visible in
// front of it.
GameObject& alarmLight(eng::Scene& s, GameObject& room, const char* name, float x) {
    alarmLamp(s, room, std::string(name) + "Lamp", x);
    GameObject& glow = kit::sizedSprite(s, &room, name, "police_alarm_glow_off", at(x, kRaidView.y + 4.6f),
                                        {4.0f, 4.0f}, kRaidOrder + 2);
    kit::stoppedAnimator(
        glow,
        kit::oneState("flash",
                      {AnimTrack::frameSwap(
                          {kit::sprite("police_alarm_glow"), kit::sprite("police_alarm_glow_off")}, 4.0f)}));
    return glow;
}

// The room: the safe with its door hinged on the left, the bundle inside, the alarm lights, the rope
// the thief comes down.
BankRoom buildBankRoom(eng::Scene& s, GameObject& bank) {
    BankRoom r;
    r.room = &s.createObject("RoberryManager", &bank);
    kit::sizedSprite(s, r.room, "inside", "police_bank_inside", at(kRaidView.x, kRaidView.y),
                     kRaidPictureSize, kRaidOrder);
    // The centre is half the safe's 4.6 height above the floor: -11.3 + 2.3 = -9.0, so its base
    // rests on the floor. A new height needs a new offset.
    const Vec3 safe = at(5.0f, kRaidFloor + 2.3f);
    kit::sizedSprite(s, r.room, "safe", "police_safe", safe, {4.2f, 4.6f}, kRaidOrder + 4);
    // Drawn between the safe (44) and the door (46), and small enough to fit behind the door, so
    // it is out of sight until the door opens.
    r.bundle = &kit::sizedSprite(s, r.room, "moneyBundle", "police_money_bundle", at(5.0f, kRaidFloor + 1.4f),
                                 {2.2f, 1.3f}, kRaidOrder + 5);
    // An empty pivot on the door's left edge: 5.0 - 1.7 = 3.3. The door hangs 1.7 to its right,
    // half its 3.4 width, so narrowing the pivot in x draws the door towards its hinge. Change the
    // width and both offsets must follow.
    r.locker = &s.createObject("locker", r.room);
    r.locker->transform().setPosition(at(safe.x - 1.7f, safe.y + 0.1f));
    kit::sizedSprite(s, r.locker, "door", "police_safe_door", at(1.7f, 0.0f), {3.4f, 3.6f}, kRaidOrder + 6);
    kit::stoppedAnimator(
        *r.locker, kit::oneState("open", {AnimTrack::squash({-0.85f, 0.0f}, 2.0f).at(0.0f, 0.5f)}, false));
    r.smoke = &hidden(s.createObject("smokeparticle", r.room));
    r.smoke->transform().setPosition(safe);
    kit::fadingBurst(*r.smoke, {"police_smoke"}, 10, 2.5f, 1.0f, kRaidOrder + 8);
    r.light1 = &alarmLight(s, *r.room, "light1", -4.0f);
    r.light2 = &alarmLight(s, *r.room, "light2", 8.0f);
    // Nine units long around y -1.5, it runs from 3.0, just over the top of the 16:9 picture
    // (about 2.94), down to -6.0. Order 47 puts it behind the thief, who is drawn at 50.
    r.rope = &kit::sizedSprite(s, r.room, "rope", "police_white_patch", at(-1.2f, kRaidView.y + 4.0f),
                               {0.14f, 9.0f}, kRaidOrder + 7);
    r.rope->getComponent<eng::SpriteRenderer>()->setColor(eng::Color::hex(0x8A5530));
    return r;
}

// The nesting matters: `dino` carries `legs` and `bag`, and `legs` carries both faces. Sliding
// `dino` moves everything, while the walk on `legs` leaves the bag out.
struct BankThief {
    GameObject* dino = nullptr;
    GameObject* legs = nullptr;
    GameObject* closemouth = nullptr;
    GameObject* openMouth = nullptr;
    GameObject* bag = nullptr;
};

// Down the rope to the floor, at the safe, then out to the left (he rests where the rope ends).
BankThief buildBankThief(eng::Scene& s, GameObject& room) {
    constexpr float kDrop = 7.0f;
    BankThief t;
    // The resting place is the top of the drop. 2.4 is half the thief's 4.8 height, so he rests at
    // y -1.9 and ends at -8.9, with his feet on the floor at -11.3.
    const Vec3 rest = at(-1.5f, kRaidFloor + 2.4f + kDrop);
    t.dino = &s.createObject("dino", &room);
    t.dino->transform().setPosition(rest);
    auto def = std::make_shared<eng::AnimatorDef>();
    // The slide takes 1.4, and the events come at 1.6 and 2.2, so the safe is touched only once he
    // is down. The names must match what the handler's onEvent expects.
    eng::AnimState in{"dinoAnimation1", {AnimTrack::slide({0.0f, -kDrop}, 1.4f)}, false, 3.0f};
    in.events = {{1.6f, "forLock1"}, {2.2f, "forStopLock"}, {2.2f, "forLockOpen"}};
    // Slides are offsets from the resting place at the top of the rope. The zero-length slide puts
    // the drop back at once; without it he would run off from up there instead of from the floor.
    eng::AnimState out{"dinoAnimation2",
                       {AnimTrack::slide({0.0f, -kDrop}, 0.0f), AnimTrack::slide({-12.0f, 0.0f}, 3.0f)},
                       false};
    out.events = {{0.6f, "SpreadSmoke"}};
    def->states = {in, out};
    t.dino->addComponent<eng::Animator>(def);
    // The walk has its own object and animator, so it adds to the slide on `dino` instead of
    // competing with it for the same transform.
    t.legs = &s.createObject("legs", t.dino);
    t.legs->addComponent<eng::Animator>(kit::oneState("kick", {AnimTrack::walk(6.0f, 0.12f, 0.45f)}));
    t.closemouth =
        &kit::sizedSprite(s, t.legs, "closemouth", "police_thief_big", {}, {4.0f, 4.8f}, kRaidOrder + 10);
    // Same size, place and order as the closed mouth, so that swapping which of the two is active
    // changes the face without a jump.
    t.openMouth = &hidden(
        kit::sizedSprite(s, t.legs, "openMouth", "police_thief_big_grin", {}, {4.0f, 4.8f}, kRaidOrder + 10));
    t.bag = &kit::sizedSprite(s, t.dino, "arms", "police_money_bag", at(1.9f, -0.9f), {1.9f, 2.1f},
                              kRaidOrder + 11);
    t.bag->addComponent<eng::Animator>(kit::oneState("swing", {AnimTrack::bob(0.08f, 0.45f)}));
    return t;
}

// Twenty notes from the safe's mouth into the bag; the spawn point is a root, so its local place is
// the world place the notes appear at.
void buildBanknotes(eng::Scene& s, GameObject& room, GameObject& bag) {
    GameObject& spawn = s.createObject("MoneySpawn");
    spawn.transform().setPosition(at(4.6f, kRaidFloor + 2.6f));
    auto& gen = s.createObject("money", &room).addComponent<CoinsGenerator>();
    // The target is the bag object, not a fixed point, and the bag is a child of the moving thief.
    gen.parent = &spawn;
    gen.endingPosition = &bag;
    // One definition serves every note. The lambda captures it by value because the generator
    // keeps the lambda after this function has returned.
    auto flutter = kit::oneState("flutter", {AnimTrack::spin(540.0f), AnimTrack::bob(0.35f, 0.5f)});
    gen.coin = [flutter](eng::Scene& sc, GameObject& parent) -> GameObject& {
        GameObject& note =
            kit::sizedSprite(sc, &parent, "note", "police_banknote", {}, {1.0f, 0.5f}, kRaidOrder + 12);
        note.addComponent<eng::Animator>(flutter);
        note.addComponent<MoveCoins>().speed = 18.0f;
        return note;
    };
}

// Two components share the raid: forDinoRobbery sits on the bank, above both the room and the
// street it switches between, while the handler of the animation events sits on the room itself.
void wireBankRaid(eng::Scene& s, GameObject& bank, const BankRoom& r, const BankThief& t,
                  GameObject& street) {
    auto& raid = bank.addComponent<forDinoRobbery>();
    raid.locker = r.locker;
    raid.smokeparticle = r.smoke;
    raid.dino = t.dino;
    raid.bg = &raidVeil(s, *r.room);
    raid.moneyBundle = r.bundle;
    raid.firstscene = r.room;
    raid.bankscene = &street;
    raid.legs = t.legs;
    // The field called `arms` gets the bag, the thief's child that was created under that same
    // name.
    raid.arms = t.bag;
    raid.light1 = r.light1;
    raid.light2 = r.light2;
    // `dino1` is the same object as `dino` above, and `dino2` is the rope, not a second thief.
    // Whatever is done to either of them must suit that.
    raid.dino1 = t.dino;
    raid.dino2 = r.rope;
    raid.openMouth = t.openMouth;
    raid.closemouth = t.closemouth;
    auto& handler = r.room->addComponent<RobberyCutSceneHandler>();
    handler.rope = r.rope;
    for (float x : {2.0f, 3.6f}) {
        handler.smokeBomb.push_back(
            &hidden(kit::sizedSprite(s, r.room, "smokeBomb", "police_smoke", at(x, kRaidFloor + 1.0f),
                                     {2.0f, 1.7f}, kRaidOrder + 13)));
    }
    // At order 54 this is the front picture of the room's props, over the thief (50), his bag (51)
    // and the smoke bombs (53); only the veil at 90 is above it.
    handler.FadeForSmoke =
        &hidden(kit::sizedSprite(s, r.room, "FadeForSmoke", "police_smoke", at(-3.0f, kRaidFloor + 2.5f),
                                 {9.0f, 7.6f}, kRaidOrder + 14));
    handler.FadeForSmoke->addComponent<eng::Animator>(
        kit::oneState("spread", {AnimTrack::squash({0.3f, 0.3f}, 4.0f).at(0.0f, 1.0f)}, false));
    eventsTo(*t.dino, handler);
}

struct BankStreet {
    GameObject* wall = nullptr;
    GameObject* hole = nullptr;
    GameObject* blast = nullptr;
    GameObject* fire = nullptr;
    GameObject* smoke = nullptr;
};

// The bank's right wing: a plain patch of its wall over the hole that the blast opens, the fire in it.
BankStreet buildBankWall(eng::Scene& s, GameObject& street) {
    BankStreet b;
    // The same numbers serve as a local place under the street, as the world place wallBlast takes
    // and as the camera's close-up, so the street has to stay at the origin.
    const Vec3 hole = at(kBankHole.x, kBankHole.y);
    b.hole = &kit::sizedSprite(s, &street, "wallBlast", "police_bank_wall", hole, {2.6f, 2.6f}, 2);
    kit::stoppedAnimator(
        *b.hole, kit::oneState("pop", {AnimTrack::squash({0.12f, 0.12f}, 1.0f).at(0.0f, 0.5f)}, false));
    // The draw orders stack the effect from back to front: hole 2, this patch 3, fire 4, smoke 5,
    // flying notes 6. The white picture is tinted cream to pass for the wall.
    b.wall = &kit::sizedSprite(s, &street, "wall", "police_white_patch", hole, {1.5f, 1.5f}, 3);
    b.wall->getComponent<eng::SpriteRenderer>()->setColor(eng::Color::hex(0xFFF4D6));
    b.blast = &wallBlast(s, &street, "blast", hole);
    b.fire = &hidden(
        kit::sizedSprite(s, &street, "fire", "fire_flame_1", at(hole.x, hole.y - 0.2f), {1.1f, 1.3f}, 4));
    b.fire->addComponent<eng::Animator>(kit::oneState(
        "burn",
        {AnimTrack::frameSwap(
            {kit::sprite("fire_flame_1"), kit::sprite("fire_flame_2"), kit::sprite("fire_flame_3")}, 8.0f)}));
    b.smoke = &hidden(
        kit::sizedSprite(s, &street, "smoke", "police_smoke", at(hole.x, hole.y + 1.5f), {1.8f, 1.5f}, 5));
    b.smoke->addComponent<eng::Animator>(kit::oneState("rise", {AnimTrack::bob(0.3f, 1.6f)}));
    return b;
}

void wireBankStreet(eng::Scene& s, forDinoMove& m, const BankStreet& b, GameObject& street) {
    m.wall = b.wall;
    // The names cross here: `wallBlast` is the picture of the hole, while `blast` is the flash and
    // smoke made by the wallBlast function.
    m.wallBlast = b.hole;
    m.blast = b.blast;
    m.fire = b.fire;
    m.smoke = b.smoke;
    // Both puffs sit at street level on either side of the hole, at order 31, in front of the
    // thief's pictures at 29.
    m.whitesmoke = &hidden(kit::sizedSprite(s, &street, "whitesmoke", "police_smoke",
                                            at(kBankHole.x - 1.0f, kStartGround + 0.7f), {1.6f, 1.35f}, 31));
    m.whitesmoke2 = &hidden(kit::sizedSprite(s, &street, "whitesmoke2", "police_smoke",
                                             at(kBankHole.x + 1.6f, kStartGround + 0.6f), {1.4f, 1.2f}, 31));
    m.moneyParticles = &hidden(s.createObject("moneyParticles", &street));
    m.moneyParticles->transform().setPosition(at(kBankHole.x, kBankHole.y));
    kit::fadingBurst(*m.moneyParticles, {"police_banknote"}, 16, 4.0f, 0.6f, 6);
    // The jumping thief starts small, in the middle of the hole; the stage's `jumpTo` gives the
    // place where he lands.
    m.dino1 = &hidden(kit::sizedSprite(s, &street, "dino1", "police_thief_jump", at(kBankHole.x, kBankHole.y),
                                       {1.75f, 2.0f}, 29));
    m.dino1->transform().setLocalScale({0.3f, 0.3f, 1.0f});
    // Both pictures of the thief share this definition, but only the jumping one gets it through
    // stoppedAnimator; the running one has a plain animator and starts hidden.
    const auto run = kit::oneState("run", {AnimTrack::walk(8.0f, 0.15f, 0.4f)});
    kit::stoppedAnimator(*m.dino1, run);
    m.DinoThief = &hidden(kit::sizedSprite(s, &street, "DinoThief", "police_roaming_thief",
                                           at(9.0f, kStartGround + 1.1f), {1.75f, 2.0f}, 29));
    m.DinoThief->addComponent<eng::Animator>(run);
}

// The street behind the bank's inside: its front with the wall that blows, and the escape.
void buildBankStreet(eng::Scene& s, const Getaway& g, const PoliceCar& police, dinoControl& director) {
    // buildGetaway must have filled in the bank's front before this, as it is dereferenced without
    // a check.
    GameObject& street = *g.bankFront;
    BankStreet b = buildBankWall(s, street);
    auto& m = street.addComponent<forDinoMove>();
    wireBankStreet(s, m, b, street);
    m.policeCar = police.root;
    m.tyre1 = police.tyre1;
    m.tyre2 = police.tyre2;
    m.director = &director;
    // Both camera places keep z at -10, in front of the pictures at z 0, and the street view has
    // the same centre as the opening camera. The landing point is 1.0 above the ground, half the
    // thief's 2.0 height, so he lands on his feet at (7.42, -9.2).
    m.stage = {.closeUp = {kBankHole.x, kBankHole.y, -10.0f},
               .street = {kRaidView.x, kRaidView.y, -10.0f},
               .jumpTo = at(kBankHole.x + 2.6f, kStartGround + 1.0f),
               .policeCarToX = kPoliceCarInX};
}

}  // namespace

GameObject& alarmLamp(eng::Scene& s, GameObject& room, std::string name, float x) {
    return kit::sizedSprite(s, &room, std::move(name), "police_alarm_light", at(x, kRaidView.y + 4.6f),
                            {1.6f, 1.3f}, kRaidOrder + 3);
}

// Gives back the object it was handed, so a piece can be built, hidden and stored in one
// expression.
GameObject& hidden(GameObject& go) {
    go.setActive(false);
    return go;
}

// The figure must already have its Animator, so call this after the figure is built. The listener
// holds the handler by reference, so the handler must live as long as events can still fire.
void eventsTo(GameObject& figure, RobberyCutSceneHandler& handler) {
    figure.getComponent<eng::Animator>()->setEventListener(
        [&handler](const eng::AnimEvent& e) { handler.onEvent(e); });
}

// The picture size covers both extremes of screen shape: 30 wide at 4:3 needs 22.5 of height, and
// 16.875 high at 20:9 needs 37.5 of width. Order 90 puts it over all the bank room's props, and
// zero alpha leaves them visible at first.
GameObject& raidVeil(eng::Scene& s, GameObject& room) {
    GameObject& v = kit::sizedSprite(s, &room, "bg", "police_black_veil", at(kRaidView.x, kRaidView.y),
                                     kRaidPictureSize, 90);
    v.getComponent<eng::SpriteRenderer>()->setColor({0, 0, 0, 0});
    return v;
}

// The bank's two stages: inside (shown with the bank) and the street (`bankscene`, its front).
void buildBankRaid(eng::Scene& s, const Getaway& g, const PoliceCar& police, dinoControl& director) {
    // The order follows the dependencies: the thief is a child of the room, the notes need his bag
    // as their target, and the wiring needs the animator he was built with.
    BankRoom room = buildBankRoom(s, *g.bank);
    BankThief thief = buildBankThief(s, *room.room);
    buildBanknotes(s, *room.room, *thief.bag);
    wireBankRaid(s, *g.bank, room, thief, *g.bankFront);
    buildBankStreet(s, g, police, director);
}

}  // namespace policeScene
