// Scene 2: the police chase. The bank (or the jewellery shop) on a flat stretch where the getaway
// starts, a road of gentle hills climbing to the jail at its end, fourteen thieves roaming along it and
// coins to pick up. The drive ends at x 412, just before the barrier where the getaway car stops.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/angles.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/services/stored_settings.h"
#include "engine/ui/ui_button.h"
#include "game/core/hesitation_voice.h"
#include "game/core/scroll_back_ground.h"
#include "game/core/smooth_follow_2d.h"
#include "game/core/stored_keys.h"
#include "game/driving/driving_pieces.h"
#include "game/police/dino_control.h"
#include "game/police/dino_thief_run.h"
#include "game/police/for_cut_scene.h"
#include "game/police/game_manager1.h"
#include "game/police/police_chase_pieces.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace policeScene {

using eng::Vec2;
using eng::Vec3;

namespace {

// Flat to x 70, then a climb of gentle hills (slopes under 6 %, crests a sliding car stays on at 20
// units a second) to the flat end at x 380.
constexpr float kClimbFrom = 70.0f;
constexpr float kClimbTo = 380.0f;
// Where the getaway car waits for the police car after its first run.
constexpr float kWaitX = 62.0f;
// The road's first point; the crates that close it stand on it.
constexpr float kRoadStart = -40.0f;

float roadProfile(float x) {
    if (x <= kClimbFrom) return kStartGround;
    if (x >= kClimbTo) return kEndGround;
    const float t = (x - kClimbFrom) / (kClimbTo - kClimbFrom);
    const float climb = t * t * (3.0f - 2.0f * t);
    const float hills = 0.6f * std::sin(2.0f * eng::kPi * (x - kClimbFrom) / 60.0f) * std::sin(eng::kPi * t);
    return kStartGround + (kEndGround - kStartGround) * climb + hills;
}

struct World {
    eng::GameObject* camera = nullptr;
    dinoControl* director = nullptr;
    ScrollBackGround* hills = nullptr;
    std::vector<eng::SkyMaterial> skies;
};

// The intro looks at the bank; the follow takes the camera when the police car has rolled in.
World buildSkyAndCamera(eng::Scene& s) {
    DrivingView view = buildDrivingView(s, 6.5f, {0.0f, -5.5f, -10.0f});
    World w{.camera = view.camera, .hills = view.hills, .skies = view.skies};
    w.director = &w.camera->addComponent<dinoControl>();
    // The car is held a little above mid-height: the road and the thieves on it (their tap areas, on
    // the hills ahead too) stay above the pedals and the speed meter, with the sky above for the cards.
    auto& follow = w.camera->addComponent<SmoothFollow2D>();
    follow.position = {0.3f, 0.56f};
    follow.setEnabled(false);
    return w;
}

// The end of the road: the jail, the barrier that stops the getaway car, the celebration.
struct Finish {
    eng::GameObject* desti = nullptr;
    eng::GameObject* winPar = nullptr;
};

Finish buildFinish(eng::Scene& s) {
    Finish f;
    kit::sizedSprite(s, nullptr, "Jail", "police_finish", {kJailX, kEndGround + 3.5f - 0.05f, 0},
                     {6.0f, 7.0f}, 3);
    eng::GameObject& barrier = s.createObject("Barrier");
    barrier.setLayer(kBarrierLayer);
    barrier.transform().setPosition({kBarrierX, kEndGround + 3.0f, 0});
    barrier.addComponent<eng::BoxCollider2D>(Vec2{0.6f, 6.0f});
    eng::GameObject& stop = s.createObject("PoliceStop");
    stop.setLayer(kStopLayer);
    stop.transform().setPosition({kPoliceStopX, kEndGround + 3.0f, 0});
    stop.addComponent<eng::BoxCollider2D>(Vec2{0.4f, 6.0f});
    f.desti = &s.createObject("desti");
    f.desti->transform().setPosition({kWaitX, kStartGround + 1.25f, 0});
    f.winPar = &s.createObject("winPar");
    f.winPar->transform().setPosition({kJailX - 8.0f, kEndGround + 6.0f, 0});
    kit::fadingBurst(*f.winPar, {"fire_confetti_1", "fire_confetti_2", "fire_confetti_3", "fire_star"}, 50,
                     7.0f, 0.6f, 50);
    f.winPar->setActive(false);
    return f;
}

// The start of the road closed by a stack of crates the car backs into: past its first point there
// is no road, and a car reversed off it fell for ever.
void buildRoadStart(eng::Scene& s) {
    constexpr float kCrate = 1.3f;
    eng::GameObject& wall = s.createObject("RoadStart");
    wall.transform().setPosition({kRoadStart + kCrate * 0.5f, kStartGround + 5.0f, 0});
    wall.addComponent<eng::BoxCollider2D>(Vec2{kCrate, 10.0f});
    for (int k = 0; k < 3; ++k) {
        const float y = kStartGround + kCrate * (static_cast<float>(k) + 0.5f);
        kit::sizedSprite(s, nullptr, "RoadStartCrate_" + std::to_string(k), "road_crate",
                         {kRoadStart + kCrate * 0.5f, y, 0}, {kCrate, kCrate}, 5);
    }
}

// The police car meets the road and its own stop only: not the getaway car, nor the getaway car's
// barrier.
void separateLayers() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::find();
    if (!world) return;
    for (int layer : {kPoliceLayer, kIgnoreRay}) {
        world->setLayerCollision(layer, kGetawayLayer, false);
        world->setLayerCollision(layer, kBarrierLayer, false);
    }
    world->setLayerCollision(kThiefLayer, kGetawayLayer, false);
    for (int layer : {kGetawayLayer, kThiefLayer, kBarrierLayer})
        world->setLayerCollision(kStopLayer, layer, false);
}

