/*
 * Plays the vehicle wash in the engine, from hits on one spot up to the scene that follows the
 * wash. The tests reach everything through the Washing script on the main camera: foam hits and
 * brush contacts finish a Washcol spot and raise the director's counter, one finished spot leads
 * to the end of a stage, and a counter in GameManager picks the next scene. That choice is also
 * checked alone, and so is the refusal of a wash with a broken reference. GameManager is shared
 * state, so tests set its counters after opening the wash or resetting it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/wiring.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "game/core/vehicles.h"
#include "game/scenes/scene_builders.h"
#include "game/workshop/fuel_drag.h"
#include "game/workshop/temp_parti_col.h"
#include "game/workshop/washcol.h"
#include "game/workshop/washing.h"
#include "workshop_fixture.h"

namespace {

class WashTest : public WorkshopFixture {
  protected:
    // The wash is already open when vehicleSelected is written, so it is loaded again to start
    // with the chosen vehicle. applyPending() completes the reload before the caller looks up any
    // object.
    void openWash(int vehicle) {
        open(buildVehicleWash);
        GameManager::Instance().vehicleSelected = vehicle;
        engine->scenes().reloadActive();
        engine->scenes().applyPending();
    }
    Washing& director() { return *eng::Camera::main()->gameObject().getComponent<Washing>(); }
    // The index comes from vehicles::of rather than the raw number, so a selection such as 7 still
    // lands on an entry of truckp. The spots are the children of that entry's first child, so the
    // helpers depend on the child order of the built scene.
    eng::GameObject& spots() {
        return director()
            .truckp[static_cast<size_t>(vehicles::of(GameManager::Instance().vehicleSelected))]
            ->transform()
            .child(0)
            .gameObject();
    }
    Washcol& spot(int i) { return *spots().transform().child(i).gameObject().getComponent<Washcol>(); }
    // Judges a spot by its first item alone; items must not be empty.
    float alpha(Washcol& w) { return w.items.front()->color().a; }
    // The brush's contact object entering a spot's trigger.
    void brushOver(Washcol& w) {
        // The trigger is called directly instead of moving the brush, so one call is exactly one
        // entry.
        eng::GameObject& contact = director().Brusher->transform().find("Brushcol")->gameObject();
        w.onTriggerEnter(*contact.getComponent<eng::Collider>());
    }
};

// The first two hits add 0.6 each, so alpha goes 0, 0.6, 1.2 and is not clamped at 1. The third
// marks the spot, changes its layer and counts it; the fourth must not count it twice.
TEST_F(WashTest, FoamBuildsUpInTwoHitsAndCountsAtTheThird) {
    openWash(0);
    run(0.1f);
    Washcol& w = spot(2);
    EXPECT_FLOAT_EQ(alpha(w), 0.0f);
    w.OnColliding();
    EXPECT_FLOAT_EQ(alpha(w), 0.6f);
    w.OnColliding();
    EXPECT_FLOAT_EQ(alpha(w), 1.2f);
    EXPECT_EQ(director().counter, 0);
    w.OnColliding();
    EXPECT_TRUE(w.IsSpraying);
    EXPECT_EQ(w.gameObject().layer(), Washcol::kFoamedLayer);
    EXPECT_EQ(director().counter, 1);
    w.OnColliding();
    EXPECT_EQ(director().counter, 1) << "a foamed spot takes no more foam";
    EXPECT_FLOAT_EQ(alpha(w), 1.2f);
}

TEST_F(WashTest, BrushFadesAtTheFirstEntryAndCountsAtTheSecond) {
    openWash(0);
    run(0.1f);
    Washcol& w = spot(0);
    // Brings the spot to full alpha without foam hits, so the counter is still 0 when the brushing
    // starts.
    w.SetAllOn();
    EXPECT_TRUE(w.gameObject().getComponent<eng::Collider>()->isTrigger());
    // Something other than the brush's contact object changes nothing.
    w.onTriggerEnter(*director().foamer->getComponent<eng::Collider>());
    EXPECT_FLOAT_EQ(alpha(w), 1.0f);
    brushOver(w);
    EXPECT_FLOAT_EQ(alpha(w), 0.01f);
    EXPECT_FALSE(w.Isbrushing);
    EXPECT_EQ(director().counter, 0);
    brushOver(w);
    EXPECT_TRUE(w.Isbrushing);
    EXPECT_FLOAT_EQ(alpha(w), 0.0f);
    EXPECT_EQ(director().counter, 1);
    brushOver(w);
    EXPECT_EQ(director().counter, 1);

    Washcol& stubborn = spot(1);
    stubborn.SetAllOn();
    // With Isdirt set, an entry that would otherwise take alpha from 1 to 0.01 leaves it at 1.
    stubborn.Isdirt = true;
    brushOver(stubborn);
    EXPECT_FLOAT_EQ(alpha(stubborn), 1.0f);
}

// One spot foamed, one brushed: both stages end on their own, the vehicle leaves, and the wash opens
// the scene the counters ask for (here the vehicle's second mission: vehicle selection). A number no
// vehicle selection gives (7) washes the helicopter, as the assembly and the mission took it.
class WashStagesTest : public WashTest, public ::testing::WithParamInterface<int> {};

TEST_P(WashStagesTest, BothStagesEndFiveSecondsAfterOneTreatedSpot) {
    const int v = GetParam();
    openWash(v);
    GameManager& gm = GameManager::Instance();
    // These values lead to vehicle selection whichever counter is read, so one set of expectations
    // fits all the vehicle parameters.
    gm.levelControl = 2;
    gm.eco = 2;
    gm.forBoatLoad = true;
    gm.forLoadHeli = 2;
    // Waits at most 600 frames, or 10 s, so a sprayer that never arrives fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 600 && !director().foamer->getComponent<eng::Collider>()->enabled(); ++i)
        run(1.0f / 60.0f);
    ASSERT_TRUE(director().foamer->getComponent<eng::Collider>()->enabled()) << "the sprayer has arrived";
    FuelDrag& sprayer = *director().foamer->getComponent<FuelDrag>();
    // Three hits finish one spot and start the wait; the checks at 4.9 s and 5.1 s bracket its
    // five seconds.
    for (int i = 0; i < 3; ++i) spot(3).OnColliding();
    run(4.9f);
    EXPECT_FALSE(sprayer.placed);
    run(0.2f);
    EXPECT_TRUE(sprayer.placed);
    // The end of the stage also finishes the untouched spots and leaves every alpha at 1, even on
    // spot 3, which was foamed by hits.
    for (int i = 0; i < director().target; ++i) {
        EXPECT_TRUE(spot(i).IsSpraying) << i;
        EXPECT_FLOAT_EQ(alpha(spot(i)), 1.0f) << i;
    }
    run(2.1f);  // the sprayer goes down, the brush comes in
    FuelDrag& brush = *director().Brusher->getComponent<FuelDrag>();
    EXPECT_TRUE(director().Brusher->getComponent<eng::Collider>()->enabled());
    EXPECT_TRUE(brush.indi1->activeSelf());
    brushOver(spot(4));
    brushOver(spot(4));
    run(4.9f);
    EXPECT_FALSE(brush.placed);
    run(0.2f);
    EXPECT_TRUE(brush.placed);
    for (int i = 0; i < director().target; ++i) EXPECT_FLOAT_EQ(alpha(spot(i)), 0.0f) << i;
    for (int i = 0; i < 60 * 15 && activeScene() == 0; ++i) run(1.0f / 60.0f);
    EXPECT_EQ(activeScene(), 7);
    EXPECT_EQ(gm.loading, ::scene::VehicleSelection);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, WashStagesTest, ::testing::Values(0, 1, 2, 3, 7));

TEST_F(WashTest, ToolsIgnoreTouchesAndHoldTheirHintTimersWhilePaused) {
    openWash(0);
    run(4.3f);
    eng::GameObject& foamer = *director().foamer;
    FuelDrag& d = *foamer.getComponent<FuelDrag>();
    const eng::Vec3 home = foamer.transform().position();
    // The first call presses on the resting tool; the second, still pressed, drags it to the
    // origin.
    pointer(home, true);
    pointer({0, 0, 0}, true);
    EXPECT_NEAR(foamer.transform().position().x, 0.0f, 0.05f) << "follows the finger";
    pointer({0, 0, 0}, false);
    EXPECT_EQ(foamer.transform().position(), home) << "jumps home at once";
    EXPECT_TRUE(d.IsUp);
    GameManager::Instance().ForPause = true;
    // The 4 s run is longer than the 3 s hint delay, so a timer still running under ForPause would
    // show in time2.
    const float t = d.time2;
    run(4.0f);
    EXPECT_FLOAT_EQ(d.time2, t);
    pointer(home, true);
    pointer({0, 0, 0}, true);
    EXPECT_EQ(foamer.transform().position(), home);
    pointer({0, 0, 0}, false);
    GameManager::Instance().ForPause = false;
    run(3.1f);
    EXPECT_TRUE(d.indi1->activeSelf()) << "the hand comes back 3 s after the release";
}

// A row holds the counters before the call, the expected destination and the counters after it. In
// {1, 2, 2, 1, false, 1, 2, 0, 1}, vehicle 1 has eco 2, so it goes to scene 1 and only eco drops
// to 0.
struct ToloadCase {
    int vehicle;
    int levelControl, eco, forLoadHeli;
    bool forBoatLoad;
    int scene;
    int levelControlAfter, ecoAfter, forLoadHeliAfter;
};

class ToloadTest : public WashTest, public ::testing::WithParamInterface<ToloadCase> {};

TEST_P(ToloadTest, OpensTheHubOrVehicleSelectionAndResetsTheCounter) {
    const ToloadCase c = GetParam();
    openWash(c.vehicle);
    GameManager& gm = GameManager::Instance();
    gm.levelControl = c.levelControl;
    gm.eco = c.eco;
    gm.forLoadHeli = c.forLoadHeli;
    gm.forBoatLoad = c.forBoatLoad;
    director().Toload();
    run(2.1f);
    // Scene 7 becomes active for both destinations, so only gm.loading tells them apart.
    EXPECT_EQ(gm.loading, c.scene);
    EXPECT_EQ(activeScene(), 7);
    EXPECT_EQ(gm.levelControl, c.levelControlAfter);
    EXPECT_EQ(gm.eco, c.ecoAfter);
    EXPECT_EQ(gm.forLoadHeli, c.forLoadHeliAfter);
}

// Rows that lead to scene 5 leave the three counters unchanged. Rows that lead to scene 1 clear
// the vehicle's own counter; for the boat they clear eco and forLoadHeli, so 0, 2, 1 becomes 0, 0,
// 0.
INSTANTIATE_TEST_SUITE_P(
    Counters, ToloadTest,
    ::testing::Values(ToloadCase{0, 1, 0, 0, false, 5, 1, 0, 0}, ToloadCase{0, 2, 1, 0, false, 1, 0, 1, 0},
                      ToloadCase{1, 0, 1, 0, false, 5, 0, 1, 0}, ToloadCase{1, 2, 2, 1, false, 1, 2, 0, 1},
                      // The boat's scenes raised eco: the ocean cleaning's wash clears it with forLoadHeli.
                      ToloadCase{2, 0, 1, 0, false, 5, 0, 1, 0}, ToloadCase{2, 0, 2, 1, true, 1, 0, 0, 0},
                      ToloadCase{3, 0, 0, 1, false, 5, 0, 0, 1}, ToloadCase{3, 0, 1, 2, false, 1, 0, 1, 0},
                      // Counters the missions never leave: the wash still finds a way on.
                      ToloadCase{0, 0, 0, 0, false, 5, 0, 0, 0}, ToloadCase{1, 0, 3, 0, false, 1, 0, 0, 0},
                      ToloadCase{0, -1, 0, 0, false, 5, -1, 0, 0},
                      ToloadCase{3, 0, 0, 7, false, 1, 0, 0, 0}));

// Every value of a vehicle's own counter leads to the hub or to vehicle selection, and only that
// vehicle's counter decides: the other counters are set to lead the other way.
struct NextSceneCase {
    int vehicle;
    int counter;  // the boat: forBoatLoad when non-zero
    int scene;
};

class NextSceneTest : public ::testing::TestWithParam<NextSceneCase> {
  protected:
    // The singleton outlives the test, so its counters are cleared before another test can read
    // them.
    void TearDown() override { GameManager::resetForTests(); }
};

TEST_P(NextSceneTest, OwnCounterAloneChoosesTheHubOrVehicleSelection) {
    const NextSceneCase c = GetParam();
    GameManager::resetForTests();
    GameManager& gm = GameManager::Instance();
    // The other counters get 2 when 5 is expected and 0 when 1 is expected. Row {1, 2, 1} runs
    // with eco 2 and the rest 0 or false, so reading a wrong counter would give 5.
    const int other = c.scene == 5 ? 2 : 0;
    gm.levelControl = c.vehicle == 0 ? c.counter : other;
    gm.eco = c.vehicle == 1 ? c.counter : other;
    gm.forBoatLoad = c.vehicle == Washing::kBoat ? c.counter != 0 : other != 0;
    gm.forLoadHeli = c.vehicle == Washing::kHelicopter ? c.counter : other;
    EXPECT_EQ(Washing::nextSceneFor(c.vehicle), c.scene);
}

// The numeric counters turn at 2: 1 and below, negatives included, give 5, and 2 and above give 1.
// The boat has only a flag, so two rows cover it.
INSTANTIATE_TEST_SUITE_P(
    Counters, NextSceneTest,
    ::testing::Values(NextSceneCase{0, -3, 5}, NextSceneCase{0, 0, 5}, NextSceneCase{0, 1, 5},
                      NextSceneCase{0, 2, 1}, NextSceneCase{0, 9, 1}, NextSceneCase{1, -1, 5},
                      NextSceneCase{1, 1, 5}, NextSceneCase{1, 2, 1}, NextSceneCase{1, 4, 1},
                      NextSceneCase{2, 0, 5}, NextSceneCase{2, 1, 1}, NextSceneCase{3, 0, 5},
                      NextSceneCase{3, 1, 5}, NextSceneCase{3, 2, 1}, NextSceneCase{3, 3, 1}));

// A wash built with a piece missing is refused when it is built, naming the script and the field.
struct BrokenWashCase {
    const char* what;
    std::function<void(eng::Scene&)> breakIt;
    const char* script;
    const char* field;
};

class BrokenWashTest : public WorkshopFixture, public ::testing::WithParamInterface<BrokenWashCase> {};

// Searches the scene it is handed, because the cases call it while that scene is still being
// built.
Washing& washingOf(eng::Scene& s) {
    return *s.find("Main Camera")->getComponent<Washing>();
}

TEST_P(BrokenWashTest, IsRefusedNamingTheScriptAndTheField) {
    const BrokenWashCase& c = GetParam();
    std::string message;
    try {
        // The piece is broken inside the builder, after the wash is complete and before open()
        // returns, so the wiring check meets exactly one fault. If nothing is thrown, message
        // stays empty and both searches below fail.
        open([&c](eng::Scene& s) {
            buildVehicleWash(s);
            c.breakIt(s);
        });
    } catch (const eng::WiringError& e) {
        message = e.what();
    }
    EXPECT_NE(message.find(std::string(c.script) + " on"), std::string::npos) << message;
    // The leading space stops a longer word that merely ends in the field's name from matching.
    EXPECT_NE(message.find(std::string(" ") + c.field), std::string::npos) << message;
}

// The heliFan row points at an existing object that has no TweenPreset, so the reference is set
// and only the component is missing. The other rows clear a reference or shorten a list.
INSTANTIATE_TEST_SUITE_P(
    Pieces, BrokenWashTest,
    ::testing::Values(
        BrokenWashCase{"no sprayer", [](eng::Scene& s) { washingOf(s).foamer = nullptr; }, "Washing",
                       "foamer"},
        BrokenWashCase{"three vehicles", [](eng::Scene& s) { washingOf(s).truckp.pop_back(); }, "Washing",
                       "truckp"},
        BrokenWashCase{"a mud overlay unset", [](eng::Scene& s) { washingOf(s).dirt[1] = nullptr; },
                       "Washing", "dirt"},
        BrokenWashCase{"a rotor without its animation",
                       [](eng::Scene& s) { washingOf(s).heliFan = washingOf(s).normalBg; }, "Washing",
                       "heliFan/TweenPreset"},
        BrokenWashCase{"the brush without its hand",
                       [](eng::Scene& s) { s.find("Brush")->getComponent<FuelDrag>()->indi1 = nullptr; },
                       "FuelDrag", "indi1"},
        BrokenWashCase{
            "the foam without its splash",
            [](eng::Scene& s) { s.find("foamer/foam")->getComponent<TempPartiCol>()->OnCol = nullptr; },
            "TempPartiCol", "OnCol"}),
    [](const ::testing::TestParamInfo<BrokenWashCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "no sprayer"
        // becomes "no_sprayer".
        std::string name = info.param.what;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

}  // namespace
