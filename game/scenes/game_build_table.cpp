/*
 * Pairs build indexes and names with the functions that fill the scenes, in a table made afresh on
 * each call. Scripts refer to scenes by bare number, as the choice cards do with 1 and 17, so
 * renumbering an entry here means changing those callers as well.
 */
#include "game/scenes/game_build_table.h"

#include "game/scenes/scene_builders.h"

eng::BuildTable gameBuildTable() {
    eng::BuildTable t;
    t.add(0, "MainMenu", buildMainMenu);
    t.add(1, "VehicleSelection", buildVehicleSelection);
    t.add(2, "PoliceChase", buildPoliceChase);
    t.add(3, "CatchResults", buildCatchResults);
    t.add(4, "Showcase", buildShowcase);
    t.add(5, "MissionHub", buildMissionHub);
    t.add(6, "FireTruckMission", buildFireTruckMission);
    t.add(7, "Loading", buildLoading);
    t.add(8, "LevelGrids", buildLevelGrids);
    t.add(9, "BoatAccident", buildBoatAccident);
    t.add(10, "PonyRescue", buildPonyRescue);
    t.add(11, "PollutedSea", buildPollutedSea);
    t.add(12, "OceanCleaning", buildOceanCleaning);
    t.add(13, "RubbishSorting", buildRubbishSorting);
    t.add(14, "HelicopterMission", buildHeliMission);
    t.add(15, "VehicleAssembly", buildVehicleAssembly);
    t.add(16, "VehicleWash", buildVehicleWash);
    t.add(17, "StadiumRescue", buildStadiumRescue);
    t.add(18, "ModeSelection", buildGameplaySelection);
    return t;
}
