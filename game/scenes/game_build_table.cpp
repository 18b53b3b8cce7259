#include "game/scenes/game_build_table.h"

#include "game/scenes/scene_builders.h"

eng::BuildTable gameBuildTable() {
    eng::BuildTable t;
    auto standIn = [&t](int index, const char* name, const char* title, int back) {
        t.add(index, name, [title, back](eng::Scene& s) { buildStandIn(s, title, back); });
    };
    t.add(0, "MainMenu", buildMainMenu);
    t.add(1, "VehicleSelection", buildVehicleSelection);
    t.add(2, "PoliceChase", buildPoliceChase);
    t.add(3, "CatchResults", buildCatchResults);
    t.add(4, "Showcase", buildShowcase);
    t.add(5, "MissionHub", buildMissionHub);
    t.add(6, "FireTruckMission", buildFireTruckMission);
    t.add(7, "Loading", buildLoading);
    t.add(8, "LevelGrids", buildLevelGrids);
    standIn(9, "BoatAccident", "Boat accident", 5);
    standIn(10, "PonyRescue", "Pony rescue", 5);
    standIn(11, "PollutedSea", "Polluted sea", 5);
    standIn(12, "OceanCleaning", "Ocean cleaning", 5);
    standIn(13, "RubbishSorting", "Rubbish sorting", 5);
    t.add(14, "HelicopterMission", buildHeliMission);
    t.add(15, "VehicleAssembly", buildVehicleAssembly);
    t.add(16, "VehicleWash", buildVehicleWash);
    t.add(17, "StadiumRescue", buildStadiumRescue);
    t.add(18, "ModeSelection", buildGameplaySelection);
    return t;
}
