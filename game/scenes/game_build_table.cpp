/*
 * Builds the engine's table of scenes, pairing each scene index with its name and the function
 * that fills that scene, and returns it by value. The macro turns its first argument into both the
 * constant and the string, so renaming a constant also changes the scene's name.
 */
#include "game/scenes/game_build_table.h"

#include "game/core/scene_index.h"
#include "game/scenes/scene_builders.h"

eng::BuildTable gameBuildTable() {
    eng::BuildTable t;
    // Each scene is added under its index's name, so the name the engine knows it by is written once.
#define RS_SCENE(id, build) t.add(scene::id, #id, build)
    RS_SCENE(MainMenu, buildMainMenu);
    RS_SCENE(VehicleSelection, buildVehicleSelection);
    RS_SCENE(PoliceChase, buildPoliceChase);
    RS_SCENE(CatchResults, buildCatchResults);
    RS_SCENE(Showcase, buildShowcase);
    RS_SCENE(MissionHub, buildMissionHub);
    RS_SCENE(FireTruckMission, buildFireTruckMission);
    RS_SCENE(Loading, buildLoading);
    RS_SCENE(LevelGrids, buildLevelGrids);
    RS_SCENE(BoatAccident, buildBoatAccident);
    RS_SCENE(PonyRescue, buildPonyRescue);
    RS_SCENE(PollutedSea, buildPollutedSea);
    RS_SCENE(OceanCleaning, buildOceanCleaning);
    RS_SCENE(RubbishSorting, buildRubbishSorting);
    // The builder's own name plays no part in the lookup: this scene is registered as
    // "HelicopterMission".
    RS_SCENE(HelicopterMission, buildHeliMission);
    RS_SCENE(VehicleAssembly, buildVehicleAssembly);
    RS_SCENE(VehicleWash, buildVehicleWash);
    RS_SCENE(StadiumRescue, buildStadiumRescue);
    RS_SCENE(ModeSelection, buildGameplaySelection);
#undef RS_SCENE
    return t;
}
