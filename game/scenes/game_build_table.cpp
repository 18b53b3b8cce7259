#include "game/scenes/game_build_table.h"

#include "game/scenes/scene_builders.h"

eng::BuildTable gameBuildTable() {
    eng::BuildTable t;
    auto standIn = [&t](int index, const char* name, const char* title, int back) {
        t.add(index, name, [title, back](eng::Scene& s) { buildStandIn(s, title, back); });
    };
    standIn(0, "MainMenu", "Rescue Squad", 0);
    standIn(1, "VehicleSelection", "Pick a vehicle", 0);
    standIn(2, "PoliceChase", "Police chase", 5);
    standIn(3, "CatchResults", "Catch results", 5);
    t.add(4, "Showcase", buildShowcase);
    standIn(5, "MissionHub", "Missions", 1);
    standIn(6, "FireTruckMission", "Fire truck mission", 5);
    standIn(7, "Loading", "Loading", 0);
    standIn(8, "LevelGrids", "Level grids", 0);
    standIn(9, "BoatAccident", "Boat accident", 5);
    standIn(10, "PonyRescue", "Pony rescue", 5);
    standIn(11, "PollutedSea", "Polluted sea", 5);
    standIn(12, "OceanCleaning", "Ocean cleaning", 5);
    standIn(13, "RubbishSorting", "Rubbish sorting", 5);
    standIn(14, "HelicopterMission", "Helicopter mission", 5);
    standIn(15, "VehicleAssembly", "Build your vehicle", 1);
    standIn(16, "VehicleWash", "Vehicle wash", 5);
    standIn(17, "StadiumRescue", "Big stadium rescue", 1);
    standIn(18, "ModeSelection", "Choose how to play", 0);
    return t;
}