void wireDirector(dinoControl& d, const World& w, const PoliceCar& p, const GetawayCar& g,
                  const Getaway& intro, const Lesson& l, std::vector<eng::GameObject*> cards,
                  eng::GameObject& manager, eng::GameObject& runDinos, const Finish& f, const Interface& ui) {
    d.canv = ui.canvas;
    d.gameObj = &manager;
    d.dinoParent = &runDinos;
    d.forCarDown = p.body;
    d.brake = ui.brake;
    d.race = ui.race;
    d.raceAssist = ui.raceHand;
    d.driveInterface = ui.driveOnly;
    d.car = p.root;
    d.dino = l.dino;
    d.backimage = l.backimage;
    d.handAssistance = l.handAssistance;
    d.carParticles = p.carParticles;
    d.dinoCards = std::move(cards);
    d.bank = intro.bank;
    d.jew = intro.jew;
    d.speedoMeter = ui.speedoMeter;
    d.tyre1 = p.tyre1;
    d.tyre2 = p.tyre2;
    d.autoCar = g.root;
    d.policeCar = p.root;
    d.autocarWheel = g.rearWheel;
    d.frontwheel = g.frontWheel;
    d.carMove = g.root;
    d.desti = f.desti;
    d.moneyParticles = g.money;
    d.showStartPanel = ui.startPanel;
    d.skybox = w.skies;
    d.catched = ui.catched;
    d.remain = ui.remain;
    d.total = kThieves;
    d.hitEffect = g.hitEffect;
    d.explosion = intro.explosion;
    d.carCut = intro.carCut;
    d.dinoJump = intro.dinoJump;
    d.dinoOn = intro.dinoOn;
    d.smoke1 = intro.smoke1;
    d.smoke2 = intro.smoke2;
    d.wall = intro.wall;
    d.wheel1 = intro.wheel1;
    d.wheel2 = intro.wheel2;
}

// The robbery of the mission, chosen at the start; each raid hands over to the director.
void buildRaids(eng::Scene& s, const Getaway& g, const PoliceCar& police, dinoControl& director) {
    buildBankRaid(s, g, police, director);
    buildShopRaid(s, g, director);
    auto& pick = s.createObject("CutScene").addComponent<forCutScene>();
    pick.bank = g.bank;
    pick.jew = g.jew;
    pick.glass = g.shopFront;
}

