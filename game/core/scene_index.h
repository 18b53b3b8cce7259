#pragma once

// Every scene's build index, named once: the build table, every way into a scene, the tests and the
// benches use these names, so `grep scene::VehicleWash` finds each way to the wash.
namespace scene {

inline constexpr int MainMenu = 0;
inline constexpr int VehicleSelection = 1;
inline constexpr int PoliceChase = 2;
inline constexpr int CatchResults = 3;
// The engine's showcase for developers: no script opens it and it has no way out, by design.
inline constexpr int Showcase = 4;
inline constexpr int MissionHub = 5;
inline constexpr int FireTruckMission = 6;
// Shows while the next scene's pictures are decoded, then opens GameManager.loading.
inline constexpr int Loading = 7;
inline constexpr int LevelGrids = 8;
inline constexpr int BoatAccident = 9;
inline constexpr int PonyRescue = 10;
inline constexpr int PollutedSea = 11;
inline constexpr int OceanCleaning = 12;
inline constexpr int RubbishSorting = 13;
inline constexpr int HelicopterMission = 14;
inline constexpr int VehicleAssembly = 15;
inline constexpr int VehicleWash = 16;
inline constexpr int StadiumRescue = 17;
// The gameplay choice.
inline constexpr int ModeSelection = 18;

inline constexpr int kCount = 19;

}  // namespace scene
