/*
 * Drives the gameplay choice and the car and level grids through their buttons, then checks the
 * shared game state, object visibility and scale, and the scene reached. The grid tests go through
 * one helper that stores the unlock keys and the chosen car before it opens the scene, since what
 * is shown depends on them. Time is advanced by hand, so each check holds for a given moment of an
 * animation or delay.
 */
#include "game/core/stored_keys.h"
#include "tests/game/spine/game_fixture.h"

namespace {

using GameplaySelectionTest = gt::GameTest;

TEST_F(GameplaySelectionTest, EachChoiceSetsUpItsPathAndASecondTapDoesNothing) {
    struct Case {
        int x;
        const char* other;
    };
    for (Case c : {Case{1, "selection_17"}, Case{17, "selection_1"}}) {
        SCOPED_TRACE(c.x);
        // Starts opposite to the value expected after the click (true for 1, false for 17), so a
        // choice that leaves it alone fails.
        gm().forFifa = c.x == 1;
        // A car other than 0 shows the difference: choice 17 resets it to 0, choice 1 keeps the 3.
        gm().CarChoosed = 3;
        gm().vehicleControl = true;
        open(scene::ModeSelection);
        played_.clear();
        // Both in one frame: the second press comes before the scene can change.
        obj("selection_" + std::to_string(c.x)).getComponent<eng::UiButton>()->click();
        obj(c.other).getComponent<eng::UiButton>()->click();
        frames(1);
        EXPECT_EQ(gm().loading, c.x);
        EXPECT_EQ(gm().forFifa, c.x == 17);
        EXPECT_EQ(gm().CarChoosed, c.x == 17 ? 0 : 3);
        EXPECT_EQ(gm().vehicleControl, c.x == 1);
        // One sound for two presses: the second is ignored whole, not just its scene change.
        EXPECT_EQ(playedOn("effectSource", "buttonClick"), 1);
        EXPECT_EQ(sceneIndex(), scene::Loading);
        EXPECT_TRUE(runUntilScene(c.x, 3.2f));
    }
}

// Scene 8: the car grid over the level grid, keyed by stored keys.
class LevelGridsTest : public gt::GameTest {
  protected:
    void openGrids(int car) {
        settings().set(keys::A1, 1);
        settings().set(keys::lockOpen, 1);
        gm().CarChoosed = car;
        open(scene::LevelGrids);
    }
    float scaleOf(const char* name) { return obj(name).transform().localScale().x; }
};

TEST_F(LevelGridsTest, ItemsShowTheLookOfTheirKey) {
    openGrids(0);
    struct Look {
        const char* item;  // the CheckUnlock object's path
        const char* select;
        bool open;
    };
    // openGrids stores only A1 and lockOpen, so the three items ending in those names are open and
    // the rest locked.
    const Look looks[] = {
        {"FireTruck/A1", "FireTruck/Selected_0", true},
        {"PoliceCar/PoliceCarUnlock", "PoliceCar/Selected_1", false},
        {"Boat/lockOpen", "Boat/Selected_2", true},
        {"Helicopter/HeliUnlock", "Helicopter/Selected_3", false},
        {"Level_0/A1", "Buttons_FireTruck/Selected_0", true},
        {"Level_1/HouseComplete", "Buttons_FireTruck/Selected_1", false},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.item);
        eng::GameObject& look = obj(l.item);
        // Child order matters: child 0 is the open look, child 1 the locked one, and exactly one
        // is active.
        EXPECT_EQ(look.transform().child(0).gameObject().activeSelf(), l.open);
        EXPECT_EQ(look.transform().child(1).gameObject().activeSelf(), !l.open);
        EXPECT_EQ(obj(l.select).activeSelf(), l.open);
    }
    // Unlocked items wobble; locked ones stand still.
    run(0.3f);
    EXPECT_NE(obj("FireTruck").transform().rotation(), 0.0f);
    EXPECT_EQ(obj("PoliceCar").transform().rotation(), 0.0f);
}

TEST_F(LevelGridsTest, ACarTapPulsesToRestRecordsItOnceAndPointsNextAtTheChase) {
    openGrids(0);
    EXPECT_EQ(gm().loading, scene::PoliceChase);
    tap("FireTruck/Selected_0");
    run(0.3f);
    EXPECT_GT(scaleOf("FireTruck"), 1.25f);
    // Tapped while the first car still pulses: the choice stays 0 and Boat keeps scale 1.
    tap("Boat/Selected_2");
    run(1.0f);
    EXPECT_EQ(gm().CarChoosed, 0);
    EXPECT_NEAR(scaleOf("FireTruck"), 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(scaleOf("Boat"), 1.0f);

    EXPECT_TRUE(isActive("next_btn"));
    tap("next_btn");
    // The scene changes between 0.1 and 0.2 s after the tap, not at once.
    run(0.1f);
    EXPECT_EQ(sceneIndex(), scene::LevelGrids);
    run(0.1f);
    EXPECT_EQ(sceneIndex(), scene::PoliceChase);
}

TEST_F(LevelGridsTest, TheLevelGridOfTheChosenCarOnly) {
    const char* cars[] = {"FireTruck", "PoliceCar", "Boat", "Helicopter"};
    for (int car = 0; car < 4; ++car) {
        SCOPED_TRACE(car);
        openGrids(car);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(obj(std::string("Levels_") + cars[c]).activeSelf(), c == car);
            EXPECT_EQ(obj(std::string("Buttons_") + cars[c]).activeSelf(), c == car);
        }
    }
    openGrids(2);
    tap("Buttons_Boat/Selected_4");
    // A repeated tap must not enlarge the level further: it rests at 1.1.
    tap("Buttons_Boat/Selected_4");
    run(1.0f);
    EXPECT_EQ(gm().LevelChoosed, 4);
    EXPECT_NEAR(scaleOf("Level_4"), 1.1f, 1e-4f);
    // The car grid is a choice of its own.
    EXPECT_EQ(gm().CarChoosed, 2);
}

}  // namespace