void wireRunManager(GameManager1& m, const GetawayCar& g, const Finish& f, const Interface& ui) {
    m.DistanceTXT = ui.distance;
    m.CoinTXT = ui.coins;
    m.LastRecord = ui.record;
    m.DitanceSlider = ui.distanceBar;
    m.coinAwardedBox = ui.awardBox;
    m.awardedText = ui.awardText;
    m.awardAnimator = ui.awardBox->getComponent<eng::Animator>();
    m.youWinMenu = ui.winMenu;
    m.youLostMenu = ui.lostMenu;
    m.levelLength = GameManager1::kEndOfRoad;
    m.throttle = ui.race;
    m.brake = ui.brake;
    m.dinoInCar = g.thief;
    m.hit = g.thiefHit;
    m.controller = ui.pedals;
    m.failPanel = ui.failPanel;
    m.watchAdPanel = ui.watchAdPanel;
    m.winPar = f.winPar;
    kit::buttonOf(*ui.lostRetry).onClick().add([&m] { m.forLostMenu(2); });
    kit::buttonOf(*ui.lostHome).onClick().add([&m] { m.forLostMenu(5); });
}

// Voice lines said again, or said at all, when the child presses nothing for a while.
constexpr int kDriveFastVoice = 6;
constexpr int kTapTheDinoVoice = 8;
constexpr int kSomeGotAwayVoice = 39;
constexpr int kTryAgainVoice = 40;
constexpr int kAskAGrownUpVoice = 42;
constexpr int kPressThePedalVoice = 45;

HesitationVoice& hint(eng::GameObject& go, int voice, float delay) {
    auto& h = go.addComponent<HesitationVoice>();
    h.voice = voice;
    h.delay = delay;
    return h;
}

// Every screen of the chase that asks something speaks: the lesson's thief, the pedals (with the hand),
// the drive once the getaway car waits, and the panels of the end.
void speak(const dinoControl& d, const GameManager1& run, const Lesson& l, const Interface& ui) {
    hint(*l.dino, kTapTheDinoVoice, 5.0f).applies = [] {
        return eng::StoredSettings::getInt(keys::DinoTutorial) == 0;
    };
    hint(*ui.race, kPressThePedalVoice, 2.0f).applies = [&run] { return !run.ended(); };
    hint(*ui.speedoMeter, kDriveFastVoice, 6.0f).applies = [&d, &run] { return d.check && !run.ended(); };
    // Said as the panel shows: the catch results follow it a few seconds later.
    hint(*ui.failPanel, kSomeGotAwayVoice, 0.2f);
    // The lost menu stands the game still: its wait counts real seconds.
    hint(*ui.lostMenu, kTryAgainVoice, 3.0f).realTime = true;
    hint(*ui.watchAdPanel, kAskAGrownUpVoice, 4.0f);
}

}  // namespace

const std::vector<Vec2>& roadPoints() {
    static const std::vector<Vec2> pts = [] {
        std::vector<Vec2> v;
        for (float x = kRoadStart; x <= kRoadEnd; x += 10.0f) v.push_back({x, roadProfile(x)});
        return v;
    }();
    return pts;
}

float groundAt(float x) {
    return roadHeightAt(roadPoints(), x);
}

}  // namespace policeScene

void buildPoliceChase(eng::Scene& s) {
    using namespace policeScene;
    addSceneBasics(s, PanelButtons{.home = true, .retry = true});
    World world = buildSkyAndCamera(s);
    buildRoadFrom(s, {.points = roadPoints(), .depth = 10.5f, .tag = "Ground"});
    Getaway intro = buildGetaway(s);
    Lesson lesson = buildLesson(s);
    PoliceCar police = buildPoliceCar(s);
    GetawayCar getaway = buildGetawayCar(s);
    std::vector<DinoThiefRun*> thieves = buildThieves(s, police);
    buildCoins(s);
    buildRoadStart(s);
    Finish finish = buildFinish(s);
    separateLayers();
    eng::GameObject& runDinos = s.createObject("RunDinos");
    runDinos.setActive(false);
    eng::GameObject& manager = s.createObject("gameObj");
    GameManager1& run = manager.addComponent<GameManager1>();
    run.setEnabled(false);
    std::vector<eng::GameObject*> cards = buildCatchCards(s, *world.camera);
    Interface ui = buildInterface(s, *police.car, *world.hills);
    dinoControl& director = *world.director;
    for (DinoThiefRun* t : thieves) t->control = &director;
    director.roaming = thieves;
    kit::buttonOf(*ui.backButton).onClick().add([&director] { director.forBack(); });
    wireDirector(director, world, police, getaway, intro, lesson, std::move(cards), manager, runDinos, finish,
                 ui);
    buildRaids(s, intro, police, director);
    wireRunManager(run, getaway, finish, ui);
    speak(director, run, lesson, ui);
}
