/*
 * Checks the process-wide game record through its text lookup by field name and through direct
 * member access. A table pairs each name with the text expected on a fresh launch, and the tests
 * compare it with a reset record, then write fields and read them back. The record outlives a
 * single test, so the tests that read defaults or text reset it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_manager.h"
#include "game/core/scene_index.h"

namespace {

struct Field {
    const char* name;
    const char* fresh;  // text of the value on a fresh launch
};

// All fifty fields in declaration order; only LevelChoosed and direction start away from 0 / false.
const Field kFields[] = {
    {"ForUI", "false"},
    {"ForPause", "false"},
    {"ForEscape", "false"},
    {"Tutorial", "false"},
    {"Started", "false"},
    {"Working", "false"},
    {"carDrive", "false"},
    {"loadScene", "0"},
    {"loading", "0"},
    {"ads", "0"},
    {"CarChoosed", "0"},
    {"LevelChoosed", "3"},
    {"Firetruck", "0"},
    {"direction", "1"},
    {"BG", "0"},
    {"ForRain", "0"},
    {"ForTutorial", "false"},
    {"isClicked", "false"},
    {"forBrakeDown", "false"},
    {"forGasUp", "false"},
    {"CutScene", "false"},
    {"CutSceneStart", "false"},
    {"forPolice", "false"},
    {"Count", "0"},
    {"forBank", "false"},
    {"forJew", "false"},
    {"forFire", "false"},
    {"office", "false"},
    {"home", "false"},
    {"forPoliceSelect", "false"},
    {"forTruckSelect", "false"},
    {"forboatSelect", "false"},
    {"forHeliSelect", "false"},
    {"racePress", "false"},
    {"indiControl", "false"},
    {"stopCar", "false"},
    {"levelControl", "0"},
    {"boatlevel", "0"},
    {"eco", "0"},
    {"forBoat", "0"},
    {"forHelli", "0"},
    {"forLoadHeli", "0"},
    {"controlhandle", "false"},
    {"manageHouse", "false"},
    {"manageAds", "0"},
    {"vehicleSelected", "0"},
    {"forBoatLoad", "false"},
    {"forFifa", "false"},
    {"vehicleControl", "false"},
    {"isHit", "false"},
};
// Compilation stops when the table and the record's field count differ. Only the number is
// compared: a row entered twice in place of another would still pass.
static_assert(std::size(kFields) == GameManager::kFieldCount);

TEST(GameManager, EveryFieldStartsAtItsDefaultAndReadsByName) {
    GameManager::resetForTests();
    const GameManager& gm = GameManager::Instance();
    for (const Field& f : kFields) {
        auto text = gm.fieldText(f.name);
        // Ends the test at the first unknown name, since the next line dereferences the optional.
        ASSERT_TRUE(text.has_value()) << f.name;
        EXPECT_EQ(*text, f.fresh) << f.name;
    }
}

TEST(GameManager, FieldTextFollowsWritesAndRefusesUnknownNames) {
    GameManager::resetForTests();
    GameManager& gm = GameManager::Instance();
    gm.ForPause = true;
    gm.loading = scene::VehicleAssembly;
    gm.ads = -2;
    // A quarter is exact in binary, so its text has no rounding digits.
    gm.direction = 0.25f;
    gm.isHit = true;
    // Comparing the optional itself means a missing field fails the check instead of being
    // dereferenced.
    EXPECT_EQ(gm.fieldText("ForPause"), "true");
    EXPECT_EQ(gm.fieldText("loading"), "15");
    EXPECT_EQ(gm.fieldText("ads"), "-2");
    EXPECT_EQ(gm.fieldText("direction"), "0.25");
    EXPECT_EQ(gm.fieldText("isHit"), "true");
    // Names are case-sensitive and exact.
    for (const char* bad : {"forpause", "Loading", "", "instance", "ForPause "}) {
        EXPECT_FALSE(gm.fieldText(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(GameManager, OneRecordForTheProcessAndResetRestoresTheDefaults) {
    GameManager& a = GameManager::Instance();
    a.eco = 2;
    // The default here is 3, so a reset that merely zeroed the fields would be caught below.
    a.LevelChoosed = 7;
    EXPECT_EQ(&GameManager::Instance(), &a);
    EXPECT_EQ(GameManager::Instance().eco, 2);
    GameManager::resetForTests();
    // The reset works in place: references taken earlier stay valid and see the defaults.
    EXPECT_EQ(&GameManager::Instance(), &a);
    EXPECT_EQ(a.eco, 0);
    EXPECT_EQ(a.LevelChoosed, 3);
    EXPECT_FLOAT_EQ(a.direction, 1.0f);
}

}  // namespace
