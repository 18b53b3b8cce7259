// Scene 2, the police chase: the run manager's coin bands, the end of the road and the crash, the
// director's tap lesson, catches and getaway pushes, and the coins and thieves along the road.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/stored_keys.h"
#include "game/driving/car_controller.h"
#include "game/driving/car_input.h"
#include "game/police/dead_trigger.h"
#include "game/police/dino_control.h"
#include "game/police/dino_thief_run.h"
#include "game/police/game_manager1.h"
#include "game/police/police_chase_pieces.h"
#include "game/police/score_item.h"
#include "game/spine/game_fixture.h"

namespace {

class PoliceChaseTest : public gt::GameTest {
  protected:
    void SetUp() override {
        gt::GameTest::SetUp();
        openChase();
    }

    // Scene 2 without its getaway intro (neither the bank nor the shop is set): the director and the
    // run manager wait for the steps a test drives.
    void openChase() {
        open(scene::PoliceChase);
        director = onCamera<dinoControl>();
        ASSERT_NE(director, nullptr);
        manager = obj("gameObj").getComponent<GameManager1>();
        ASSERT_NE(manager, nullptr);
        getaway = obj("autoCar").getComponent<eng::Rigidbody2D>();
        const eng::Vec3 at = obj("policeCar").transform().position();
        rideHeight = at.y - policeScene::groundAt(at.x);
    }

    // The intro's last step: the police car rolls in and the drive is handed over.
    void handOver() {
        director->forCarScene();
        run(0.7f);
        ASSERT_TRUE(manager->started());
    }

    // Puts the police car (body and both wheels) at x, standing on the road (or in the air past its end).
    void placePolice(float x) {
        eng::GameObject& car = obj("policeCar");
        const eng::Vec3 at = car.transform().position();
        const float dx = x - at.x;
        const float dy = policeScene::groundAt(x) + rideHeight - at.y;
        for (const char* name : {"policeCar", "WheelRear", "WheelFront"}) {
            eng::GameObject& part = obj(name);
            const eng::Vec3 p = part.transform().position();
            part.transform().setPosition({p.x + dx, p.y + dy, 0});
            part.getComponent<eng::Rigidbody2D>()->setVelocity({0.0f, 0.0f});
        }
    }
    void driveTo(float x) {
        placePolice(x);
        frames(1);
    }
    float policeX() { return obj("policeCar").transform().position().x; }

    // The getaway car at rest d from the police car, on the road (ahead of it, or behind it near the
    // end); one frame of the chase; the getaway car's speed along x afterwards (a push sets it, nothing
    // else changes it in one frame).
    float chaseAt(float d) {
        const float x = policeX() < 200.0f ? policeX() + d : policeX() - d;
        obj("autoCar").transform().setPosition({x, policeScene::groundAt(x) + kGetawayLift, 0});
        getaway->setVelocity({0.0f, 0.0f});
        frames(1);
        return getaway->velocity().x;
    }

    eng::Vec2 centreOf(const std::string& name) {
        const eng::Bounds b = obj(name).getComponent<eng::Collider>()->bounds();
        return {(b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f};
    }
    // Before the hand-over the camera follows nothing: it is simply moved over a roaming thief.
    void lookAt(const std::string& name) {
        const eng::Vec3 at = obj(name).transform().position();
        eng::Camera::main()->transform().setPosition({at.x, at.y, -10.0f});
    }

    std::string text(const std::string& name) { return obj(name).getComponent<eng::UiText>()->text(); }
    bool marked(int card) { return obj("dinoCards_" + std::to_string(card) + "/Mark").activeSelf(); }
    int stored(const std::string& key) { return settings().getInt(key); }
    eng::Collider& ground() {
        return *engine().scenes().findWithTag("Ground")->getComponent<eng::Collider>();
    }
    DeadTrigger& roof() { return *obj("RoofTrigger").getComponent<DeadTrigger>(); }

    // The getaway car's position above the road.
    static constexpr float kGetawayLift = 1.25f;

    dinoControl* director = nullptr;
    GameManager1* manager = nullptr;
    eng::Rigidbody2D* getaway = nullptr;
    float rideHeight = 0.0f;
};

// --- The hand-over ------------------------------------------------------------------------------

// Each mission's robbery ends with the police car rolled in, when the drive is handed over: the bank's
// inside (8.5 s) and its street (11 s), the shop's inside (10.2 s) and the getaway (10.8 s); with
// neither mission set there is no robbery and no drive.
TEST_F(PoliceChaseTest, TheRobberyHandsTheDriveOverWhenThePoliceCarHasRolledIn) {
    struct Case {
        bool bank, jew;
        const char* shop;  // shown, "" for none
        float handOver;
    };
    for (Case c :
         {Case{true, false, "bank", 19.5f}, Case{false, true, "jew", 21.0f}, Case{false, false, "", 21.0f}}) {
        SCOPED_TRACE(c.shop);
        gm().forBank = c.bank;
        gm().forJew = c.jew;
        openChase();
        EXPECT_EQ(isActive("bank"), c.bank);
        EXPECT_EQ(isActive("jew"), c.jew);
        run(c.handOver - 0.15f);
        EXPECT_FALSE(manager->enabled());
        EXPECT_FALSE(isActive("handAssistance"));
        // Over the raid the drive's interface (the road bar, distance, coins, empty cards) is not drawn.
        for (const char* name : {"DitanceSlider", "DistanceTXT", "CoinTXT", "dinoCards_0", "dinoCards_14"})
            EXPECT_FALSE(isActive(name)) << name;
        run(0.3f);
        const bool drive = c.bank || c.jew;
        EXPECT_EQ(isActive("DitanceSlider"), drive);
        EXPECT_EQ(isActive("CoinTXT"), drive);
        EXPECT_EQ(manager->enabled(), drive);
        EXPECT_EQ(director->canv->getComponent<CarInput>()->enabled(), drive);
        EXPECT_EQ(isActive("handAssistance"), drive);
        EXPECT_FALSE(gm().CutScene);
        run(3.0f);
        EXPECT_EQ(manager->started(), drive);
        EXPECT_EQ(isActive("dinoCards_14"), drive);
    }
}

// --- Coins --------------------------------------------------------------------------------------

TEST_F(PoliceChaseTest, BandKeysCarryTheStoredLevel) {
    struct Case {
        int level;  // 0: absent
        const char* key;
    };
    std::vector<std::string> written;
    settings().setWriteListener([&written](std::string_view key, int32_t value) {
        if (value == 3) written.emplace_back(key);
    });
    for (Case c : {Case{0, "c5000"}, Case{2, "c5002"}, Case{12, "c50012"}}) {
        SCOPED_TRACE(c.key);
        openChase();
        if (c.level) settings().setInt(keys::SelectedLevel, c.level);
        handOver();
        written.clear();
        driveTo(600.0f);
        EXPECT_EQ(written, std::vector<std::string>{c.key});
        EXPECT_EQ(stored(c.key), 3);
    }
    settings().setWriteListener(nullptr);
}

TEST_F(PoliceChaseTest, BandsPayInOrderOnceEachAndTheLastWinsTheRun) {
    struct Step {
        float x;
        int coins;  // stored total afterwards
        const char* record;
        const char* banner;
    };
    const Step steps[] = {
        {1200, 50, "", ""},  // the second band waits for the first
        {600, 1050, "Record:500", "1000 Coins Awarded"},
        {700, 1050, "Record:500", "1000 Coins Awarded"},
        {1200, 3050, "Record:1000", "2000 Coins Awarded"},
        {1700, 6050, "Record:1500", "3000 Coins Awarded"},
        {2200, 10050, "Record:2000", "4000 Coins Awarded"},
        {2700, 15050, "Record:2500", "5000 Coins Awarded"},
        {3200, 21050, "Record:3000", "6000 Coins Awarded"},
        // The last band starts inside the one before it: both pay in the same frame, with the winner's
        // coins.
        {3750, 21050 + 7000 + 8000 + 30000, "Record:4000", "8000 Coins Awarded"},
        {3800, 66050, "Record:4000", "8000 Coins Awarded"},
    };
    settings().setInt(keys::Coins, 50);
    handOver();
    EXPECT_EQ(text("CoinTXT"), "50");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        EXPECT_EQ(isActive("youWinMenu"), s.x > 3750.0f);
        driveTo(s.x);
        EXPECT_EQ(stored(keys::Coins), s.coins);
        EXPECT_EQ(manager->coins(), s.coins);
        EXPECT_EQ(text("CoinTXT"), std::to_string(s.coins));
        EXPECT_EQ(text("LastRecord"), s.record);
        EXPECT_EQ(text("awardedText"), s.banner);
    }
    for (const char* key : {"c5000", "c10000", "c15000", "c20000", "c25000", "c30000", "c35000", "c40000"})
        EXPECT_EQ(stored(key), 3) << key;
    EXPECT_TRUE(isActive("youWinMenu"));
    EXPECT_TRUE(isActive("coinAwardedBox"));
    EXPECT_TRUE(obj("coinAwardedBox").getComponent<eng::Animator>()->getBool("Award"));
    EXPECT_TRUE(obj("policeCar").getComponent<eng::Rigidbody2D>()->isKinematic());
    run(3.1f);
    EXPECT_FALSE(obj("coinAwardedBox").getComponent<eng::Animator>()->getBool("Award"));
}

TEST_F(PoliceChaseTest, StoredBandsArePresetAndTheHighestRecordShows) {
    settings().setInt("c5000", 3);
    settings().setInt("c10000", 3);
    settings().setInt("c15000", 2);  // only 3 counts as reached
    handOver();
    EXPECT_EQ(text("LastRecord"), "Record:1000");
    driveTo(600.0f);
    driveTo(1200.0f);
    EXPECT_EQ(manager->coins(), 0);
    EXPECT_FALSE(isActive("coinAwardedBox"));
    driveTo(1700.0f);
    EXPECT_EQ(manager->coins(), 3000);
    EXPECT_EQ(stored("c15000"), 3);
    EXPECT_EQ(text("LastRecord"), "Record:1500");
}

TEST_F(PoliceChaseTest, CoinTextPulsesOnEveryAddAndQuickAddsStack) {
    handOver();
    eng::Transform& t = obj("CoinTXT").transform();
    const float rest = t.localScale().y;
    manager->AddCoin(5);
    EXPECT_NEAR(t.localScale().y, rest + 0.7f, 1e-4f);
    manager->AddCoin(7);
    EXPECT_NEAR(t.localScale().y, rest + 1.4f, 1e-4f);
    EXPECT_EQ(text("CoinTXT"), "12");
    EXPECT_EQ(stored(keys::Coins), 12);
    frames(1);  // 0.017 s: not yet
    EXPECT_NEAR(t.localScale().y, rest + 1.4f, 1e-4f);
    run(0.05f);
    EXPECT_NEAR(t.localScale().y, rest, 1e-4f);
    manager->AddCoin(1);
    EXPECT_NEAR(t.localScale().y, rest + 0.7f, 1e-4f);
    run(0.05f);
    EXPECT_NEAR(t.localScale().y, rest, 1e-4f);
}

// A coin on the road pays its 10 once: the collector touching it again while it floats away (the car
// rolling back over it) pays nothing more; it rises, fades and is gone.
TEST_F(PoliceChaseTest, ACoinPaysOnceEvenWhenTheCollectorTouchesItAgainWhileItFades) {
    handOver();
    eng::GameObject& coin = obj("Coins/Coin_1");
    auto* item = coin.getComponent<ScoreItem>();
    const float y0 = coin.transform().position().y;
    item->onTriggerEnter(*obj("RoofTrigger").getComponent<eng::Collider>());  // not the collector
    EXPECT_EQ(manager->coins(), 0);
    driveTo(coin.transform().position().x);
    frames(1);
    EXPECT_EQ(manager->coins(), 10);
    eng::Collider& collector = *obj("CoinCollector").getComponent<eng::Collider>();
    item->onTriggerEnter(collector);
    run(0.2f);
    item->onTriggerEnter(collector);
    EXPECT_EQ(manager->coins(), 10);
    EXPECT_EQ(stored(keys::Coins), 10);
    EXPECT_GT(coin.transform().position().y, y0 + 0.4f);
    EXPECT_LT(coin.getComponent<eng::SpriteRenderer>()->color().a, 0.8f);
    run(0.5f);
    EXPECT_FALSE(exists("Coins/Coin_1"));
    EXPECT_EQ(manager->coins(), 10);
}

// --- The drive and its end ----------------------------------------------------------------------

TEST_F(PoliceChaseTest, TheDistanceShowsTheFurthestWholeUnit) {
    handOver();
    EXPECT_TRUE(analytics().sent({"Car Drive"}));
    EXPECT_EQ(obj("DitanceSlider").getComponent<eng::UiSlider>()->maxValue(), GameManager1::kEndOfRoad);
    driveTo(57.9f);
    EXPECT_EQ(text("DistanceTXT"), "57");
    driveTo(30.0f);
    EXPECT_EQ(text("DistanceTXT"), "57");
    EXPECT_NEAR(manager->furthest(), 57.9f, 0.05f);
    EXPECT_NEAR(obj("DitanceSlider").getComponent<eng::UiSlider>()->value(), 57.9f, 0.05f);
}

TEST_F(PoliceChaseTest, TheRoadMarkStopsThePushesBeforeTheEnd) {
    handOver();
    driveTo(GameManager1::kPushesEnd - 0.5f);
    EXPECT_FALSE(gm().isHit);
    driveTo(GameManager1::kPushesEnd + 0.5f);
    EXPECT_TRUE(gm().isHit);
    EXPECT_FALSE(manager->ended());
}

// Reversing all the way back meets the crates at the start of the road: the car stays on the road.
TEST_F(PoliceChaseTest, ReversingStopsAtTheStartOfTheRoad) {
    handOver();
    auto& car = *obj("policeCar").getComponent<CarController>();
    for (int f = 0; f < static_cast<int>(15.0f / kDt); ++f) {
        car.brakeUp();
        frames(1);
    }
    const eng::Vec3 at = obj("policeCar").transform().position();
    EXPECT_GT(at.x, policeScene::roadPoints().front().x);
    EXPECT_GT(at.y, policeScene::groundAt(at.x));
    EXPECT_FALSE(isActive("youLostMenu"));
}

// A drive that stops short of the end never leaves the scene by itself.
TEST_F(PoliceChaseTest, ADriveShortOfTheEndStaysInTheScene) {
    handOver();
    driveTo(GameManager1::kEndOfRoad - 1.0f);
    run(10.0f);
    EXPECT_FALSE(manager->ended());
    EXPECT_EQ(sceneIndex(), scene::PoliceChase);
    EXPECT_FALSE(engine().scenes().changePending());
    EXPECT_FALSE(isActive("failPanel"));
    EXPECT_EQ(playedOn("effectSource2", "carHeavy"), 0);
}

TEST_F(PoliceChaseTest, TheEndOfTheRoadByCatchCount) {
    struct Case {
        int count;
        bool won;
        float leavesAt;
    };
    for (Case c : {Case{9, false, GameManager1::kFailLeavesAt}, Case{10, true, 5.3f}, Case{14, true, 5.3f}}) {
        SCOPED_TRACE(c.count);
        openChase();
        handOver();
        gm().Count = c.count;
        gm().loading = scene::MainMenu;
        // The child's finger stays down, as on the gas pedal that the end of the road hides.
        auto* input = engine().system<eng::Input>();
        input->injectPointer(160.0f, 176.0f, true);
        driveTo(GameManager1::kEndOfRoad - 0.5f);
        EXPECT_FALSE(manager->ended());
        auto& hum = *obj("policeCar").getComponent<eng::AudioSource>();
        EXPECT_TRUE(hum.isPlaying());
        driveTo(GameManager1::kEndOfRoad + 0.3f);
        ASSERT_TRUE(manager->ended());
        EXPECT_FALSE(hum.isPlaying());  // the engine is off
        EXPECT_TRUE(gm().isHit);
        EXPECT_FALSE(isActive("race"));
        EXPECT_FALSE(isActive("brake"));
        EXPECT_FALSE(director->canv->getComponent<CarInput>()->enabled());
        EXPECT_TRUE(obj("autoCar/hit").getComponent<eng::ParticleSystem>()->isPlaying());
        EXPECT_EQ(playedOn("effectSource2", "yay"), c.won ? 1 : 0);
        EXPECT_EQ(isActive("winPar"), c.won);
        EXPECT_EQ(analytics().sent({"Car_Drive", "____Police_ModeComplete"}), c.won);
        // The seated thief leaves the window's mask and is drawn over the road as he jumps out.
        auto* seated = obj("dinoInCar").getComponent<eng::SpriteRenderer>();
        EXPECT_EQ(seated->sortingLayer(), "Work");
        for (const char* name : {"dinoInCar", "dinoInCar/Loot/Note_0", "dinoInCar/Loot/Note_1"})
            EXPECT_EQ(obj(name).getComponent<eng::SpriteRenderer>()->maskInteraction(),
                      eng::MaskInteraction::None)
                << name;
        driveTo(GameManager1::kEndOfRoad + 1.0f);  // further on: the end does not come again
        frames(3);
        EXPECT_EQ(playedOn("effectSource2", "carHeavy"), 1);
        EXPECT_EQ(playedOn("effectSource2", "yay"), c.won ? 1 : 0);
        run(3.9f - 4 * kDt);
        EXPECT_FALSE(isActive("failPanel"));
        EXPECT_NEAR(obj("dinoInCar").transform().localRotation(), -49.6f, 0.1f);
        run(0.2f);
        EXPECT_EQ(isActive("failPanel"), !c.won);
        EXPECT_EQ(playedOn("loopSource3", "missionFail"), c.won ? 0 : 1);
        run(0.3f);
        EXPECT_EQ(playedOn("effectSource4", "39"), c.won ? 0 : 1);  // "Some dinos got away"
        run(c.leavesAt - 4.1f - 0.1f - 0.3f);
        EXPECT_EQ(gm().loading, scene::MainMenu);
        EXPECT_EQ(sceneIndex(), scene::PoliceChase);
        run(0.2f);
        EXPECT_EQ(gm().loading, scene::CatchResults);
        input->injectPointer(160.0f, 176.0f, false);
        // Through the loading scene, and the third pass's advert when it shows.
        ASSERT_TRUE(runUntilScene(scene::CatchResults, 7.0f));
        played_.clear();
    }
}

// A child who presses nothing hears what to do on every screen of the chase: the lesson's "tap the dino"
// again, the pedals' line (a hand points at the gas pedal until it is pressed), "drive fast" again once
// the getaway car waits, the lost menu's line while the game stands still.
TEST_F(PoliceChaseTest, EveryScreenSpeaksToAChildWhoWaits) {
    const auto said = [&](const char* voice) { return playedOn("effectSource4", voice); };
    handOver();
    run(0.5f);
    EXPECT_EQ(said("8"), 1);  // the lesson's own line
    run(5.0f);
    EXPECT_EQ(said("8"), 2);
    tap("dino");
    run(1.4f);
    ASSERT_TRUE(isActive("race"));
    EXPECT_TRUE(isActive("raceAssistance"));
    EXPECT_EQ(said("45"), 0);
    run(2.1f);
    EXPECT_EQ(said("45"), 1);  // "Press the pedal to drive the police car!"
    // The getaway car waits: "drive fast", after the pedal's line.
    EXPECT_TRUE(runUntil([&] { return said("6") == 1; }, 4.0f));
    run(6.1f);
    EXPECT_EQ(said("6"), 2);
    auto* input = engine().system<eng::Input>();
    eng::Rect gas{};
    ASSERT_TRUE(engine().system<eng::Renderer>()->screenRect(obj("race"), gas));
    input->injectPointer(gas.x + gas.w * 0.5f, gas.y + gas.h * 0.5f, true);
    frames(2);
    EXPECT_FALSE(isActive("raceAssistance"));
    input->injectPointer(gas.x + gas.w * 0.5f, gas.y + gas.h * 0.5f, false);
    frames(1);
    // Lost on the roof: the game stands still, and the menu still speaks.
    roof().onTriggerEnter(ground());
    run(3.1f);
    ASSERT_TRUE(isActive("youLostMenu"));
    ASSERT_EQ(eng::Time::timeScale(), 0.0f);
    run(3.2f);
    EXPECT_EQ(said("40"), 1);  // "Tap the round arrow to try again!"
    eng::Time::setTimeScale(1.0f);
}

// --- The crash ----------------------------------------------------------------------------------

TEST_F(PoliceChaseTest, ThreeSecondsOnTheGroundStandTheGameStill) {
    handOver();
    roof().onTriggerEnter(ground());
    EXPECT_TRUE(manager->isDead);
    EXPECT_TRUE(roof().enter);
    run(2.9f);
    EXPECT_FALSE(isActive("youLostMenu"));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    run(0.2f);
    EXPECT_TRUE(isActive("youLostMenu"));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

// A car dropped on its roof: the roof area must still lie across the road line once the car rests on
// its body's top edge, or it leaves the road again (isDead cleared) before the three seconds are out.
TEST_F(PoliceChaseTest, ACarLyingOnItsRoofIsLost) {
    handOver();
    // Upside down, a little above the flat start of the road: it falls onto its roof.
    eng::GameObject& car = obj("policeCar");
    const eng::Vec3 at = car.transform().position();
    const eng::Vec3 centre{10.0f, policeScene::kStartGround + 2.5f, 0.0f};
    for (const char* name : {"WheelRear", "WheelFront"}) {
        const eng::Vec3 w = obj(name).transform().position();
        obj(name).transform().setPosition({centre.x - (w.x - at.x), centre.y - (w.y - at.y), 0});
    }
    car.transform().setPosition(centre);
    car.transform().setRotation(180.0f);
    run(1.5f);
    ASSERT_NEAR(std::fabs(car.transform().rotation()), 180.0f, 10.0f);  // it lies on its roof
    EXPECT_TRUE(roof().enter);
    EXPECT_TRUE(manager->isDead);
    run(2.5f);  // three seconds from the moment the roof met the road, while it fell
    EXPECT_TRUE(isActive("youLostMenu"));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST_F(PoliceChaseTest, BackOnTheWheelsWithinThreeSecondsIsNoCrash) {
    handOver();
    roof().onTriggerEnter(*obj("RoofTrigger").getComponent<eng::Collider>());  // not the ground
    EXPECT_FALSE(manager->isDead);
    roof().onTriggerEnter(ground());
    run(2.0f);
    roof().onTriggerExit(ground());
    EXPECT_FALSE(manager->isDead);
    EXPECT_FALSE(roof().enter);
    run(2.0f);
    EXPECT_FALSE(isActive("youLostMenu"));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    // Each touch waits its own three seconds; an earlier wait still looks at the flag when it ends.
    roof().onTriggerEnter(ground());
    run(1.0f);
    roof().onTriggerExit(ground());
    run(1.0f);
    roof().onTriggerEnter(ground());
    run(0.9f);
    EXPECT_FALSE(isActive("youLostMenu"));
    run(0.2f);
    EXPECT_TRUE(isActive("youLostMenu"));
}

// The crash stood the game still; each button of the lost menu sets time going again before it leaves
// through the loading scene (which would otherwise never get to its target).
TEST_F(PoliceChaseTest, TheLostMenuButtonsLeaveAtNormalSpeed) {
    struct Case {
        const char* button;
        int target;
    };
    for (Case c :
         {Case{"youLostMenu/re", scene::PoliceChase}, Case{"youLostMenu/HomeBtn", scene::MissionHub}}) {
        SCOPED_TRACE(c.button);
        openChase();
        handOver();
        roof().onTriggerEnter(ground());
        run(3.1f);
        ASSERT_TRUE(isActive("youLostMenu"));
        ASSERT_EQ(eng::Time::timeScale(), 0.0f);
        const int clicks = playedOn("effectSource2", "buttonClicked");
        tap(c.button);
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_EQ(gm().loading, c.target);
        EXPECT_EQ(playedOn("effectSource2", "buttonClicked"), clicks + 1);
        ASSERT_TRUE(runUntilScene(scene::Loading, 1.0f));
        ASSERT_TRUE(runUntilScene(c.target, 5.0f));
    }
}

// --- The tap lesson -----------------------------------------------------------------------------

TEST_F(PoliceChaseTest, EveryVisitStartsWithNoCatchesAndTheLesson) {
    for (int visit = 0; visit < 2; ++visit) {
        settings().setInt(keys::DinoTutorial, 1);
        settings().setInt(keys::firstKick, 1);
        gm().Count = 7;
        gm().isHit = true;
        openChase();
        EXPECT_EQ(stored(keys::DinoTutorial), 0);
        EXPECT_EQ(stored(keys::firstKick), 0);
        EXPECT_EQ(gm().Count, 0);
        EXPECT_FALSE(gm().isHit);
    }
}

TEST_F(PoliceChaseTest, TheLessonTapOnTheBigThief) {
    struct Case {
        const char* name;
        int key;      // DinoTutorial at the tap
        float shift;  // from the thief's centre, along x
        bool lesson;
    };
    const Case cases[] = {
        {"inside", 0, 0.0f, true},
        {"at the edge", 0, 1.3f, true},
        {"beside it", 0, 4.0f, false},
        {"after the lesson", 1, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openChase();
        handOver();
        ASSERT_TRUE(director->dino->activeSelf());
        EXPECT_TRUE(isActive("handAssistance"));
        settings().setInt(keys::DinoTutorial, c.key);
        const eng::Vec2 at = centreOf("dino");
        tapWorld({at.x + c.shift, at.y});
        run(0.6f);
        EXPECT_EQ(stored(keys::DinoTutorial), c.key);
        EXPECT_TRUE(director->dino->activeSelf());
        EXPECT_EQ(isActive("handAssistance"), !c.lesson);
        run(0.15f);
        EXPECT_EQ(stored(keys::DinoTutorial), c.lesson ? 1 : c.key);
        EXPECT_EQ(director->dino->activeSelf(), !c.lesson);
        EXPECT_EQ(isActive("speedoMeter"), c.lesson);
        EXPECT_FALSE(isActive("race"));
        run(0.45f);
        EXPECT_FALSE(isActive("race"));
        run(0.2f);
        EXPECT_EQ(isActive("race"), c.lesson);
        EXPECT_EQ(isActive("brake"), c.lesson);
        EXPECT_EQ(playedOn("effectSource", "tapDino"), c.lesson ? 1 : 0);
        played_.clear();
    }
}

// --- Catching -----------------------------------------------------------------------------------

TEST_F(PoliceChaseTest, ATapCatchesAThiefOnceAndItFliesIntoThePoliceCar) {
    lookAt("Thief_0/dino");
    gm().ForPause = true;
    tap("Thief_0/dino");
    EXPECT_EQ(gm().Count, 0);
    gm().ForPause = false;
    const eng::Vec2 at = centreOf("Thief_0/dino");
    tapWorld(at);
    EXPECT_EQ(gm().Count, 1);
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(playedOn("effectSource", "tapDino"), 1);
    auto* thief = obj("Thief_0").getComponent<DinoThiefRun>();
    EXPECT_TRUE(thief->Collided);
    EXPECT_FALSE(obj("Thief_0/dino").activeSelf());
    EXPECT_FALSE(obj("Thief_0/dino").getComponent<eng::Collider>()->enabled());
    EXPECT_EQ(thief->dinoCatch->transform().parent(), &obj("forCarDown").transform());
    EXPECT_TRUE(thief->dinoCatch->activeSelf());
    tapWorld(at);  // the same place again
    EXPECT_EQ(gm().Count, 1);
    EXPECT_EQ(playedOn("effectSource", "tapDino"), 1);
    run(1.75f);
    EXPECT_TRUE(isActive("carParticles"));
    EXPECT_TRUE(obj("forCarDown").getComponent<eng::Animator>()->isInState("policeCar"));
    EXPECT_EQ(playedOn("effectSource3", "dinoCarImp"), 1);
    EXPECT_FALSE(thief->dinoCatch->activeSelf());
    run(0.6f);
    EXPECT_FALSE(isActive("carParticles"));
    // Another thief marks the next card, whichever thief it is.
    lookAt("Thief_5/dino");
    tap("Thief_5/dino");
    EXPECT_EQ(gm().Count, 2);
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(5));
}

// The car bounces when the caught thief lands in it: 0.25 s, the rise (0.4 s), 0.2 s and the jump (0.5 s)
// after the tap, not at the end of the shrink that runs beside the jump.
TEST_F(PoliceChaseTest, TheCarBouncesWhenTheCaughtThiefLands) {
    lookAt("Thief_0/dino");
    tapWorld(centreOf("Thief_0/dino"));
    ASSERT_EQ(gm().Count, 1);
    auto& body = *obj("forCarDown").getComponent<eng::Animator>();
    float seconds = 2.0f * kDt;  // the tap went down two frames ago
    ASSERT_TRUE(runUntil(
        [&] {
            seconds += kDt;
            return body.isInState("policeCar");
        },
        3.0f));
    EXPECT_NEAR(seconds, 1.35f, 0.05f);
    EXPECT_EQ(playedOn("effectSource3", "dinoCarImp"), 1);
}

// Driven at full gas along the road, every free thief runs in front of the police car's bumper, never
// under or behind it, and its tap area (a finger's size around its picture) stays clear of both pedals;
// let go of the gas, the car stops and the thief in front waits there to be tapped.
TEST_F(PoliceChaseTest, ThievesRunInFrontOfTheCarClearOfThePedals) {
    handOver();
    director->forRaceOn();
    auto& car = *obj("policeCar").getComponent<CarController>();
    auto* renderer = engine().system<eng::Renderer>();
    eng::Rect pedals[2];
    ASSERT_TRUE(renderer->screenRect(obj("race"), pedals[0]));
    ASSERT_TRUE(renderer->screenRect(obj("brake"), pedals[1]));
    const auto overlaps = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // 48 dp: 100 pixels of a 1080-pixel-high screen.
    const float finger = 100.0f * eng::Camera::main()->pixelRect().h / 1080.0f;
    int inView = 0;
    for (int f = 0; f < static_cast<int>(32.0f / kDt); ++f) {
        car.Acceleration();
        frames(1);
        for (int i = 0; i < policeScene::kThieves; ++i) {
            eng::GameObject& dino = obj("Thief_" + std::to_string(i) + "/dino");
            const eng::Bounds b = dino.getComponent<eng::Collider>()->bounds();
            ASSERT_GT(b.min.x, policeX() + 2.2f) << "thief " << i << " at x " << policeX();
            eng::Rect area{}, picture{};
            if (!eng::Renderer::worldBoundsToScreen(b.min.x, b.min.y, b.max.x, b.max.y, area)) continue;
            if (area.x > eng::Camera::main()->pixelRect().w) continue;  // not in view yet
            ++inView;
            ASSERT_TRUE(renderer->screenRect(dino, picture));
            EXPECT_GE(std::min(area.w, area.h), finger) << i;
            EXPECT_TRUE(area.x <= picture.x && area.x + area.w >= picture.x + picture.w) << i;
            for (const eng::Rect& pedal : pedals)
                ASSERT_FALSE(overlaps(area, pedal)) << "thief " << i << " with the car at " << policeX();
        }
    }
    EXPECT_GT(inView, 0);
    EXPECT_GT(policeX(), 250.0f);
    // Let go: the car stops and the nearest thief is still in front of it, in view.
    for (int f = 0; f < static_cast<int>(4.0f / kDt); ++f) {
        car.GasBrakeRelease();
        frames(1);
    }
    int waiting = 0;
    for (int i = 0; i < policeScene::kThieves; ++i)
        waiting +=
            isActive("Thief_" + std::to_string(i) + "/dino") &&
                    obj("Thief_" + std::to_string(i) + "/dino").transform().position().x < policeX() + 8.0f
                ? 1
                : 0;
    EXPECT_GT(waiting, 0);
}

// A tap that misses a thief by a little is heard (a soft whoosh); a catch is heard as a catch only, and
// a tap far from every thief says nothing.
TEST_F(PoliceChaseTest, AMissedTapNearAThiefIsHeard) {
    lookAt("Thief_0/dino");
    const eng::Bounds b = obj("Thief_0/dino").getComponent<eng::Collider>()->bounds();
    struct Case {
        const char* what;
        eng::Vec2 at;
        int whoosh, catches;
    };
    const Case cases[] = {
        {"just right of it", {b.max.x + 0.6f, b.center().y}, 1, 0},
        {"just above it", {b.center().x, b.max.y + 0.6f}, 1, 0},
        {"far off", {b.max.x + 4.0f, b.max.y + 3.0f}, 0, 0},
        {"on it", b.center(), 0, 1},
        {"where it was, caught", b.center(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int whoosh = playedOn("effectSource", "missWhoosh");
        const int count = gm().Count;
        tapWorld(c.at);
        EXPECT_EQ(playedOn("effectSource", "missWhoosh") - whoosh, c.whoosh);
        EXPECT_EQ(gm().Count - count, c.catches);
    }
}

// A child with one finger on the gas who sees a thief come into view lets go after half a second and
// taps, a second after seeing it, where it saw the thief 0.3 s before; then drives on. Along the whole
// road that child catches ten or more.
TEST_F(PoliceChaseTest, AChildReactingInASecondCatchesTenOrMore) {
    handOver();
    director->forStopCarVelocity();
    director->forRaceOn();
    auto& car = *obj("policeCar").getComponent<CarController>();
    const auto inView = [](eng::GameObject& dino) {
        if (!dino.activeInHierarchy()) return false;
        const eng::Vec2 at = eng::Camera::main()->worldToScreen(
            {dino.transform().position().x, dino.transform().position().y});
        const eng::Rect view = eng::Camera::main()->pixelRect();
        return at.x > view.x && at.x < view.x + view.w && at.y > view.y && at.y < view.y + view.h;
    };
    int seenAt = -1;
    eng::Vec2 aim{};
    for (int f = 0; f < static_cast<int>(120.0f / kDt) && !manager->ended(); ++f) {
        eng::GameObject* next = nullptr;
        for (int i = 0; i < policeScene::kThieves && !next; ++i) {
            eng::GameObject& d = obj("Thief_" + std::to_string(i) + "/dino");
            if (inView(d)) next = &d;
        }
        if (!next) seenAt = -1;
        if (next && seenAt < 0) seenAt = f;
        const float since = seenAt < 0 ? 0.0f : static_cast<float>(f - seenAt) * kDt;
        if (since < 0.5f) {
            car.Acceleration();
        } else {
            car.GasBrakeRelease();
        }
        if (next && std::fabs(since - 0.7f) < kDt * 0.5f) {
            const eng::Vec3 p = next->transform().position();
            aim = {p.x, p.y};
        }
        if (next && std::fabs(since - 1.0f) < kDt * 0.5f) {
            tapWorld(aim);
            seenAt = -1;
            continue;
        }
        frames(1);
    }
    EXPECT_TRUE(manager->ended());
    EXPECT_GE(gm().Count, GameManager1::kCatchesToWin);
}

// Card k is marked on the k-th catch; catches past the last card mark nothing and break nothing.
TEST_F(PoliceChaseTest, CatchesMarkTheirCardsAndMoreCatchesThanCardsMarkNothing) {
    const int cards = static_cast<int>(director->dinoCards.size());
    ASSERT_EQ(cards, policeScene::kThieves + 1);
    for (int k = 1; k <= cards + 1; ++k) {
        SCOPED_TRACE(k);
        director->forDinoCount();
        EXPECT_EQ(gm().Count, k);
        for (int card = 1; card < cards; ++card) EXPECT_EQ(marked(card), card <= k) << card;
    }
    EXPECT_TRUE(obj("dinoCards_0/Boss").activeSelf());
    frames(2);
}

// Hops end where they started: a thief that hopped keeps walking on the road, not in the air.
TEST_F(PoliceChaseTest, ThievesLandFromEveryHopWhereTheyTookOff) {
    std::vector<eng::GameObject*> dinos;
    for (int i = 0; i < policeScene::kThieves; ++i)
        dinos.push_back(&obj("Thief_" + std::to_string(i) + "/dino"));
    int hopFrames = 0;
    float highestWalk = 0.0f;
    for (int f = 0; f < static_cast<int>(30.0f / kDt); ++f) {
        frames(1);
        for (eng::GameObject* d : dinos) {
            const float y = d->transform().localPosition().y;
            if (d->getComponent<eng::Animator>()->enabled()) {
                highestWalk = std::max(highestWalk, std::fabs(y));
            } else if (y > 1.0f) {
                ++hopFrames;
            }
        }
    }
    EXPECT_GT(hopFrames, 0);  // some thief hopped
    EXPECT_LT(highestWalk, 0.3f);
}

// --- The getaway car ----------------------------------------------------------------------------

// Caught up before its first stop, the getaway car gets one push and one stop, however long the cars
// stay close; the stop leaves it waiting at its place ahead.
TEST_F(PoliceChaseTest, BeforeTheFirstStopOnePushAndOneStop) {
    EXPECT_NEAR(chaseAt(6.5f), 0.0f, 0.2f);
    EXPECT_NEAR(chaseAt(5.0f), 20.0f, 0.2f);
    EXPECT_TRUE(director->isInvoking(&dinoControl::forStopCarVelocity));
    int pushes = 0;
    for (int f = 0; f < static_cast<int>(1.8f / kDt); ++f) pushes += chaseAt(5.0f) > 1.0f ? 1 : 0;
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(playedOn("effectSource2", "moneyExplodes"), 1);
    EXPECT_FALSE(director->check);
    run(0.3f);
    EXPECT_TRUE(director->check);
    EXPECT_TRUE(director->stop);
    EXPECT_FALSE(director->isInvoking(&dinoControl::forStopCarVelocity));
    EXPECT_EQ(playedOn("effectSource4", "6"), 1);
    const eng::Vec3 desti = obj("desti").transform().position();
    const eng::Vec3 car = obj("autoCar").transform().position();
    EXPECT_NEAR(car.x, desti.x, 0.1f);
    EXPECT_NEAR(car.y, desti.y, 0.1f);
    EXPECT_NEAR(getaway->velocity().x, 0.0f, 1e-3f);
    EXPECT_FALSE(obj("frontwheel").getComponent<eng::Animator>()->enabled());
}

// After the stop: two run-offs as the police car comes near, then two rams, then nothing more.
TEST_F(PoliceChaseTest, AfterTheStopTheGetawayRunsOffTwiceAndIsRammedTwice) {
    struct Step {
        float d;
        float push;  // 0: none
        bool ram;
    };
    const Step steps[] = {
        {25.0f, 0, false}, {11.0f, 0, false}, {19.5f, 15, false},  // first run-off
        {23.0f, 0, false}, {11.0f, 0, false}, {21.5f, 15, false},  // second run-off
        {11.0f, 0, false}, {9.5f, 14, true},                       // first ram
        {7.0f, 0, false},  {5.5f, 20, true},                       // last ram
        {5.5f, 0, false},  {3.0f, 0, false},  {15.0f, 0, false},
    };
    director->forStopCarVelocity();
    frames(1);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "d " << s.d << " after run " << director->Run << " second "
                                        << director->secondPushDone() << " end " << director->End);
        const int hits = playedOn("effectSource2", "carHit");
        const int money = playedOn("effectSource2", "moneyExplodes");
        EXPECT_NEAR(chaseAt(s.d), s.push, 0.2f);
        EXPECT_NEAR(director->diff, s.d, 0.1f);
        EXPECT_EQ(playedOn("effectSource2", "carHit"), hits + (s.ram ? 1 : 0));
        EXPECT_EQ(playedOn("effectSource2", "moneyExplodes"), money + (s.push > 0 ? 1 : 0));
    }
    EXPECT_TRUE(director->Run);
    EXPECT_TRUE(director->secondPushDone());
    EXPECT_TRUE(director->End);
    EXPECT_TRUE(director->lastPushDone());
    EXPECT_TRUE(obj("frontwheel").getComponent<eng::Animator>()->enabled());
}

// Driven at full gas from the getaway car's first stop, the police car catches up with it through both
// run-offs and rams it twice well before the road mark; the getaway car is never far ahead.
TEST_F(PoliceChaseTest, AtFullGasThePoliceCarRamsTheGetawayBeforeTheEnd) {
    handOver();
    director->forStopCarVelocity();
    director->forRaceOn();
    auto& car = *obj("policeCar").getComponent<CarController>();
    float farthest = 0.0f, lastRamAt = 0.0f;
    for (int f = 0; f < static_cast<int>(60.0f / kDt) && !gm().isHit && !director->lastPushDone(); ++f) {
        car.Acceleration();
        frames(1);
        if (director->Run) farthest = std::max(farthest, director->diff);
        lastRamAt = policeX();
    }
    EXPECT_TRUE(director->Run);
    EXPECT_TRUE(director->secondPushDone());
    EXPECT_TRUE(director->End);
    ASSERT_TRUE(director->lastPushDone());
    EXPECT_LT(lastRamAt, GameManager1::kPushesEnd - 100.0f);
    EXPECT_LT(farthest, 30.0f);
    // Rammed the last time, it speeds off to the barrier and waits there.
    for (int f = 0; f < static_cast<int>(30.0f / kDt) && !gm().isHit; ++f) {
        car.Acceleration();
        frames(1);
    }
    EXPECT_NEAR(obj("autoCar").transform().position().x, policeScene::kBarrierX - 2.4f, 1.0f);
}

// Past the road mark no push comes, at whatever point of the chase the car is.
TEST_F(PoliceChaseTest, NoPushPastTheRoadMark) {
    const float chain[] = {19.5f, 21.5f, 9.5f};
    for (int done = 0; done <= 3; ++done) {
        SCOPED_TRACE(testing::Message() << done << " pushes before the mark");
        openChase();
        handOver();
        director->forStopCarVelocity();
        frames(1);
        for (int k = 0; k < done; ++k) {
            if (k == 1) {
                ASSERT_NEAR(chaseAt(23.0f), 0.0f, 0.2f);  // out of reach between the run-offs
            }
            ASSERT_GT(chaseAt(chain[k]), 1.0f);
        }
        driveTo(GameManager1::kPushesEnd + 0.5f);
        ASSERT_TRUE(gm().isHit);
        const int money = playedOn("effectSource2", "moneyExplodes");
        for (float d : {19.5f, 21.5f, 9.5f, 5.5f, 3.0f}) EXPECT_NEAR(chaseAt(d), 0.0f, 0.2f) << d;
        EXPECT_EQ(playedOn("effectSource2", "moneyExplodes"), money);
        EXPECT_FALSE(director->lastPushDone());
    }
}

}  // namespace
